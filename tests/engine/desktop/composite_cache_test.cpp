// The software renderer's store of composed pictures: found again by exactly what they were made of,
// and bounded, the least recently drawn going first.

#include "engine/desktop/composite_cache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A software renderer drawing into a small surface in memory lets the cache make real textures
// without opening a window.
class CompositeCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(target_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    // This runs even when an ASSERT in SetUp has failed, so either pointer may still be null. The
    // surface goes last because the renderer draws into it.
    void TearDown() override {
        cache_.reset();  // its textures go before their renderer
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
    }

    // A cache that holds `pictures` of the pictures made by picture().
    void makeCache(size_t pictures) {
        // The limit is in bytes: 4 x 4 pixels of 4 bytes make 64 a picture, so room for two is
        // 128.
        cache_ = std::make_unique<CompositeCache>(renderer_, pictures * 4 * 4 * 4);
    }
    // A 4 x 4 picture.
    static ComposedImage picture() {
        // One opaque colour throughout, hence a single band of 4 rows whose shown and opaque
        // columns both run from 0 to 4.
        return {0, 0, 4, 4, std::vector<uint32_t>(16, 0xff336699), {{0, 4, 0, 0, 4, 4}}};
    }
    // Varying the width alone gives as many distinct keys as a test needs while the stored picture
    // keeps its size.
    CompositeKey keyOf(const SourceImage& image, float width = 4, Color4B tint = {}) const {
        return CompositeKey({{&image, {0, 0, 8, 8}}}, {{width, 0}, {0, 4}}, tint, {0, 0, 4, 4});
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CompositeCache> cache_;
    // The two images differ in nothing but their id. They carry no pixels, as the pictures are
    // handed to the cache ready-made.
    SourceImage image_{1, 8, 8, {}};
    SourceImage otherImage_{2, 8, 8, {}};
};

TEST_F(CompositeCacheTest, APictureIsFoundOnlyUnderTheKeyItWasMadeFor) {
    makeCache(4);
    const Composite* kept = cache_->insert(keyOf(image_), picture());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 4);
    EXPECT_EQ(cache_->find(keyOf(image_)), kept);
    EXPECT_EQ(cache_->find(keyOf(otherImage_)), nullptr) << "another image";
    EXPECT_EQ(cache_->find(keyOf(image_, 4.0625f)), nullptr) << "another size";
    EXPECT_EQ(cache_->find(keyOf(image_, 4, {255, 255, 255, 128})), nullptr) << "another tint";
    EXPECT_EQ(cache_->find(CompositeKey({{&image_, {0, 0, 4, 8}}}, {{4, 0}, {0, 4}}, {}, {0, 0, 4, 4})),
              nullptr)
        << "another part of the image";
    EXPECT_EQ(cache_->find(CompositeKey({{&image_, {0, 0, 8, 8}}}, {{4, 0}, {0, 4}}, {}, {0, 0, 4, 2})),
              nullptr)
        << "another part of the screen";
}

TEST_F(CompositeCacheTest, TheLeastRecentlyDrawnPictureMakesRoomForANewOne) {
    makeCache(2);
    // With room for two, keys 1 and 2 fill the cache. Looking up 1 makes 2 the oldest, so
    // inserting 3 drops 2; without that lookup 1 would have gone.
    cache_->insert(keyOf(image_, 1), picture());
    cache_->insert(keyOf(image_, 2), picture());
    ASSERT_NE(cache_->find(keyOf(image_, 1)), nullptr);  // drawn again: now the most recent
    cache_->insert(keyOf(image_, 3), picture());
    EXPECT_NE(cache_->find(keyOf(image_, 1)), nullptr);
    EXPECT_EQ(cache_->find(keyOf(image_, 2)), nullptr);
    EXPECT_NE(cache_->find(keyOf(image_, 3)), nullptr);
    EXPECT_EQ(cache_->size(), 2u);
    EXPECT_EQ(cache_->bytes(), 2u * 4 * 4 * 4);
}

TEST_F(CompositeCacheTest, InsertingUnderAKnownKeyReplacesItsPicture) {
    makeCache(4);
    cache_->insert(keyOf(image_), picture());
    // The pointer from the first insert is not kept, since its picture is replaced here. Size and
    // bytes must count one picture, 64 bytes, not two.
    const Composite* replaced = cache_->insert(keyOf(image_), picture());
    EXPECT_EQ(cache_->find(keyOf(image_)), replaced);
    EXPECT_EQ(cache_->size(), 1u);
    EXPECT_EQ(cache_->bytes(), 4u * 4 * 4);
}

TEST_F(CompositeCacheTest, AnEmptyPictureIsNotKept) {
    makeCache(4);
    // With no pixels there is nothing to make a texture from: the caller gets null and the cache
    // stays as it was.
    EXPECT_EQ(cache_->insert(keyOf(image_), ComposedImage{}), nullptr);
    EXPECT_EQ(cache_->size(), 0u);
}

}  // namespace
}  // namespace engine
