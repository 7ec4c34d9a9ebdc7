// The tutorial guides on the running table, headless: the pair guides of levels 1 and 4, the undo
// pointer after a missed pair and the booster pointer on a stuck table, played by taps.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/profile.h"
#include "engine/services/audio.h"
#include "engine/ui/clipping_node.h"
#include "level/level_file.h"
#include "table/game_layer.h"
#include "tests/table/game_layer_fixture.h"

namespace {

constexpr int kLevelAfterTheTutorials = 5;
// The deal waits a second, each card flies in well under a second, then the first levels hint after
// 0.7 s of idleness.
constexpr double kDealAndHintSeconds = 4.0;
// A removal or a draw restarts the idle wait, and 1.5 s is well past the 0.7 s of it, so the next
// hint is on the table after this long. The 0.6 s wait in the draw test stays below 0.7 s and
// therefore sees the table before that hint.
constexpr double kHintSeconds = 1.5;

// Six cards side by side. Two pairs lie open: the 5 of spades with the 8 of hearts, the 4 of clubs
// with the 9 of diamonds; the 6 of spades waits for the 7 of hearts on top of the stock, and the ace
// of diamonds has no partner at all, so the table never runs empty.
const std::vector<int> kTwoPairsTable = {5, 21, 30, 48, 6, 40};
// The front of the list is the top of the stock: one draw turns up 20, the 7 of hearts, and leaves
// 28, the 2 of clubs, which fits nothing on the table.
const std::vector<int> kTwoPairsStock = {20, 28};
// These are positions in kTwoPairsTable, not card codes. tapCard, firstSelected and the tips of
// the state count cards this way, so position 0 holds code 5 and position 4 holds code 6.
constexpr int kSpadeFive = 0;
constexpr int kSpadeSix = 4;

// Each test describes a level with setLevel, sets the profile values it needs, and then calls
// play, which deals the level and waits for the first hint. After that the test only taps and lets
// time pass through the driver, and reads the results from the layer's state, its guides and the
// node tree.
class GuidesTest : public table::testing::TableSceneTest {
  protected:
    void SetUp() override {
        TableSceneTest::SetUp();
        // A fixed seed makes whatever the game draws at random repeat from run to run.
        common::gameRandom().seed(5);
    }

    // The level lays out one card per table code, side by side, and deals exactly these codes.
    // `turns` tilts the cards, in table order (none: all upright).
    void setLevel(int level, const std::vector<int>& table, const std::vector<int>& stock, int turnovers,
                  const std::vector<int>& turns = {}) {
        // The rows are a reference into the level data the game will read, so this must happen
        // before play creates the scene. They are emptied first, so nothing of the level's usual
        // layout remains among the test cards.
        level::LevelRows& rows = levelRowsToChange(level);
        rows = level::LevelRows{};
        for (size_t card = 0; card < table.size(); ++card) {
            // Record 0 is left alone and the first card goes into record 1. The x position grows
            // by 180 per card: card 0 lies at 190, card 1 at 370 and card 5 at 1090, all on layer
            // 1, so no card is placed at the spot of another.
            int* fields = &rows.layout[(card + 1) * level::kRecordFields];
            fields[level::kFieldKind] = rules::kPlain;
            fields[level::kFieldLayer] = 1;
            fields[level::kFieldX] = 190 + 180 * static_cast<int>(card);
            fields[level::kFieldY] = 400;
            if (card < turns.size()) fields[level::kFieldRotation] = turns[card];
        }
        rows.stage[level::kStageTurnovers] = turnovers;
        rows.stage[level::kStageStar1] = 10;
        rows.stage[level::kStageStar2] = 20;
        rows.stage[level::kStageStar3] = 30;
        // One list holds the whole deal, table codes first and the stock after them. With six
        // table cards, codes 0 to 5 go to the table and the stock begins at index 6. The list is
        // kept so that play can deal the same cards again on a replay.
        deals_[level] = table;
        deals_[level].insert(deals_[level].end(), stock.begin(), stock.end());
    }

    // The sequence override covers the next deal only by its name's promise, so it is set anew
    // before every scene is created. Call setLevel first: for an unknown level the map lookup
    // would add an empty deal. The returned layer belongs to the scene just started, so stop using
    // it once play is called again.
    GameLayer& play(int level) {
        level::ConvertStageData::getInstance()->overrideNextSequence(level, deals_[level]);
        auto scene = GameLayer::createScene({.level = level, .skipHudIntro = true});
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        driver_.advance(kDealAndHintSeconds);
        return *scene->findLayer<GameLayer>();
    }

    void tapStock(const GameLayer& game) { driver_.tapAt(game.stockScreenPosition()); }
    void tapUndo() { driver_.tap(driver_.find("*/btn_undo")); }

    // Takes the pair the hint shows, as the guide asks.
    void takeHintedPair(const GameLayer& game) {
        ASSERT_TRUE(game.state().pairAvailable);
        // Both tips are copied before the first tap, because they move on to another pair once
        // this one is gone. With kTwoPairsTable a second call therefore takes the other pair. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        const int first = game.state().tipFirst;
        const int second = game.state().tipSecond;
        tapCard(game, first);
        tapCard(game, second);
        ASSERT_EQ(game.state().cards[second].location(), rules::kMatched);
        driver_.advance(kHintSeconds);
    }

    // A node that does not exist counts as not shown, just like one that is hidden itself or
    // through a parent. Where a test must know that a node was not even created, it compares the
    // result of find with nullptr.
    bool shown(const std::string& name) const {
        engine::Node* node = driver_.find("*/" + name);
        return node && node->isVisibleInTree();
    }

    // The holes of a guide's mask, as the idle hint placed them last.
    std::vector<engine::Node*> holes(const std::string& guide) const {
        // The holes are the children of the mask's stencil. A missing mask, or a node of another
        // type, gives an empty list, so tests check the size before indexing. The pointers are not
        // owned here, so fetch them again after a new hint.
        auto* mask = dynamic_cast<engine::ClippingNode*>(driver_.find("*/" + guide + "_mask"));
        if (!mask) return {};
        std::vector<engine::Node*> found;
        for (const auto& hole : mask->getStencil()->getChildren()) found.push_back(hole.get());
        return found;
    }

    static void forgetSounds() { engine::AudioEngine::getInstance()->takeRecordedEvents(); }
    // Asking takes the recorded events away, matching or not. A second call therefore judges only
    // the sounds played since, which lets one test listen for the same warning twice. Pass the
    // name without its ".ogg" ending.
    static bool heard(const std::string& sound) {
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->takeRecordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect && event.name == sound + ".ogg")
                return true;
        }
        return false;
    }

  private:
    std::map<int, std::vector<int>> deals_;
};

// --- guides 1 and 6 ---

struct PairGuideCase {
    int level;
    const char* guide;
    float holeScale;
    const common::BoolKey* key;
    bool rememberedWhenDone;  // guide 6 is taught once per profile, guide 1 on every play
};

// GoogleTest finds this printer through the namespace of the parameter type and uses it in failure
// messages instead of dumping the bytes of the struct.
void PrintTo(const PairGuideCase& c, std::ostream* out) {
    *out << c.guide << " on level " << c.level;
}

class PairGuideTest : public GuidesTest, public ::testing::WithParamInterface<PairGuideCase> {
  protected:
    void SetUp() override {
        GuidesTest::SetUp();
        setLevel(GetParam().level, kTwoPairsTable, kTwoPairsStock, 1);
    }
    // Only levels 1 and 4 are instantiated below, so every level other than 1 means guide 6 here.
    bool isOpen(const GameLayer& game) const {
        return GetParam().level == 1 ? game.guides().isGuide1Open() : game.guides().isGuide6Open();
    }
};

TEST_P(PairGuideTest, OnlyTheHintedPairIsTakenAndTheBoostersAndUndoWait) {
    // With one undo in stock, the refused undo at the end of the test can only be the guide's
    // doing and not an empty counter.
    common::setDefaultInt(common::key::kUndoProp, 1);
    GameLayer& game = play(GetParam().level);
    ASSERT_TRUE(isOpen(game));
    EXPECT_TRUE(shown(std::string(GetParam().guide) + "_mask"));
    const std::vector<engine::Node*> shownHoles = holes(GetParam().guide);
    ASSERT_EQ(shownHoles.size(), 2u);
    // The state is copied, so the tips and counts compared below stay those of the deal while the
    // game goes on.
    const rules::StageState dealt = game.state();
    for (int hinted : {dealt.tipFirst, dealt.tipSecond}) {
        const engine::Node* hole = shownHoles[hinted == dealt.tipFirst ? 0 : 1];
        EXPECT_EQ(hole->getPosition(), game.cardScreenPosition(hinted));
        EXPECT_FLOAT_EQ(hole->getScale(), GetParam().holeScale);
    }
    EXPECT_TRUE(game.guides().blockBoosters());
    EXPECT_TRUE(game.guides().blockUndo());

    // Picks a card from the pair that is not hinted. If the 5 of spades at position 0 is in the
    // tip, the 4 of clubs at position 2 is tapped, otherwise the 5 itself. Either one has an open
    // partner, so only the guide can refuse it.
    const int other = dealt.tipFirst == kSpadeFive || dealt.tipSecond == kSpadeFive ? 2 : kSpadeFive;
    tapCard(game, other);
    EXPECT_EQ(game.firstSelected(), -1) << "a card the guide does not show";
    tapStock(game);
    EXPECT_EQ(game.state().stockCount, 2) << "a pair is open: no draw";
    takeHintedPair(game);

    tapUndo();
    // The history holds the one pair just taken. Had the undo gone through, the size would have
    // dropped to 0.
    EXPECT_EQ(game.historySize(), 1u) << "the undo waits for the guide";
}

TEST_P(PairGuideTest, ThreeGuidedRemovalsCloseItAndDrawsHideItForAWhile) {
    GameLayer& game = play(GetParam().level);
    const std::string mask = std::string(GetParam().guide) + "_mask";
    takeHintedPair(game);
    takeHintedPair(game);
    EXPECT_TRUE(isOpen(game)) << "two removals";
    // With both open pairs gone, only the 6 of spades and the ace of diamonds remain. They do not
    // match, so the hint has to turn to the stock.
    ASSERT_FALSE(game.state().pairAvailable);
    EXPECT_TRUE(shown(mask)) << "the guide shows the stock";

    tapStock(game);  // no pair left: the stock is the guided move
    EXPECT_EQ(game.state().stockCount, 1);
    driver_.advance(0.6);
    EXPECT_FALSE(shown(mask)) << "a draw hides the guide until the next hint";
    EXPECT_TRUE(isOpen(game));
    driver_.advance(kHintSeconds);
    EXPECT_TRUE(shown(mask));

    // The draw laid the 7 of hearts on the waste, and together with the 6 of spades it makes the
    // third removal. The draw in between did not count as one.
    tapCard(game, game.state().pileTop(rules::kOnWaste));
    tapCard(game, kSpadeSix);
    EXPECT_FALSE(isOpen(game)) << "three removals";
    EXPECT_FALSE(game.guides().blockBoosters());
    driver_.advance(kHintSeconds);
    EXPECT_FALSE(shown(mask)) << "the next hint comes without the guide";
    EXPECT_EQ(common::getDefaultBool(*GetParam().key), GetParam().rememberedWhenDone);

    // The same level is played again on the same profile. Guide 1 left its key false and opens
    // once more; guide 6 stored its key and stays away.
    GameLayer& replay = play(GetParam().level);
    EXPECT_EQ(isOpen(replay), !GetParam().rememberedWhenDone);
    EXPECT_EQ(shown(mask), !GetParam().rememberedWhenDone);
}

INSTANTIATE_TEST_SUITE_P(Levels, PairGuideTest,
                         ::testing::Values(PairGuideCase{1, "guide1", 0.9f, &common::key::kGuide1, false},
                                           PairGuideCase{4, "guide6", 0.93f, &common::key::kGuide6, true}),
                         [](const auto& info) { return std::string(info.param.guide); });

TEST_F(GuidesTest, FromItsSecondHintGuide6AlsoShowsTheSpotAboveTheTable) {
    setLevel(4, kTwoPairsTable, kTwoPairsStock, 1);
    GameLayer& game = play(4);
    EXPECT_EQ(holes("guide6").size(), 2u);
    takeHintedPair(game);
    // The holes are read again after the first pair is taken, because the earlier list described
    // the first hint. The third entry follows the two card holes and has a fixed place, well above
    // the card row at y 400.
    const std::vector<engine::Node*> shownHoles = holes("guide6");
    ASSERT_EQ(shownHoles.size(), 3u);
    EXPECT_EQ(shownHoles[2]->getPosition(), engine::Vec2(430, 680));
    EXPECT_EQ(shownHoles[2]->getRotation(), 90);
}

// An upright hole over a tilted card would darken its corners and show the table beside it.
TEST_F(GuidesTest, HolesAndFramesLieTurnedWithTheTiltedCardsTheyShow) {
    // All six turns differ and none is zero, so whichever pair is hinted has two tilted cards, and
    // a hole that took its partner's turn would fail the comparison.
    setLevel(1, kTwoPairsTable, kTwoPairsStock, 1, {-35, 20, 40, -15, 10, 25});
    GameLayer& game = play(1);
    const std::vector<engine::Node*> shownHoles = holes("guide1");
    engine::Node* frameNode = driver_.find("*/guide1_frames");
    ASSERT_NE(frameNode, nullptr);
    const auto& frames = frameNode->getChildren();
    ASSERT_EQ(shownHoles.size(), 2u);
    ASSERT_EQ(frames.size(), 2u);
    const rules::StageState dealt = game.state();
    const int hinted[] = {dealt.tipFirst, dealt.tipSecond};
    for (int i = 0; i < 2; ++i) {
        // The expected angle comes from the card's sprite, not from the number in the layout, so
        // the test holds whatever way the layout's turn is converted for the screen.
        const float cardTurn = game.cardSprite(hinted[i])->getRotation3D().z;
        EXPECT_NE(cardTurn, 0) << "the card was laid tilted";
        EXPECT_FLOAT_EQ(shownHoles[i]->getRotation(), cardTurn);
        EXPECT_FLOAT_EQ(frames[i]->getRotation(), cardTurn);
    }
}

TEST_F(GuidesTest, OtherLevelsOpenNoPairGuide) {
    setLevel(kLevelAfterTheTutorials, kTwoPairsTable, kTwoPairsStock, 1);
    GameLayer& game = play(kLevelAfterTheTutorials);
    EXPECT_FALSE(game.guides().isGuide1Open());
    EXPECT_FALSE(game.guides().isGuide6Open());
    EXPECT_FALSE(game.guides().blockUndo());
    // The 6 of spades has no open partner yet, so selecting it shows that no hint limits the
    // choice of cards.
    tapCard(game, kSpadeSix);
    EXPECT_EQ(game.firstSelected(), kSpadeSix) << "any open card may be taken";
}

// --- guide 3 ---

class UndoGuideTest : public GuidesTest {
  protected:
    void SetUp() override {
        GuidesTest::SetUp();
        setLevel(kLevelAfterTheTutorials, kTwoPairsTable, kTwoPairsStock, 1);
        common::setDefaultBool(common::key::kSound, true);
        // The sound must be on for the warning to be listened for, and several undos are in stock
        // so that the guide has a move to point at.
        common::setDefaultInt(common::key::kUndoProp, 5);
    }
};

TEST_F(UndoGuideTest, AMissedPairStopsTheTableUntilTheUndo) {
    GameLayer& game = play(kLevelAfterTheTutorials);
    // Drops the sounds of the deal, so the warning heard next belongs to the draw.
    forgetSounds();
    tapStock(game);  // two pairs lie open
    EXPECT_TRUE(heard("sound/should_undo"));
    EXPECT_TRUE(game.guides().isGuide3Showing());
    // The profile remembers the guide as soon as it appears, not when the player has followed it.
    EXPECT_TRUE(common::getDefaultBool(common::key::kGuide3));
    EXPECT_TRUE(shown("guide3_mask"));
    EXPECT_TRUE(shown("guide_finger"));
    EXPECT_TRUE(game.guides().blockBoosters());
    EXPECT_FALSE(game.guides().blockUndo());

    driver_.advance(0.5);
    // The draw put the 7 of hearts on the waste, so the 6 would have a partner now, yet the tap is
    // ignored. The same tap after the same 0.5 s succeeds at the end of the test, once no guide is
    // showing, so the flying card is not the reason.
    tapCard(game, kSpadeSix);
    EXPECT_EQ(game.firstSelected(), -1);
    tapStock(game);
    EXPECT_EQ(game.state().stockCount, 1);

    tapUndo();
    EXPECT_FALSE(game.guides().isGuide3Showing());
    EXPECT_EQ(game.state().stockCount, 2);
    driver_.advance(0.6);
    EXPECT_FALSE(shown("guide3_mask"));
    EXPECT_FALSE(shown("guide_finger"));

    tapStock(game);
    EXPECT_TRUE(heard("sound/should_undo")) << "a later missed pair still warns";
    EXPECT_FALSE(game.guides().isGuide3Showing()) << "but the guide was shown once";
    driver_.advance(0.5);
    tapCard(game, kSpadeSix);
    EXPECT_EQ(game.firstSelected(), kSpadeSix);
}

TEST_F(UndoGuideTest, AProfileThatSawItOnlyHearsTheWarning) {
    common::setDefaultBool(common::key::kGuide3, true);
    GameLayer& game = play(kLevelAfterTheTutorials);
    forgetSounds();
    tapStock(game);
    EXPECT_TRUE(heard("sound/should_undo"));
    EXPECT_FALSE(game.guides().isGuide3Showing());
    EXPECT_EQ(driver_.find("*/guide3_mask"), nullptr);
}

// --- guides 2 and 4 ---

struct StuckTableCase {
    const char* name;
    std::vector<int> table;  // no two of them pair, nor with the stock card
    int jokers;
    int shuffles;
    bool pointsAtJoker;
};

void PrintTo(const StuckTableCase& c, std::ostream* out) {
    *out << c.name;
}

class StuckTableTest : public GuidesTest, public ::testing::WithParamInterface<StuckTableCase> {};

// The single stock card is drawn with no turnover left, which empties the stock and leaves the
// table stuck. The ace, 2 and 3 with the drawn 4 of clubs make no pair, as pairs here add up to
// 13, like 5 and 8.
TEST_P(StuckTableTest, TheLastDrawPointsAtTheBoosterThatHelps) {
    const StuckTableCase& c = GetParam();
    setLevel(kLevelAfterTheTutorials, c.table, {30}, 0);
    common::setDefaultInt(common::key::kJokerProp, c.jokers);
    common::setDefaultInt(common::key::kShuffleProp, c.shuffles);
    GameLayer& game = play(kLevelAfterTheTutorials);
    EXPECT_FALSE(game.guides().isGuide2Showing() || game.guides().isGuide4Showing());
    tapStock(game);
    EXPECT_EQ(game.guides().isGuide2Showing(), c.pointsAtJoker);
    EXPECT_EQ(game.guides().isGuide4Showing(), !c.pointsAtJoker);
    driver_.advance(0.3);
    ASSERT_TRUE(shown("guide_finger"));
    const engine::Vec2 above = c.pointsAtJoker ? engine::Vec2(202, 202) : engine::Vec2(71, 202);
    EXPECT_NEAR(driver_.find("*/guide_finger")->getPositionX(), above.x, 0.01);
    // The column tells which booster is meant, 202 for the joker and 71 for the shuffle. The
    // height is checked only as an upper limit, so the finger may stand lower.
    EXPECT_LE(driver_.find("*/guide_finger")->getPositionY(), above.y);
}

// With two table cards left the joker is shown even at 0 jokers against 5 shuffles. With three
// cards the joker needs the larger count: 2 against 1 picks it, while 1 against 1 and 0 against 0
// both pick the shuffle.
INSTANTIATE_TEST_SUITE_P(
    Counts, StuckTableTest,
    ::testing::Values(StuckTableCase{"TwoCardsLeftWhateverTheCounts", {1, 15}, 0, 5, true},
                      StuckTableCase{"MoreJokersThanShuffles", {1, 15, 29}, 2, 1, true},
                      StuckTableCase{"AsManyJokersAsShuffles", {1, 15, 29}, 1, 1, false},
                      StuckTableCase{"NoBoostersAtAll", {1, 15, 29}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pair leaves the ace and the 2 behind, with an empty stock and no turnover.
TEST_F(GuidesTest, ARemovalThatLeavesATableStuckPointsAtTheJokerUntilTheUndo) {
    setLevel(kLevelAfterTheTutorials, {5, 21, 1, 15}, {}, 0);
    common::setDefaultInt(common::key::kUndoProp, 1);
    GameLayer& game = play(kLevelAfterTheTutorials);
    takeHintedPair(game);
    EXPECT_TRUE(game.guides().isGuide2Showing());
    // The undo brings the 5 and the 8 back, so a pair is open again and the pointer has lost its
    // reason.
    tapUndo();
    EXPECT_FALSE(game.guides().isGuide2Showing());
    driver_.advance(0.3);
    EXPECT_FALSE(shown("guide_finger"));
}

TEST_F(GuidesTest, ABoughtTurnoverEndsTheBoosterPointer) {
    setLevel(kLevelAfterTheTutorials, {1, 15, 29}, {30}, 0);
    common::setDefaultInt(common::key::kVersion, 6);  // old profiles are still offered turnovers
    common::setDefaultInt(common::key::kGold, 100);
    GameLayer& game = play(kLevelAfterTheTutorials);
    tapStock(game);
    ASSERT_TRUE(game.guides().isGuide4Showing());
    // The first tap drew the only stock card; this one meets an empty stock and opens the offer.
    // The dialog gets 1.2 s before its button is tapped. Buying raises the turnovers from 0 to 1,
    // so the table is no longer stuck.
    tapStock(game);  // the empty stock without turnovers offers one
    ASSERT_TRUE(game.isAddReserveDialogOpen());
    driver_.advance(1.2);
    driver_.tap(driver_.find("*/btn_buy"));
    EXPECT_EQ(game.state().turnoversLeft, 1);
    EXPECT_FALSE(game.guides().isGuide4Showing());
}

}  // namespace
