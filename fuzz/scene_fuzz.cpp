// Studio scene files: the document is read, a tree built from it and its timeline played over it.
#include <memory>
#include <string>

#include "engine/studio/action_timeline.h"
#include "engine/studio/scene_reader.h"
#include "engine/ui/sprite_frame.h"
#include "fuzz/fuzz_input.h"

namespace {

using engine::SceneDocument;

// Every nested file is this one, so that entries and tracks can reach into a nested tree.
std::shared_ptr<const SceneDocument> nestedDocument(const std::string&, std::string*) {
    static const auto document =
        engine::SceneReader("nested.csb", nullptr).read(R"({"root": {"children": [{"name": "inner"}]}})");
    return document;
}

void playTimeline(engine::Node& root, const std::shared_ptr<const engine::TimelineData>& data) {
    auto timeline = engine::ActionTimeline::create(data);
    timeline->startWithTarget(&root);
    timeline->gotoFrameAndPlay(0, /*loop=*/true);
    timeline->step(1.0f / 60);
    // Many frames in one step: every event on the way and the wrap of the loop.
    timeline->step(2.0f);
    for (const auto& [name, range] : data->animations) {
        timeline->play(name, /*loop=*/false);
        timeline->step(0.5f);
    }
    timeline->gotoFrameAndPause(timeline->getDuration());
}

}  // namespace

// The content the seeds name, so that their entries become widgets rather than plain stand-ins.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Texture* image = fuzz::addWhiteTexture("image.png");
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(image), "frame.png");
    fuzz::writeInputFile("card.c3b", R"({"size": [90, 128], "front": "image.png",
                                         "meshes": [{"name": "a1", "face": "front", "image": "image.png"}]})");
    fuzz::writeInputFile("effect.plist", R"({"texture": "image.png", "maxParticles": 20})");
    fuzz::writeInputFile("pose.json", R"({"animations": {"animation": {"duration": 1}}})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SceneReader reader("scene.csb", nestedDocument);
    auto document = reader.read(fuzz::textOf(data, size));
    if (!document) return 0;
    if (auto root = engine::instantiate(document->root, document->fileName)) {
        playTimeline(*root, document->timeline);
    }
    return 0;
}
