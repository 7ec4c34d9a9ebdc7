/*
 * Feeds decodeImage with pictures built in memory and passes decoded pixels on to
 * createTextureFromImage. A small pixel table is encoded by SDL_image and decoded again: PNG has
 * to return the same bytes, while JPEG is held only to its size and full opacity. A parameterized
 * suite then hands over empty, cut, oversized and foreign data and expects no image plus a message
 * on stderr. The texture tests go through the shared TextureCache, so a key registered there is
 * removed again.
 */
#include "engine/services/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <random>

#include "engine/ui/texture.h"

namespace engine {
namespace {

// A 3 x 2 picture with a distinct colour per pixel, so that a swapped channel or row shows.
constexpr int kWidth = 3;
constexpr int kHeight = 2;
const uint8_t kPixels[kWidth * kHeight * 4] = {
    255, 0,   0,   255, 0,  255, 0,  255, 0,   0,   255, 255,  // red, green, blue
    255, 255, 255, 255, 10, 20,  30, 128, 200, 100, 50,  0,    // white, half-transparent, clear
};

using Saver = std::function<int(SDL_Surface*, SDL_RWops*)>;

std::string encode(const Saver& save) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, so kPixels can be
    // copied in unchanged.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kHeight; ++y) {
        // Row by row, because the surface's pitch may be larger than the 12 bytes that three
        // pixels take.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, kPixels + y * kWidth * 4,
                    kWidth * 4);
    }
    // A memory stream cannot grow, so the buffer has its full 64 KiB from the start and is cut to
    // length afterwards.
    std::string buffer(64 << 10, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    int failed = save(surface, out);
    // The stream position is the encoded length, so it is read before the stream closes. A failed
    // save gives an empty string, which the callers assert against.
    buffer.resize(failed ? 0 : static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

std::string png() {
    // The last 0 keeps SDL_image from closing the stream, which encode still has to measure and
    // close.
    return encode([](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 0); });
}
std::string jpeg() {
    return encode([](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 95); });
}

TEST(DecodeImage, PngKeepsEveryChannelAndRow) {
    std::string bytes = png();
    ASSERT_FALSE(bytes.empty());
    auto image = decodeImage(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    // Transparent pixels count too: premultiplying would turn 10, 20, 30 at alpha 128 into about
    // 5, 10, 15, and the clear pixel's 200, 100, 50 into zeros.
    EXPECT_EQ(image->rgba, std::vector<uint8_t>(std::begin(kPixels), std::end(kPixels)));
}

TEST(DecodeImage, JpegDecodesToOpaqueRgbaOfItsSize) {
    std::string bytes = jpeg();
    ASSERT_FALSE(bytes.empty());
    auto image = decodeImage(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    ASSERT_EQ(image->rgba.size(), size_t{kWidth * kHeight * 4});
    // Alpha is every fourth byte: 3, 7, up to 23 of the 24. Colours are not compared because JPEG
    // is lossy.
    for (size_t i = 3; i < image->rgba.size(); i += 4) EXPECT_EQ(image->rgba[i], 255);
}

// A PNG header (signature and IHDR) that claims the given size, followed by nothing decodable.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    // The explicit length 16 is needed because the literal holds zero bytes. Its 0x0d announces 13
    // bytes of IHDR data: two sizes of 4 bytes and the 5 appended last.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height}) {
        // PNG numbers are big-endian, highest byte first: 5000 is 0x1388 and becomes 00 00 13 88.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift));
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

// A JPEG frame header (of 257 x 257, no zero byte) with an SVG picture behind it: the decoder must not go by
// the content and hand outside bytes to a format we never asked for.
std::string svgBehindJpegHeader() {
    // After the 0xC0 marker come a segment length of 0x0111, 8 bits per sample, height and width
    // of 0x0101 each, and 3 components. The nine newlines fill the place of the three 3-byte
    // component entries.
    std::string bytes("\xFF\xD8\xFF\xC0\x01\x11\x08\x01\x01\x01\x01\x03", 12);
    bytes.append(9, '\n');
    return bytes + R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                   R"(<rect width="16" height="16" fill="red"/></svg>)";
}

std::string randomBytes() {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

struct BadInput {
    const char* name;
    std::function<std::string()> make;
};

void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

class DecodeBadImage : public ::testing::TestWithParam<BadInput> {};

TEST_P(DecodeBadImage, GivesNothing) {
    ::testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT, so that the next line still runs and ends the stderr capture.
    EXPECT_FALSE(decodeImage(GetParam().make()));
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "") << "a refused image says why";
}

// The two large claims differ in kind: 5000 x 5000 would need 100,000,000 bytes as RGBA, 4097 x 1
// only 16,388. Names become part of the test names, hence only letters and underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DecodeBadImage,
    ::testing::Values(BadInput{"empty", [] { return std::string(); }}, BadInput{"random", randomBytes},
                      BadInput{"truncated_png", [] { return png().substr(0, png().size() / 2); }},
                      BadInput{"truncated_jpeg", [] { return jpeg().substr(0, jpeg().size() / 2); }},
                      BadInput{"header_only", [] { return pngHeaderClaiming(8, 8); }},
                      BadInput{"huge_claim", [] { return pngHeaderClaiming(5000, 5000); }},
                      BadInput{"wide_claim", [] { return pngHeaderClaiming(4097, 1); }},
                      BadInput{"svg_behind_jpeg_header", svgBehindJpegHeader}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreateTextureFromImage, RegistersThePixelsUnderTheKey) {
    auto image = decodeImage(png());
    ASSERT_TRUE(image);
    Texture* texture = createTextureFromImage("promo/icon_1.png", *image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("promo/icon_1.png"), texture);
    EXPECT_EQ(texture->getPixelsWide(), kWidth);
    EXPECT_EQ(texture->getPixels(), image->rgba);
    TextureCache::getInstance()->removeTextureForKey("promo/icon_1.png");
}

TEST(CreateTextureFromImage, RefusesPixelsThatDoNotFitTheSize) {
    // 4 x 4 RGBA pixels take 64 bytes, and only 10 are given.
    Image broken{4, 4, std::vector<uint8_t>(10)};
    EXPECT_EQ(createTextureFromImage("broken", broken), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("broken"), nullptr);
}

}  // namespace
}  // namespace engine
