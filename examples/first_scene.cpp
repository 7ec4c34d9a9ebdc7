// A first look at our engine: a background colour, a card sprite that an action keeps moving, and a
// button that turns the card over and counts its taps. The game starts the same way (app/launcher.cpp).
//
//   build/bin/first_scene                           a window, until it is closed
//   build/bin/first_scene --headless --frames 120   120 frames on the headless clock, no window
//   SDL_VIDEODRIVER=offscreen build/bin/first_scene --frames 90 --screenshot a.png

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/button.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// A scene is a tree of nodes; each parent holds its children (RefPtr counts references). Positions
// are in the 1280 x 720 design space, (0, 0) at the lower left. Null when a picture is missing.
RefPtr<Scene> createScene() {
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create({20, 70, 90, 255}));  // covers the whole screen
    // Pictures are found by name through the search paths (see main).
    RefPtr<Sprite> card = Sprite::create("card/face_1.png");
    RefPtr<Button> button = Button::create("ui/button_green.png");
    RefPtr<Text> taps = Text::create("Taps: 0", "", 32);  // no font named: the system's
    if (!card || !button) return nullptr;
    card->setPosition(440, 420);
    taps->setPosition(640, 240);
    button->setPosition(640, 140);
    button->setTitleText("Turn over");
    scene->addChild(card);
    scene->addChild(taps);
    scene->addChild(button);

    // An action changes a node a little every frame: here the card sways to and fro for ever.
    card->runAction(RepeatForever::create(
        Sequence::create({EaseSineInOut::create(MoveBy::create(1.5f, Vec2{400, 0})),
                          EaseSineInOut::create(MoveBy::create(1.5f, Vec2{-400, 0}))})));

    // A button reports each touch that begins on it; Ended is one that lifted on it, a tap. Card and
    // text live as long as the button (the scene holds all three), so raw pointers are safe here.
    button->addTouchEventListener([card = card.get(), taps = taps.get(), count = 0](
                                      Ref*, TouchEventType type) mutable {
        if (type != TouchEventType::Ended) return;
        taps->setString("Taps: " + std::to_string(++count));
        const std::string picture = count % 2 ? "card/back_1.png" : "card/face_1.png";
        // Squeeze the card to an edge, change its picture there, and open it again.
        card->runAction(Sequence::create({ScaleTo::create(0.15f, 0, 1),
                                          CallFunc::create([card, picture] { card->setTexture(picture); }),
                                          ScaleTo::create(0.15f, 1, 1)}));
    });
    return scene;
}

int fail(const char* message, int exitCode) {
    std::fprintf(stderr, "%s\n", message);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = -1;  // -1: until the window is closed, or one second headless
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && hasValue) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else {
            return fail("usage: first_scene [--headless] [--frames N] [--screenshot PNG]", 2);
        }
    }
    // The pictures the build generates in front of the committed content, as the game searches them.
    FileUtils::getInstance()->addSearchPath(SOLITAIRE_SOURCE_RES);
    FileUtils::getInstance()->addSearchPath(SOLITAIRE_GENERATED_RES, true);

    // Two backends: a window (the desktop), or none at all with a virtual clock (tests and tools).
    std::unique_ptr<SdlWindow> window = headless ? nullptr : SdlWindow::create();
    if (!headless && !window) return fail("first_scene: no window could be opened (try --headless)", 1);
    RefPtr<Scene> scene = createScene();
    if (!scene) return fail("first_scene: a picture is missing (build the content target)", 1);
    Director* director = Director::getInstance();  // runs the scene: its actions, touches, frames
    director->runWithScene(scene);
    if (headless) {
        HeadlessLoop::runFrames(frames < 0 ? 60 : frames);  // 1/60 s of game time each, no waiting
        return 0;
    }
    director->setFrameSink(window.get());  // each frame is drawn in the window
    for (long frame = 0; frame != frames && window->pumpEvents(); ++frame) {  // the mouse is the touch
        if (frame + 1 == frames && !screenshot.empty()) window->requestScreenshot(screenshot);
        director->mainLoop(1.0f / 60);
        SDL_Delay(16);  // about 60 frames a second; the game's launcher paces them exactly
    }
    director->setFrameSink(nullptr);
    return screenshot.empty() || window->screenshotResult() == SdlWindow::Screenshot::Written ? 0 : 1;
}
