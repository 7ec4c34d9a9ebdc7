#include "app/launcher.h"

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"

namespace app {

namespace {

void addContentPaths() {
    auto* files = engine::FileUtils::getInstance();
    // Generated images first, then the committed content; "res" (the working directory's) in front.
    files->addSearchPath(SOLITAIRE_SOURCE_RES);
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
    files->addSearchPath("res", true);
}

}  // namespace

int launch(const CommandLine& line) {
    (void)line;
    addContentPaths();
    auto scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::HeadlessLoop::advance(1.0);
    return 0;
}

}  // namespace app
