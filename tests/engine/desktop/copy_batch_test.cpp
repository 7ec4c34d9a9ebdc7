// Held-back copies: what later opaque copies cover is left out, and nothing else.

#include "engine/desktop/copy_batch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Textures are only carried along: tell the copies apart by made-up handles.
SDL_Texture* texture(int n) {
    // The value is compared and never dereferenced, so such a handle must not reach an SDL call.
    return reinterpret_cast<SDL_Texture*>(static_cast<intptr_t>(n));
}

// The source starts at (0, 0) and has the target's size, so the copy is unscaled and a cut of n
// pixels on the target moves the source by n as well.
CopyBatch::Copy copyOf(int n, SDL_Rect target, bool opaque) {
    return {texture(n), {0, 0, target.w, target.h}, target, opaque};
}

TEST(CopyBatchTest, LaterOpaqueCopiesHideWhatTheyCover) {
    struct Expected {
        int texture;
        SDL_Rect source;
        SDL_Rect target;
    };
    struct Case {
        const char* name;
        std::vector<CopyBatch::Copy> copies;
        std::vector<Expected> visible;
    };
    // In the left-half case the first copy spans x 10 to 50 and the cover ends at 32: 22 columns
    // go, so the source starts at 22 and 18 columns remain. A covered middle would leave a ring,
    // which is no single rectangle, so that copy stays whole. In the last case x 0 to 20 is
    // covered, and the piece from -20 to 0 stays in the list.
    const Case cases[] = {
        {"covered whole",
         {copyOf(1, {10, 10, 20, 20}, false), copyOf(2, {0, 0, 40, 40}, true)},
         {{2, {0, 0, 40, 40}, {0, 0, 40, 40}}}},
        {"covered by a translucent copy",
         {copyOf(1, {10, 10, 20, 20}, false), copyOf(2, {0, 0, 40, 40}, false)},
         {{1, {0, 0, 20, 20}, {10, 10, 20, 20}}, {2, {0, 0, 40, 40}, {0, 0, 40, 40}}}},
        {"drawn over an opaque copy",
         {copyOf(1, {0, 0, 40, 40}, true), copyOf(2, {10, 10, 20, 20}, false)},
         {{1, {0, 0, 40, 40}, {0, 0, 40, 40}}, {2, {0, 0, 20, 20}, {10, 10, 20, 20}}}},
        {"left half covered: the source moves with the cut",
         {copyOf(1, {10, 10, 40, 20}, false), copyOf(2, {0, 0, 32, 40}, true)},
         {{1, {22, 0, 18, 20}, {32, 10, 18, 20}}, {2, {0, 0, 32, 40}, {0, 0, 32, 40}}}},
        {"only the middle covered: it cannot be cut in two",
         {copyOf(1, {0, 0, 40, 40}, false), copyOf(2, {12, 12, 16, 16}, true)},
         {{1, {0, 0, 40, 40}, {0, 0, 40, 40}}, {2, {0, 0, 16, 16}, {12, 12, 16, 16}}}},
        {"partly off the output: only what is on it is covered",
         {copyOf(1, {-20, 0, 40, 40}, false), copyOf(2, {0, 0, 40, 40}, true)},
         {{1, {0, 0, 20, 40}, {-20, 0, 20, 40}}, {2, {0, 0, 40, 40}, {0, 0, 40, 40}}}},
    };
    for (const Case& c : cases) {
        CopyBatch batch;
        for (const CopyBatch::Copy& copy : c.copies) batch.add(copy);
        // The arguments are the output's width and height. Taking the visible copies also empties
        // the batch, so it can be filled afresh.
        std::vector<CopyBatch::Copy> visible = batch.takeVisible(100, 100);
        EXPECT_TRUE(batch.empty()) << c.name;
        // An ASSERT, because the loop below indexes both lists by the same i.
        ASSERT_EQ(visible.size(), c.visible.size()) << c.name;
        for (size_t i = 0; i < visible.size(); ++i) {
            EXPECT_EQ(visible[i].texture, texture(c.visible[i].texture)) << c.name << " #" << i;
            EXPECT_TRUE(SDL_RectEquals(&visible[i].source, &c.visible[i].source)) << c.name << " #" << i;
            EXPECT_TRUE(SDL_RectEquals(&visible[i].target, &c.visible[i].target)) << c.name << " #" << i;
        }
    }
}

}  // namespace
}  // namespace engine
