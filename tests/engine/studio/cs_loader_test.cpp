/*
 * Writes small scene files into a temporary directory and checks what the loader makes of them: a
 * tree, a timeline, or null with a log line. Good files are compared node by node, while faulty
 * ones go through a table whose rows pair a text with words its log line must contain. The loader
 * keeps a parsed file in its cache until that is purged, so a test that loads a file and then
 * rewrites it under the same name has to purge in between. Nested files and the documented example
 * come last.
 */
#include "engine/studio/cs_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>

#include "engine/studio/scene_reader.h"
#include "tests/engine/studio/scene_files.h"

namespace engine {
namespace {

// The empty third child shows that an entry without fields is still a node, so action_node counts
// three children. For scale, btn_close gives a number per axis and sprite_light a single one that
// goes to both.
constexpr const char* kDialog = R"({
  "root": {
    "name": "layer_win",
    "size": [1280, 720],
    "children": [
      {"name": "action_node", "position": [640, 360], "children": [
        {"name": "btn_close", "tag": 7, "position": [500, 300, 4], "anchor": [0.5, 0.5], "size": [80, 60],
         "scale": [1.5, 0.5], "rotation": 30, "visible": false, "opacity": 128, "color": [255, 0, 10],
         "zOrder": 3, "globalZOrder": -2},
        {"name": "sprite_light", "scale": 2, "rotation3D": [10, 20, 0]},
        {}
      ]}
    ]
  }
})";

using CSLoaderTest = SceneFilesTest;

TEST_F(CSLoaderTest, BuildsTheTreeWithEveryProperty) {
    writeFile("layer_win.csb", kDialog);
    RefPtr<Node> root = CSLoader::createNode("layer_win.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "layer_win");
    EXPECT_EQ(root->getContentSize(), Size(1280, 720));

    Node* actionNode = root->getChildByName("action_node");
    ASSERT_TRUE(actionNode);
    EXPECT_EQ(actionNode->getPosition(), Vec2(640, 360));
    EXPECT_EQ(actionNode->getChildrenCount(), 3u);

    Node* close = root->findByPath("action_node/btn_close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getTag(), 7);
    EXPECT_EQ(close->getPosition3D(), Vec3(500, 300, 4));
    EXPECT_EQ(close->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(close->getContentSize(), Size(80, 60));
    EXPECT_FLOAT_EQ(close->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(close->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(close->getRotation(), 30);
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(close->getOpacity(), 128);
    EXPECT_EQ(close->getColor(), (Color3B{255, 0, 10}));
    EXPECT_EQ(close->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(close->getGlobalZOrder(), -2);

    Node* light = root->findByPath("*/sprite_light");
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->getScaleX(), 2);
    EXPECT_FLOAT_EQ(light->getScaleY(), 2);
    EXPECT_EQ(light->getRotation3D(), Vec3(10, 20, 0));
}

TEST_F(CSLoaderTest, LeftOutFieldsKeepTheNodeDefaults) {
    // The entry has nothing but a name, so the values read below come from the node itself and not
    // from the file.
    writeFile("plain.csb", R"({"root": {"children": [{"name": "a"}]}})");
    RefPtr<Node> root = CSLoader::createNode("plain.csb");
    ASSERT_TRUE(root);
    Node* a = root->getChildByName("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(a->getTag(), -1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(a->getScaleX(), 1);
}

TEST_F(CSLoaderTest, AChildTheFileLacksIsNotFound) {
    writeFile("layer_win.csb", kDialog);
    RefPtr<Node> root = CSLoader::createNode("layer_win.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->findByPath("action_node/btn_next"), nullptr);
    EXPECT_EQ(root->getChildByName("btn_close"), nullptr);  // not a direct child of the root
}

TEST_F(CSLoaderTest, ReadsAFileOnceAndBuildsIndependentTrees) {
    writeFile("layer_win.csb", kDialog);
    RefPtr<Node> first = CSLoader::createNode("layer_win.csb");
    // With the file gone from the disk, the second tree can only come from the cached document.
    // Changing the first tree then shows that the two share no nodes.
    std::filesystem::remove(dir_ / "layer_win.csb");
    RefPtr<Node> second = CSLoader::createNode("layer_win.csb");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    first->findByPath("action_node/btn_close")->setOpacity(9);
    EXPECT_EQ(second->findByPath("action_node/btn_close")->getOpacity(), 128);

    CSLoader::purgeCache();
    std::string log = logOf([] { EXPECT_FALSE(CSLoader::createNode("layer_win.csb")); });
    EXPECT_EQ(log, "scene layer_win.csb: file not found\n");
}

TEST_F(CSLoaderTest, AMissingFileGivesNullAndSaysSo) {
    RefPtr<Node> root;
    RefPtr<ActionTimeline> timeline;
    std::string log = logOf([&] {
        root = CSLoader::createNode("layer_missing.csb");
        timeline = CSLoader::createTimeline("layer_missing.csb");
    });
    EXPECT_FALSE(root);
    EXPECT_FALSE(timeline);
    EXPECT_EQ(log, "scene layer_missing.csb: file not found\nscene layer_missing.csb: file not found\n");
}

TEST_F(CSLoaderTest, AnAnimatedNodeCarriesItsRunningTimelineOrNothing) {
    writeFile("layer_win.csb", kDialog);
    CSLoader::AnimatedScene scene = CSLoader::createAnimatedNode("layer_win.csb");
    ASSERT_TRUE(scene.root);
    ASSERT_NE(scene.timeline, nullptr);
    // The timeline already runs on the root as its one action, so the caller need not call
    // runAction.
    EXPECT_EQ(scene.root->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(scene.timeline->getCurrentFrame(), 0);

    CSLoader::AnimatedScene missing;
    // The log text is thrown away here; capturing it keeps the expected complaint out of the test
    // output.
    logOf([&] { missing = CSLoader::createAnimatedNode("layer_missing.csb"); });
    EXPECT_FALSE(missing.root);
    EXPECT_EQ(missing.timeline, nullptr);
}

TEST_F(CSLoaderTest, AFileAboveTheSizeLimitIsRefused) {
    // The padding alone reaches the limit, and the 12 characters of JSON in front push the file
    // over it. Spaces after a JSON value are legal, so size is the only ground for refusing this
    // file.
    std::string padding(CSLoader::kMaxFileBytes, ' ');
    writeFile("huge.csb", R"({"root": {}})" + padding);
    RefPtr<Node> root;
    std::string log = logOf([&] { root = CSLoader::createNode("huge.csb"); });
    EXPECT_FALSE(root);
    EXPECT_NE(log.find("huge.csb: cannot be read, or is larger than 4 MiB"), std::string::npos) << log;
}

// One row of the fault table: what labels the case, text is the whole file, and message is a part
// of the expected log line, without the prefix that names the file.
struct MalformedCase {
    const char* what;
    // Owns its characters because one row is built at run time by nestedDeeperThan; a pointer into
    // that temporary result would dangle.
    std::string text;
    const char* message;
};

// googletest finds this by argument-dependent lookup, so it has to share the namespace of
// MalformedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.what;
}

// Wraps an empty node in the given number of children arrays. With 2 the text is {"root":
// {"children": [{"children": [{}]}]}}, which puts the innermost node two levels below the root.
std::string nestedDeeperThan(int levels) {
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
}

// Messages name a node by its path from the root, an unnamed one by # and its place counted from
// 1, so '#1/#1' is the first child of the first child. Keyframes and events count from 1 as well.
// In the first row, column 23 is the closing brace after the trailing comma. The depth row goes
// one past kMaxDepth and has 64 written into its message, so the two change together. A new row
// needs a label that stays unique once its punctuation has become underscores.
const MalformedCase kMalformedCases[] = {
    {"syntax error", R"({"root": {"name": "a",}})", "not valid JSON: parse error at line 1, column 23"},
    {"not an object", R"([1, 2])", "the file: must be a JSON object"},
    {"no root", R"({"timeline": {}})", "the file: field 'root' is required"},
    {"unknown top-level field", R"({"root": {}, "timelines": {}})",
     "the file: field 'timelines' is not a known"},
    {"unknown node type", R"({"root": {"children": [{"name": "a", "type": "Sprit"}]}})",
     "node 'a': field 'type' names no node type: \"Sprit\""},
    {"wrong field type", R"({"root": {"children": [{"name": "a", "scale": "big"}]}})",
     "node 'a': field 'scale' must be a number or [x, y]"},
    {"short position", R"({"root": {"position": [1]}})",
     "the root node: field 'position' must be an array of 2 or 3 numbers"},
    {"opacity out of range", R"({"root": {"children": [{"children": [{"opacity": 300}]}]}})",
     "node '#1/#1': field 'opacity' must be a whole number from 0 to 255"},
    {"fractional tag", R"({"root": {"tag": 1.5}})", "field 'tag' must be a whole number"},
    {"negative size", R"({"root": {"size": [-1, 5]}})", "field 'size' must not be negative"},
    {"misspelt field", R"({"root": {"children": [{"name": "a", "postion": [1, 2]}]}})",
     "node 'a': field 'postion' is not a known field here"},
    {"children not an array", R"({"root": {"children": {}}})", "field 'children' must be an array"},
    {"nested file without a name", R"({"root": {"children": [{"name": "b", "type": "File"}]}})",
     "node 'b': field 'file' is required"},
    {"image and sheet frame at once",
     R"({"root": {"children": [{"name": "s", "type": "Sprite", "image": "a.png", "spriteFrame": "b"}]}})",
     "node 's': field 'spriteFrame' cannot go with field 'image'"},
    {"digit text without its map", R"({"root": {"type": "TextAtlas", "itemWidth": 10, "itemHeight": 20}})",
     "the root node: field 'charMap' is required"},
    {"alignment word unknown", R"({"root": {"type": "Text", "hAlign": "middle"}})",
     "field 'hAlign' must be one of \"left\", \"center\", \"right\""},
    {"outline without size", R"({"root": {"type": "Text", "outline": {"color": [0, 0, 0]}}})",
     "the root node outline: field 'size' is required"},
    {"bar percent out of range", R"({"root": {"type": "LoadingBar", "percent": 120}})",
     "the root node: field 'percent' must be from 0 to 100"},
    {"bad stencil",
     R"({"root": {"children": [{"name": "m", "type": "ClippingNode", "stencil": {"type": "Cube"}}]}})",
     "node 'm/(stencil)': field 'type' names no node type: \"Cube\""},
    {"too deep", nestedDeeperThan(SceneReader::kMaxDepth + 1), "lies deeper than 64 levels"},
    {"track of no node", R"({"root": {}, "timeline": {"tracks": {"ghost": {"opacity": [[0, 1]]}}}})",
     "timeline track 'ghost': names no node below the root"},
    {"keyframes out of order",
     R"({"root": {"children": [{"name": "a"}]},
         "timeline": {"tracks": {"a": {"rotation": [[10, 0], [5, 90]]}}}})",
     "timeline track 'a': keyframe 2 of 'rotation' must come after the keyframe before it"},
    {"keyframe value of the wrong kind",
     R"({"root": {"children": [{"name": "a"}]}, "timeline": {"tracks": {"a": {"visible": [[0, 1]]}}}})",
     "keyframe 1 of 'visible': its value must be true or false"},
    {"unknown animated property",
     R"({"root": {"children": [{"name": "a"}]}, "timeline": {"tracks": {"a": {"skew": [[0, 1]]}}}})",
     "timeline track 'a': field 'skew' is not a known field here"},
    {"animation ending before it starts", R"({"root": {}, "timeline": {"animations": {"open": [30, 0]}}})",
     "the timeline: animation 'open' must not end before it starts"},
    {"event without a name", R"({"root": {}, "timeline": {"events": [[3]]}})",
     "the timeline: event 1 must be [frame, name]"},
};

class MalformedFileTest : public SceneFilesTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFileTest, GivesNullAndOneLineNamingTheFileAndTheFault) {
    writeFile("layer_bad.csb", GetParam().text);
    RefPtr<Node> root;
    std::string log = logOf([&] { root = CSLoader::createNode("layer_bad.csb"); });
    EXPECT_FALSE(root);
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(log.rfind("scene layer_bad.csb: ", 0), 0u) << log;
    EXPECT_NE(log.find(GetParam().message), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFileTest, ::testing::ValuesIn(kMalformedCases),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in a case
                             // name and refuses duplicates, so "no root" becomes no_root.
                             std::string name = info.param.what;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !isalnum(c); }, '_');
                             return name;
                         });

TEST_F(CSLoaderTest, ANestedFileTakesTheEntryPropertiesAndChildren) {
    // Where both files speak, the entry in the outer one wins: the nested root is found as
    // btn_gift, not as inner_root. The children of both are kept, the nested file's own btn_gift
    // and the entry's badge, which is why btn_gift stands twice in the path below.
    writeFile("node_btn_gift.csb", R"({"root": {"name": "inner_root", "opacity": 100, "children": [
        {"name": "btn_gift", "children": [{"name": "sp_rotate_light"}]}]}})");
    writeFile("scene_game.csb", R"({"root": {"children": [
        {"name": "btn_gift", "type": "File", "file": "node_btn_gift.csb", "position": [1215, 213.7],
         "children": [{"name": "badge"}]}]}})");

    RefPtr<Node> root = CSLoader::createNode("scene_game.csb");
    ASSERT_TRUE(root);
    Node* nested = root->getChildByName("btn_gift");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->getPosition(), Vec2(1215, 213.7f));
    EXPECT_EQ(nested->getOpacity(), 100);  // the nested root keeps what the entry leaves out
    EXPECT_TRUE(root->findByPath("btn_gift/btn_gift/sp_rotate_light"));
    EXPECT_TRUE(root->findByPath("btn_gift/badge"));
}

TEST_F(CSLoaderTest, AFaultInANestedFileFailsTheOuterFile) {
    writeFile("outer.csb", R"({"root": {"children": [{"name": "n", "type": "File", "file": "inner.csb"}]}})");
    std::string missing = logOf([] { EXPECT_FALSE(CSLoader::createNode("outer.csb")); });
    EXPECT_EQ(missing, "scene outer.csb: node 'n': field 'file' \"inner.csb\": file not found\n");

    // No purge is needed before the second attempt: the failed load left nothing behind that hides
    // the new inner.csb.
    writeFile("inner.csb", R"({"root": {"opacity": -1}})");
    std::string bad = logOf([] { EXPECT_FALSE(CSLoader::createNode("outer.csb")); });
    EXPECT_NE(bad.find("\"inner.csb\": the root node: field 'opacity' must be"), std::string::npos) << bad;
}

TEST_F(CSLoaderTest, FilesThatIncludeEachOtherAreRefused) {
    // a.csb leads to b.csb and back to a.csb. The loader has to notice the second visit, since
    // following the names would never end.
    writeFile("a.csb", R"({"root": {"children": [{"name": "b", "type": "File", "file": "b.csb"}]}})");
    writeFile("b.csb", R"({"root": {"children": [{"name": "a", "type": "File", "file": "a.csb"}]}})");
    std::string log = logOf([] { EXPECT_FALSE(CSLoader::createNode("a.csb")); });
    EXPECT_NE(log.find("\"a.csb\": the file includes itself"), std::string::npos) << log;
}

TEST_F(CSLoaderTest, AFileWithoutTimelineGivesAnEmptyTimeline) {
    writeFile("plain.csb", R"({"root": {}})");
    // Null is kept for files that cannot be loaded, so a file without a timeline still gives an
    // object, with a duration of 0 and no animation to play.
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline("plain.csb");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->getDuration(), 0);
    EXPECT_FALSE(timeline->hasAnimation("open"));
}

// The example of the format's documentation is a real, loadable file.
TEST_F(CSLoaderTest, TheDocumentedExampleLoads) {
    // The macro has to be a string literal, because the path is joined to it as an adjacent
    // literal.
    std::ifstream doc(SOLITAIRE_SOURCE_DIR "/docs/studio-scenes.md");
    // The extra parentheses around the first argument keep this line from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    size_t start = text.find("```json\n");
    // Also catches a document that could not be opened, since its text is then empty.
    ASSERT_NE(start, std::string::npos);
    // Skips the opening fence, whose three backticks, four letters and newline make 8 characters;
    // the example then runs to the next fence.
    start += 8;
    writeFile("layer_win.csb", text.substr(start, text.find("```", start) - start));
    // The example includes this file, so it has to exist; its child is the second btn_gift in the
    // path checked below.
    writeFile("node_btn_gift.csb", R"({"root": {"children": [{"name": "btn_gift"}]}})");

    RefPtr<Node> root;
    RefPtr<ActionTimeline> timeline;
    logOf([&] {  // the example's images are not there: plain nodes stand in
        root = CSLoader::createNode("layer_win.csb");
        timeline = CSLoader::createTimeline("layer_win.csb");
    });
    ASSERT_TRUE(root);
    ASSERT_TRUE(timeline);
    EXPECT_TRUE(root->findByPath("action_node/btn_next/text"));
    EXPECT_TRUE(root->findByPath("action_node/btn_gift/btn_gift"));
    EXPECT_EQ(timeline->getDuration(), 255);
    EXPECT_TRUE(timeline->hasAnimation("idle"));
}

}  // namespace
}  // namespace engine
