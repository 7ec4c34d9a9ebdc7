/*
 * Loads entries that carry a type and checks that each becomes that widget with its own fields
 * applied. The fixture writes tiny asset files, and load wraps a list of entries in a root and
 * reads it back as a scene file. The tests then find the children by name and cast them to the
 * widget class. The casts are part of the check, since a widget that cannot be made leaves a plain
 * node under the same name. Assets pass through shared caches, which the fixture empties after
 * each test.
 */
#include "engine/studio/widget_readers.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/sprite_frame.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/texture.h"
#include "tests/engine/studio/scene_files.h"

namespace engine {
namespace {

// The first bytes of a PNG file: all a texture reads of it is the size.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height}) {
        // PNG stores its sizes with the highest byte first: a width of 40 becomes the bytes 0, 0,
        // 0, 40.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    }
    return bytes + std::string(5, '\0');
}

class WidgetReadersTest : public SceneFilesTest {
  protected:
    void SetUp() override {
        SceneFilesTest::SetUp();
        // The two images differ in width and in height, so a size taken from the wrong one shows
        // up in the tests.
        writeFile("panel.png", pngHeader(40, 30));
        writeFile("digits.png", pngHeader(110, 20));
        writeFile("card.c3b", R"({"size": [100, 140]})");
        writeFile("star.plist", R"({"texture": "panel.png"})");
        writeFile("you_win.json", R"({"animations": {"animation": {"duration": 2}, "idle": {}}})");
    }
    void TearDown() override {
        // These caches are singletons and outlive the test; left full, they could carry one test's
        // assets into the next, which writes files of the same names.
        SkeletonDataCache::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        SceneFilesTest::TearDown();
    }

    // Takes JSON objects separated by commas, without the brackets around them. Call it once in a
    // test: the file name is fixed and the loader caches a parsed file, so a second call would
    // give the tree of the first text again.
    RefPtr<Node> load(const std::string& children) {
        writeFile("widgets.csb", R"({"root": {"children": [)" + children + "]}}");
        return CSLoader::createNode("widgets.csb");
    }
};

TEST_F(WidgetReadersTest, SpritesOfAnImageOrASheetFrameKeepTheirCentreAnchor) {
    // The frame has to be in its cache before the load, because the entry refers to it by name
    // only. It covers 20 by 10 of the 40 by 30 image, so the two sprites can be told apart by
    // size.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::create(TextureCache::getInstance()->addImage("panel.png"), Rect(0, 0, 20, 10)),
        "fishes1.png");
    RefPtr<Node> root = load(R"({"name": "img", "type": "Sprite", "image": "panel.png", "flipX": true},
                                {"name": "fish", "type": "Sprite", "spriteFrame": "fishes1.png", "anchor": [0, 1]},
                                {"name": "blank", "type": "Sprite"})");
    ASSERT_TRUE(root);
    auto* image = dynamic_cast<Sprite*>(root->getChildByName("img"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getContentSize(), Size(40, 30));
    // The entry gives no anchor, so the sprite keeps its centre, where a plain node would have the
    // corner (0, 0).
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(image->isFlippedX());

    auto* fish = dynamic_cast<Sprite*>(root->getChildByName("fish"));
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->getTextureRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(fish->getAnchorPoint(), Vec2(0, 1));

    auto* blank = dynamic_cast<Sprite*>(root->getChildByName("blank"));
    ASSERT_TRUE(blank);
    // A sprite with neither image nor frame is accepted and has no texture.
    EXPECT_EQ(blank->getTexture(), nullptr);
}

TEST_F(WidgetReadersTest, AWidgetThatCannotBeMadeLeavesAPlainNodeInItsPlace) {
    RefPtr<Node> root;
    std::string log = logOf([&] {
        // The fixture writes no missing.png. A malformed field makes the whole file fail, but an
        // asset that cannot be loaded costs only its own widget: the position and the children
        // still land on the plain node.
        root = load(R"({"name": "gone", "type": "Sprite", "image": "missing.png", "position": [5, 6],
                        "children": [{"name": "text"}]})");
    });
    ASSERT_TRUE(root);
    Node* gone = root->getChildByName("gone");
    ASSERT_TRUE(gone);
    EXPECT_EQ(dynamic_cast<Sprite*>(gone), nullptr);
    EXPECT_EQ(gone->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(gone->getChildByName("text"));
    EXPECT_NE(log.find("scene widgets.csb: node 'gone': the Sprite could not be made"), std::string::npos)
        << log;
}

TEST_F(WidgetReadersTest, ModelsTextsAndDigitTexts) {
    RefPtr<Node> root = load(R"(
        {"name": "card", "type": "Sprite3D", "model": "card.c3b"},
        {"name": "text_title", "type": "Text", "text": "Level", "fontSize": 30, "textColor": [10, 20, 30],
         "outline": {"color": [0, 0, 0, 128], "size": 2}, "hAlign": "center", "vAlign": "bottom",
         "areaSize": [200, 0]},
        {"name": "num_progress", "type": "TextAtlas", "text": "0/", "charMap": "digits.png",
         "itemWidth": 10, "itemHeight": 20, "startChar": "0"})");
    ASSERT_TRUE(root);
    auto* card = dynamic_cast<Sprite3D*>(root->getChildByName("card"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getModelFile(), "card.c3b");

    auto* title = dynamic_cast<Text*>(root->getChildByName("text_title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Level");
    EXPECT_FLOAT_EQ(title->getFontSize(), 30);
    // Three numbers leave the alpha at 255; the outline colour gives a fourth, 128.
    EXPECT_EQ(title->getTextColor(), (Color4B{10, 20, 30, 255}));
    EXPECT_EQ(title->getOutlineColor(), (Color4B{0, 0, 0, 128}));
    EXPECT_EQ(title->getOutlineSize(), 2);
    EXPECT_EQ(title->getTextHorizontalAlignment(), Text::HAlign::Center);
    EXPECT_EQ(title->getTextVerticalAlignment(), Text::VAlign::Bottom);
    EXPECT_FLOAT_EQ(title->getTextAreaSize().width, 200);

    auto* digits = dynamic_cast<TextAtlas*>(root->getChildByName("num_progress"));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "0/");
    EXPECT_EQ(digits->getItemWidth(), 10);
    EXPECT_EQ(digits->getItemHeight(), 20);
    EXPECT_EQ(digits->getStartChar(), '0');
    // Two characters of 10 by 20 each make 20 by 20.
    EXPECT_EQ(digits->getContentSize(), Size(20, 20));
}

TEST_F(WidgetReadersTest, ButtonsBarsAndColourLayers) {
    RefPtr<Node> root = load(R"(
        {"name": "btn_retry", "type": "Button", "normal": "panel.png", "pressed": "digits.png",
         "title": "Retry", "titleFontSize": 24, "enabled": false, "swallowTouches": false},
        {"name": "loading_bar", "type": "LoadingBar", "image": "panel.png", "percent": 40, "direction": "right"},
        {"name": "shade", "type": "LayerColor", "color": [0, 0, 0], "opacity": 150, "size": [300, 200]})");
    ASSERT_TRUE(root);
    auto* button = dynamic_cast<Button*>(root->getChildByName("btn_retry"));
    ASSERT_TRUE(button);
    // The size follows the normal image, 40 by 30, and not the pressed one of 110 by 20.
    EXPECT_EQ(button->getContentSize(), Size(40, 30));
    EXPECT_EQ(button->getPressedTexture()->getName(), "digits.png");
    EXPECT_EQ(button->getTitleText(), "Retry");
    EXPECT_FLOAT_EQ(button->getTitleRenderer()->getFontSize(), 24);
    EXPECT_FALSE(button->isEnabled());
    // Disabling a button leaves its touch flag alone; the two are separate.
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_FALSE(button->isSwallowTouches());

    auto* bar = dynamic_cast<LoadingBar*>(root->getChildByName("loading_bar"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);

    auto* shade = dynamic_cast<LayerColor*>(root->getChildByName("shade"));
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->getOpacity(), 150);
    EXPECT_EQ(shade->getContentSize(), Size(300, 200));
}

TEST_F(WidgetReadersTest, ViewChildrenBecomeTheirContentAndStayFoundByPath) {
    RefPtr<Node> root = load(R"(
        {"name": "scrollview", "type": "ScrollView", "size": [400, 300], "innerSize": [400, 900],
         "direction": "vertical", "scrollBar": false,
         "children": [{"name": "Receive1", "children": [{"name": "btn_receive", "tag": 1}]}]},
        {"name": "pages", "type": "PageView", "size": [1280, 720], "currentPage": 1,
         "children": [{"name": "page1"}, {"name": "page2"}]})");
    ASSERT_TRUE(root);
    auto* scroll = dynamic_cast<ScrollView*>(root->getChildByName("scrollview"));
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 900));
    EXPECT_FALSE(scroll->isScrollBarEnabled());
    Node* receive = root->findByPath("scrollview/Receive1/btn_receive");
    ASSERT_TRUE(receive);
    // The view puts its children into an inner container, so two steps up from btn_receive lies
    // that container and not the view. The path above leaves it out, so whoever looks up a node by
    // path need not know of it.
    EXPECT_EQ(receive->getParent()->getParent(), scroll->getInnerContainer());

    auto* pages = dynamic_cast<PageView*>(root->getChildByName("pages"));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPages()[1]->getName(), "page2");
    // Pages count from 0, so a currentPage of 1 is page2.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
}

TEST_F(WidgetReadersTest, AClippingNodeGetsItsOwnStencilTree) {
    RefPtr<Node> root = load(R"(
        {"name": "mask", "type": "ClippingNode", "inverted": true, "alphaThreshold": 0.5,
         "stencil": {"type": "Sprite", "image": "panel.png", "position": [20, 15]},
         "children": [{"name": "picture", "type": "Sprite", "image": "digits.png"}]})");
    ASSERT_TRUE(root);
    auto* mask = dynamic_cast<ClippingNode*>(root->getChildByName("mask"));
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->isInverted());
    EXPECT_FLOAT_EQ(mask->getAlphaThreshold(), 0.5f);
    // The stencil is read like any other entry, with a type and a position, but it is reached
    // through its own getter.
    auto* stencil = dynamic_cast<Sprite*>(mask->getStencil());
    ASSERT_TRUE(stencil);
    EXPECT_EQ(stencil->getPosition(), Vec2(20, 15));
    EXPECT_TRUE(mask->getChildByName("picture"));

    // Every tree has a stencil of its own.
    RefPtr<Node> again = CSLoader::createNode("widgets.csb");
    // The first tree is still held by root, so two different addresses do mean two objects.
    EXPECT_NE(dynamic_cast<ClippingNode*>(again->getChildByName("mask"))->getStencil(), stencil);
}

TEST_F(WidgetReadersTest, ParticlesAndSkeletons) {
    // Both skeletons use one json file, and the entry picks the animation. Looping is on unless
    // the entry turns it off, as still does. The particle duration of 0.3 can only come from the
    // entry, since star.plist names nothing but a texture.
    RefPtr<Node> root = load(R"(
        {"name": "particle_1", "type": "ParticleSystem", "file": "star.plist", "duration": 0.3, "autoRemove": true},
        {"name": "win_pose", "type": "SkeletonAnimation", "json": "you_win.json", "atlas": "you_win.atlas",
         "animation": "animation"},
        {"name": "still", "type": "SkeletonAnimation", "json": "you_win.json", "atlas": "you_win.atlas",
         "animation": "idle", "loop": false})");
    ASSERT_TRUE(root);
    auto* particles = dynamic_cast<ParticleSystem*>(root->getChildByName("particle_1"));
    ASSERT_TRUE(particles);
    EXPECT_FLOAT_EQ(particles->getDuration(), 0.3f);

    auto* pose = dynamic_cast<SkeletonAnimation*>(root->getChildByName("win_pose"));
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->getCurrentAnimationName(), "animation");
    EXPECT_TRUE(pose->getCurrent()->loop);
    auto* still = dynamic_cast<SkeletonAnimation*>(root->getChildByName("still"));
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->getCurrent()->loop);
}

}  // namespace
}  // namespace engine
