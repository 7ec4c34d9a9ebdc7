// The offer of a second pile slot on the built table: it is made only where the level can still open
// the slot, and where it is not, neither the display's button nor the table sells it.

#include <gtest/gtest.h>

#include <ostream>

#include "common/profile.h"
#include "tests/table/game_layer_fixture.h"

namespace table::testing {
namespace {

struct SlotCase {
    const char* name;
    int level;
    bool extraReserve;
};

void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.name;
}

class FullReserveTest : public GameLayerTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(FullReserveTest, TheSecondSlotIsNotOfferedAgainNorSold) {
    const SlotCase& c = GetParam();
    common::setDefaultInt(common::key::kGold, 500);
    auto scene = GameLayer::createScene({.level = c.level, .extraReserve = c.extraReserve, .skipHudIntro = true});
    ASSERT_TRUE(scene);
    engine::Director::getInstance()->runWithScene(scene);
    GameLayer& game = *scene->findLayer<GameLayer>();
    driver_.advance(kDealSeconds);
    ASSERT_EQ(game.reserveSlots(), 2);

    EXPECT_FALSE(driver_.find("*/btn_add_extra")->isVisible());
    game.showAddReserveNode(2);  // what the display's button asks for
    EXPECT_FALSE(game.isAddReserveDialogOpen());
    driver_.advance(1.2);
    driver_.tap(driver_.find("*/btn_buy"));
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 500);
    EXPECT_EQ(game.reserveSlots(), 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, FullReserveTest,
                         ::testing::Values(SlotCase{"LevelTwo", 2, false}, SlotCase{"LevelThree", 3, false},
                                           SlotCase{"ReserveBooster", kLevel, true}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return info.param.name; });

TEST_F(GameLayerTest, AOneSlotLevelOffersTheSecondSlot) {
    GameLayer& game = dealtLevel();
    EXPECT_TRUE(driver_.find("*/btn_add_extra")->isVisible());
    game.showAddReserveNode(2);
    EXPECT_TRUE(game.isAddReserveDialogOpen());
}

}  // namespace
}  // namespace table::testing
