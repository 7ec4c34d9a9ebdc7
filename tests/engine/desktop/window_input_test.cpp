// The desktop window turns SDL's keys and wheel into the game's: Escape and Backspace are the back
// key, the arrows, Enter and F1-F12 the keyboard listeners' keys, and the wheel its notches in the
// wheel's own sense.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/desktop/sdl_window.h"
#include "tests/engine/core/running_scene_fixture.h"

namespace engine {
namespace {

class WindowInputTest : public test::RunningSceneTest {
  protected:
    static void SetUpTestSuite() {
        // The dummy driver: no display is needed to deliver events (see the renderer's tests).
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void SetUp() override {
        RunningSceneTest::SetUp();
        window_ = SdlWindow::create();
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        EventDispatcher* events = director()->getEventDispatcher();
        auto back = EventListenerBackKey::create();
        back->onBackPressed = [this] { heard_.push_back("back"); };
        auto keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode key) { heard_.push_back("key" + std::to_string(int(key))); };
        auto wheel = EventListenerMouse::create();
        wheel->onMouseScroll = [this](float dy) { heard_.push_back("wheel" + std::to_string(dy)); };
        events->addEventListenerWithSceneGraphPriority(back.get(), scene_);
        events->addEventListenerWithSceneGraphPriority(keys.get(), scene_);
        events->addEventListenerWithSceneGraphPriority(wheel.get(), scene_);
    }
    void TearDown() override {
        window_.reset();
        RunningSceneTest::TearDown();
    }

    static void pushKey(SDL_Keycode sym, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }
    static void pushWheel(float preciseY, bool flipped) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = preciseY;
        event.wheel.y = static_cast<Sint32>(preciseY);
        event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlWindow> window_;
    std::vector<std::string> heard_;
};

TEST_F(WindowInputTest, KeysReachTheirListeners) {
    struct Case {
        SDL_Keycode sym;
        bool repeat;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, false, {"back"}},
        {SDLK_BACKSPACE, false, {"back"}},
        {SDLK_AC_BACK, false, {"back"}},  // Android's back button
        {SDLK_LEFT, false, {"key0"}},
        {SDLK_RIGHT, false, {"key1"}},
        {SDLK_UP, false, {"key2"}},
        {SDLK_DOWN, false, {"key3"}},
        {SDLK_RETURN, false, {"key4"}},
        {SDLK_KP_ENTER, false, {"key4"}},
        {SDLK_F1, false, {"key5"}},
        {SDLK_F12, false, {"key16"}},
        {SDLK_a, false, {}},
        {SDLK_RIGHT, true, {}},  // a key held down turns one page, not a page a repeat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        heard_.clear();
        pushKey(c.sym, c.repeat);
        EXPECT_TRUE(window_->pumpEvents());
        EXPECT_EQ(heard_, c.heard);
    }
}

// A key the program takes for itself (the developer panel's F12) never reaches the scene; the others
// still do.
TEST_F(WindowInputTest, AHotKeyIsTakenBeforeTheScene) {
    std::vector<KeyCode> taken;
    window_->setHotKeyHandler([&taken](KeyCode key) {
        if (key != KeyCode::F12) return false;
        taken.push_back(key);
        return true;
    });
    pushKey(SDLK_F12);
    pushKey(SDLK_LEFT);
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_EQ(taken, std::vector<KeyCode>{KeyCode::F12});
    EXPECT_EQ(heard_, std::vector<std::string>{"key0"});
}

TEST_F(WindowInputTest, TheWheelTurnsInItsOwnSense) {
    pushWheel(-1, false);
    pushWheel(0.5f, false);
    pushWheel(-2, true);  // "natural" scrolling reports the turn the other way round
    pushWheel(0, false);  // a sideways turn only
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_EQ(heard_,
              (std::vector<std::string>{"wheel" + std::to_string(-1.0f), "wheel" + std::to_string(0.5f),
                                        "wheel" + std::to_string(2.0f)}));
}

}  // namespace
}  // namespace engine
