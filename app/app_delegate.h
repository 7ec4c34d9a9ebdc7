#pragma once

#include <optional>
// The launch and life-cycle entry points the platform calls: the drawing context the game asks for,
// the start-up sequence once the platform is up, and going to and coming back from the background.

namespace app {

// Bits per channel of the drawing context, and whether it is multisampled.
struct ContextAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
    bool multisampling;
};

class AppDelegate {
  public:
    // Asked before the window exists: 8 bits of each colour and alpha, a 24-bit depth and an 8-bit
    // stencil buffer (the card table clips with it), no multisampling.
    static constexpr ContextAttributes kContextAttributes{8, 8, 8, 8, 24, 8, false};

    // Runs the start-up sequence and shows the loading screen. Expects the profile directory to be
    // open and the window (or the headless backend) to be set up. False, with a log line, when the
    // loading screen cannot be built.
    static bool applicationDidFinishLaunching();
    // The game stops drawing and stepping while it is out of sight, and picks up where it was.
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();

    // A language the launches of this run start in instead of the stored or the system's one
    // (`--language`); none for the player's own.
    static void setLanguageForThisRun(std::optional<int> language) { languageForThisRun_ = language; }

  private:
    static inline std::optional<int> languageForThisRun_;
};

}  // namespace app
