/*
 * Opens a window with an SDL renderer, draws one scene into it per frame, and turns SDL's events
 * into the engine's keys, scrolls and touches. Drawing is left to the scene renderer; this code
 * sets the scale, picks the scene during a transition, and takes a requested screenshot between
 * drawing and presenting. Input goes the other way: the event loop sorts each event to a handler,
 * which translates it and passes it to the director's dispatcher. Mouse positions are converted to
 * design units first, so listeners get the same coordinates at any window size.
 */
#include "engine/desktop/sdl_window.h"

#include <SDL_image.h>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/transition_fade.h"
#include "engine/desktop/sdl_renderer.h"

namespace engine {

// Once the object exists, an early return runs the destructor, which frees what was made so far
// and balances the SDL_InitSubSystem call. Handles not yet made must therefore be null.
std::unique_ptr<SdlWindow> SdlWindow::create(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("window: SDL video failed: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        log("window: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    // The software renderer wherever there is no GPU (the offscreen driver, CI); SDL picks the best.
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!window->renderer_)
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        log("window: no renderer: %s", SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the scene renderer
    // makes any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_GetRendererOutputSize(window->renderer_, &window->width_, &window->height_);
    window->sceneRenderer_ = std::make_unique<SdlRenderer>(window->renderer_);
    return window;
}

// Teardown runs in reverse order of creation: the scene renderer works through the SDL renderer,
// which in turn draws to the window.
SdlWindow::~SdlWindow() {
    sceneRenderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(Node* scene) {
    // Asked anew each frame because the window is resizable. The axes scale separately: 1500
    // output pixels over a design width of 1000 would give 1.5, whatever the height gives.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    // The design resolution stretched to fill the window exactly, no borders kept.
    SDL_RenderSetScale(renderer_, width_ / Director::kDesignSize.width,
                       height_ / Director::kDesignSize.height);
    // During a scene change the transition shows one of its two scenes under a black cover.
    uint8_t fade = 0;
    if (auto* transition = dynamic_cast<TransitionFade*>(scene)) {
        fade = transition->fadeAlpha();
        scene = transition->shownScene();
    }
    sceneRenderer_->render(scene, fade);
    // The pixels are read before SDL_RenderPresent, after which the back buffer's contents are
    // undefined. Clearing the path makes one request yield one attempt, failed or not.
    if (!screenshotPath_.empty()) {
        lastScreenshot_ = writeScreenshot(screenshotPath_) ? Screenshot::Written : Screenshot::Failed;
        screenshotPath_.clear();
    }
    SDL_RenderPresent(renderer_);
}

// A path still set is itself the mark of a request that no frame has served yet.
SdlWindow::Screenshot SdlWindow::screenshotResult() const {
    return screenshotPath_.empty() ? lastScreenshot_ : Screenshot::Pending;
}

bool SdlWindow::writeScreenshot(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // A failed read skips the save, so no file is written from an unfilled surface.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("window: screenshot %s failed: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// Divides by the window size, not the output size, because mouse events come in window coordinates
// and the two can differ on high-density displays. With an 800x600 window and a 1600x1200 design,
// (200, 150) becomes (400, 900).
Vec2 SdlWindow::toDesign(int windowX, int windowY) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {windowX * Director::kDesignSize.width / w,
            (h - windowY) * Director::kDesignSize.height / h};  // design y grows upwards
}

}  // namespace engine

namespace engine {

// Drains the queue and returns false on a quit request, leaving any later events unread.
bool SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_APP_DIDENTERBACKGROUND:
                if (enteredBackground_) enteredBackground_();
                break;
            case SDL_APP_WILLENTERFOREGROUND:
                if (enteringForeground_) enteringForeground_();
                break;
            case SDL_KEYDOWN:
                // A held key counts once; its automatic repeats are dropped.
                if (!event.key.repeat) handleKey(event.key.keysym.sym);
                break;
            case SDL_MOUSEWHEEL:
                handleWheel(event.wheel);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                handleMouse(event);
                break;
            default:
                break;
        }
    }
    return true;
}

namespace {

std::optional<KeyCode> gameKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        default:
            break;
    }
    // SDL numbers F1 to F12 in a row, as KeyCode does.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        // F3 lies 2 after SDLK_F1, so it becomes KeyCode::F1 + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    }
    return std::nullopt;
}

}  // namespace

void SdlWindow::handleKey(SDL_Keycode sym) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Android's back button arrives as SDLK_AC_BACK (docs/android.md, "The back key").
    if (sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK) {
        dispatcher->dispatchBackKey();
    } else if (std::optional<KeyCode> key = gameKey(sym)) {
        // The hot key callback goes first, and returning true keeps the key from the dispatcher.
        // Back keys never reach it.
        if (hotKey_ && hotKey_(*key)) return;
        dispatcher->dispatchKey(*key);
    }
}

// Some systems turn the wheel's sense for "natural" scrolling and say so; the game wants the wheel's
// own sense, away from the player positive.
void SdlWindow::handleWheel(const SDL_MouseWheelEvent& wheel) {
    float dy = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
    // A purely sideways scroll has no vertical part and is not dispatched.
    if (dy != 0) Director::getInstance()->getEventDispatcher()->dispatchMouseScroll(dy);
}

// Plays the left button as a single finger. `touch_` is set only between press and release, so
// motion without a press, or a release without one, is ignored, and Began is followed by Ended
// before another Began.
void SdlWindow::handleMouse(const SDL_Event& event) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !touch_) {
        touch_.emplace(0, toDesign(event.button.x, event.button.y));
        dispatcher->dispatchTouch(TouchPhase::Began, *touch_);
    } else if (event.type == SDL_MOUSEMOTION && touch_) {
        touch_->moveTo(toDesign(event.motion.x, event.motion.y));
        dispatcher->dispatchTouch(TouchPhase::Moved, *touch_);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && touch_) {
        touch_->moveTo(toDesign(event.button.x, event.button.y));
        dispatcher->dispatchTouch(TouchPhase::Ended, *touch_);
        // Reset only after the dispatch, which still uses the touch.
        touch_.reset();
    }
}

}  // namespace engine
