// Decoding a downloaded promotion picture happens on the game thread when its reply arrives, so it
// must fit comfortably in a frame or two. The pictures are about 560 x 300 (big slot) and JPEG or PNG.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/services/image.h"

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 300;

// A picture with gradients and detail, so the encoders cannot shrink it to nothing.
std::string encodePicture(const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = row + x * 4;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = static_cast<uint8_t>((x ^ y) * 7);
            p[3] = 255;
        }
    }
    std::string buffer(4 << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    bool saved = save(surface, out) == 0;
    buffer.resize(saved ? static_cast<size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

void decode(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::decodeImage(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_DecodePromotionPng(benchmark::State& state) {
    static const std::string png =
        encodePicture([](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 0); });
    decode(state, png);
}
BENCHMARK(BM_DecodePromotionPng)->Unit(benchmark::kMillisecond);

void BM_DecodePromotionJpeg(benchmark::State& state) {
    static const std::string jpeg =
        encodePicture([](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 85); });
    decode(state, jpeg);
}
BENCHMARK(BM_DecodePromotionJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
