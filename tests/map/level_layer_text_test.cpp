// The map's texts follow the language: its own lives caption and the target panel, which in a
// right-to-left language puts its words on the other side of their numbers.

#include <gtest/gtest.h>

#include "common/events.h"
#include "common/i18n.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/ui/text.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"

namespace {

// The language is one global value shared by the whole program. The tests change it through
// switchTo and read the texts of a map that is already on screen, so they cover the refresh of
// existing nodes rather than their creation.
class LevelLayerTextTest : public app::testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
    }
    void TearDown() override {
        // The value outlives the fixture, so without this the next test in the same process would
        // start in the last language used here.
        I18N::LanguageId = I18N::kEnglish;
        AppTest::TearDown();
    }
    // The id has to be set before the event is posted, because whoever refreshes on the event
    // needs the new language. The tests read the texts right after this call without advancing the
    // loop, so the refresh must happen within the post.
    static void switchTo(int language) {
        I18N::LanguageId = language;
        engine::postEvent(events::LanguageChanged{});
    }
    // Entering for level 5 brings the target panel up together with the map, so its texts can be
    // found without a tap.
    LevelLayer* showMapWithTarget() {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(common::MapEntry::forLevel(5));
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(0.1);
        return scene->findLayer<LevelLayer>();
    }
    // Null both when no node has the name and when the node is not a text.
    static engine::Text* text(LevelLayer* map, const char* name) {
        return dynamic_cast<engine::Text*>(map->findChildRecursive(name));
    }
};

TEST_F(LevelLayerTextTest, TheLivesCaptionAndThePanelSpeakTheNewLanguage) {
    LevelLayer* map = showMapWithTarget();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->shownDialogName(), "target");
    ASSERT_NE(text(map, "text_full"), nullptr);
    EXPECT_EQ(text(map, "text_full")->getString(), "Full");
    switchTo(I18N::kGerman);
    EXPECT_EQ(text(map, "text_full")->getString(), "Voll");
    EXPECT_EQ(text(map, "text_des3")->getString(), "2.Entferne alle Karten");
    switchTo(I18N::kJapanese);
    // Japanese switches the panel's description to the system font and gives it an outline of its
    // own, while the title keeps the width of 2 set in the scene.
    EXPECT_EQ(text(map, "text_des1")->getFontName(), I18N::kSystemFontName);
    EXPECT_EQ(text(map, "text_des1")->getOutlineSize(), I18N::kOutlineWidth);
    EXPECT_EQ(text(map, "text_title")->getOutlineSize(), 2) << "the scene's own outline stays";
}

// The bottom row's labels are rows of the table too, and stay inside their buttons in any language.
TEST_F(LevelLayerTextTest, TheButtonLabelsFollowTheLanguageInsideTheirButtons) {
    LevelLayer* map = showMapWithTarget();
    ASSERT_NE(map, nullptr);
    const std::pair<const char*, int> labels[] = {
        {"btn_store/text", 38}, {"btn_achievement/text", 8}, {"btn_setting/text", 48}};
    for (int language : {I18N::kEnglish, I18N::kRussian, I18N::kKorean}) {
        SCOPED_TRACE(language);
        switchTo(language);
        for (auto [path, row] : labels) {
            auto* label = dynamic_cast<engine::Text*>(map->findByPath(std::string("*/") + path));
            ASSERT_NE(label, nullptr) << path;
            // Compared with the table row, not with a literal, so this checks which row a label is
            // tied to and not the wording.
            EXPECT_EQ(label->getString(), getTextStringByIdx(row)) << path;
            const engine::Size button = label->getParent()->getContentSize();
            // The content size leaves the label's own scale out, so it is multiplied in: a label
            // 200 wide at scale 0.5 takes 100 of the button.
            EXPECT_LE(label->getContentSize().width * label->getScaleX(), button.width) << path;
        }
    }
}

// Mirroring is about x = 0 of the parent: x changes sign and the anchor becomes 1 minus itself. A
// text at x = -100 with anchor 0 moves to x = 100 with anchor 1, so where it began 100 to the left
// it now ends 100 to the right.
TEST_F(LevelLayerTextTest, ArabicPutsThePanelsWordsOnTheOtherSideOfTheirNumbers) {
    LevelLayer* map = showMapWithTarget();
    ASSERT_NE(map, nullptr);
    const char* mirrored[] = {"text_title", "text_level", "text_des1", "num_target_score", "text_des2"};
    // Read once, before any switch, so both rounds are held against the scene's own layout and not
    // against the result of the round before.
    std::vector<std::pair<float, float>> english;  // x and anchor x, as the scene has them
    for (const char* name : mirrored) {
        engine::Node* node = map->findChildRecursive(name);
        ASSERT_NE(node, nullptr) << name;
        english.emplace_back(node->getPositionX(), node->getAnchorPoint().x);
    }
    for (int round = 0; round < 2; ++round) {  // there and back twice: no drift
        switchTo(I18N::kArabic);
        for (size_t i = 0; i < std::size(mirrored); ++i) {
            engine::Node* node = map->findChildRecursive(mirrored[i]);
            EXPECT_FLOAT_EQ(node->getPositionX(), -english[i].first) << mirrored[i];
            EXPECT_FLOAT_EQ(node->getAnchorPoint().x, 1 - english[i].second) << mirrored[i];
        }
        // Two left-to-right languages in a row: code that flipped the layout on every change of
        // language would be right in Russian and mirrored again in English.
        switchTo(I18N::kRussian);
        switchTo(I18N::kEnglish);
        for (size_t i = 0; i < std::size(mirrored); ++i) {
            engine::Node* node = map->findChildRecursive(mirrored[i]);
            EXPECT_FLOAT_EQ(node->getPositionX(), english[i].first) << mirrored[i];
            EXPECT_FLOAT_EQ(node->getAnchorPoint().x, english[i].second) << mirrored[i];
        }
    }
}

}  // namespace
