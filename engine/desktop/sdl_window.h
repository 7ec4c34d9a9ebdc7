#pragma once
// The desktop window: an SDL2 window and renderer showing the design resolution (1280 x 720)
// stretched to fill the window exactly, the mouse as the touch and its wheel as the wheel, Escape/
// Backspace as the back key, the arrows, Enter and F1-F12 as the game's keys.

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/touch.h"

namespace engine {

class SdlRenderer;

class SdlWindow : public FrameSink {
  public:
    // Null when SDL cannot open a window (no display and no offscreen driver).
    static std::unique_ptr<SdlWindow> create(int width = 1280, int height = 720,
                                             const std::string& title = "Pyramid Solitaire");
    ~SdlWindow() override;

    // Draws the scene and shows it (the director calls this once per frame).
    void present(Node* scene) override;
    // Hands pending window events to the game; false once the window was closed.
    bool pumpEvents();
    // Where the platform sends the app to the background and back (Android's life cycle, which SDL
    // reports as events); the game stops and starts its frame loop there.
    void setLifecycleHandlers(std::function<void()> enteredBackground,
                              std::function<void()> enteringForeground) {
        enteredBackground_ = std::move(enteredBackground);
        enteringForeground_ = std::move(enteringForeground);
    }
    // Keys the program itself answers before the scene hears them (tools of the desktop build, not
    // of the game); the handler returns whether it took the key.
    void setHotKeyHandler(std::function<bool(KeyCode)> handler) { hotKey_ = std::move(handler); }
    // The next presented frame is also written to `path` as a PNG (read back before it is shown,
    // while the renderer still holds it). screenshotResult() tells how that went.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    enum class Screenshot { None, Pending, Written, Failed };
    Screenshot screenshotResult() const;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    SdlWindow() = default;
    Vec2 toDesign(int windowX, int windowY) const;
    void handleMouse(const SDL_Event& event);
    void handleKey(SDL_Keycode sym);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    bool writeScreenshot(const std::string& path) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> sceneRenderer_;
    int width_ = 0;
    int height_ = 0;
    std::optional<Touch> touch_;  // the mouse while its left button is down
    std::string screenshotPath_;
    Screenshot lastScreenshot_ = Screenshot::None;
    std::function<void()> enteredBackground_;
    std::function<bool(KeyCode)> hotKey_;
    std::function<void()> enteringForeground_;
};

}  // namespace engine
