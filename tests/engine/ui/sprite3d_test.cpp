/*
 * Checks how Sprite3D builds a card from a small JSON model that holds a footprint, front and back
 * images, and named meshes. The fixture writes the images, a test writes its model file and loads
 * it with Sprite3D::create, and the expectations read the sprite back. Two sprites of one model
 * are compared to show what they share and what each keeps for itself. Models that lack a needed
 * part must give a null sprite, and the last test loads a model from the game's own resources.
 */
#include "engine/ui/sprite3d.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// SetUp does not write card/absent.png, so mesh a62 covers an image that is named but missing.
const char* const kCardModel = R"({
  "size": [90, 128],
  "front": "card/front.png",
  "back": "card/back_1.png",
  "meshes": [
    {"name": "a1", "face": "front", "image": "card/face_1.png"},
    {"name": "a54", "face": "back", "image": "card/mark_twin.png"},
    {"name": "a62", "face": "front", "image": "card/absent.png"}
  ]
})";

class Sprite3DTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // card/back_2.png is in no model; it is there for the test that changes the back.
        for (const char* image : {"card/front.png", "card/back_1.png", "card/back_2.png", "card/face_1.png",
                                  "card/mark_twin.png"}) {
            writeImage(image, 90, 128);
        }
    }
    // Each test has its own content directory but the model cache lives on: unique names.
    std::string writeModel(const std::string& json) {
        // The counter separates the models of one test and starts again at 0 for the next, so the
        // test's name is needed too. The first model of a test X is "model1_X.c3b".
        std::string name = "model" + std::to_string(++modelCount_) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".c3b";
        writeFile(name, json);
        return name;
    }

    int modelCount_ = 0;
};

TEST_F(Sprite3DTest, AModelGivesItsFootprintFacesAndNamedMeshes) {
    RefPtr<Sprite3D> card = Sprite3D::create(writeModel(kCardModel));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), Size(90, 128));
    EXPECT_EQ(card->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(card->getFrontTexture()->getName(), "card/front.png");
    EXPECT_EQ(card->getBackTexture()->getName(), "card/back_1.png");

    ASSERT_EQ(card->getMeshes().size(), 3u);
    Mesh* twin = card->getMeshByName("a54");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getFace(), MeshFace::Back);
    EXPECT_EQ(twin->getTexture()->getName(), "card/mark_twin.png");
    EXPECT_TRUE(twin->isVisible());
    EXPECT_EQ(card->getMeshByName("a62")->getTexture(), nullptr) << "a missing image draws nothing";
    // An unknown name gives null, so callers have to check before using the mesh.
    EXPECT_EQ(card->getMeshByName("a2"), nullptr);
}

TEST_F(Sprite3DTest, EverySpriteShowsItsOwnMeshesOfOneSharedParse) {
    std::string model = writeModel(kCardModel);
    RefPtr<Sprite3D> first = Sprite3D::create(model);
    // With the file gone, the second sprite cannot come from reading the disk again.
    std::filesystem::remove(content_.file(model));
    RefPtr<Sprite3D> second = Sprite3D::create(model);
    ASSERT_NE(second, nullptr) << "the second sprite comes from the cached description";

    // The loop takes references, so it hides the sprite's own meshes. Only a1 is shown again, and
    // the second sprite must notice none of it.
    for (Mesh& mesh : first->getMeshes()) mesh.setVisible(false);
    first->getMeshByName("a1")->setVisible(true);
    EXPECT_TRUE(first->getMeshByName("a1")->isVisible());
    EXPECT_FALSE(first->getMeshByName("a54")->isVisible());
    EXPECT_TRUE(second->getMeshByName("a54")->isVisible());

    first->setBackImage("card/back_2.png");
    first->setBackImage("card/back_absent.png");
    EXPECT_EQ(first->getBackTexture()->getName(), "card/back_2.png")
        << "a missing back keeps the current one";
    EXPECT_EQ(second->getBackTexture()->getName(), "card/back_1.png");
}

TEST_F(Sprite3DTest, AFlatModelNeedsOnlyItsSize) {
    RefPtr<Sprite3D> shadow = Sprite3D::create(writeModel(R"({"size": [96, 134]})"));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getContentSize(), Size(96, 134));
    EXPECT_TRUE(shadow->getMeshes().empty());
    EXPECT_EQ(shadow->getFrontTexture(), nullptr);
}

TEST_F(Sprite3DTest, MalformedModelsMakeNoSprite) {
    // Each entry breaks one rule, such as a size with one number, a negative width or a mesh
    // without a name. An absent "image" key refuses the whole model, while a key naming a missing
    // file only leaves that mesh without a texture.
    const char* models[] = {
        R"({"size": [90, 128], "meshes": [)",
        R"([90, 128])",
        R"({"meshes": []})",
        R"({"size": [90], "meshes": []})",
        R"({"size": [-1, 128]})",
        R"({"size": [90, 128], "meshes": {"name": "a1"}})",
        R"({"size": [90, 128], "meshes": [{"face": "front", "image": "card/face_1.png"}]})",
        R"({"size": [90, 128], "meshes": [{"name": "a1", "face": "side", "image": "card/face_1.png"}]})",
        R"({"size": [90, 128], "meshes": [{"name": "a1", "face": "front"}]})",
        R"({"size": [90, 128], "meshes": [7]})",
    };
    // Every model goes to a file name of its own, so the cache cannot answer with an earlier one.
    for (const char* model : models) EXPECT_EQ(Sprite3D::create(writeModel(model)), nullptr) << model;
    EXPECT_EQ(Sprite3D::create("absent.c3b"), nullptr);
}

TEST_F(Sprite3DTest, TheCardModelOfTheGameLoads) {
    // The added path lasts for this test only, as the base TearDown puts the saved search paths
    // back.
    FileUtils::getInstance()->addSearchPath(SOLITAIRE_SOURCE_DIR "/res");
    RefPtr<Sprite3D> card = Sprite3D::create("card/card1.c3b");
    ASSERT_NE(card, nullptr);
    for (int i = 1; i <= 67; ++i) EXPECT_NE(card->getMeshByName("a" + std::to_string(i)), nullptr) << i;
}

}  // namespace
}  // namespace engine::test
