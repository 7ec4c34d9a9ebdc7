// libmain.so, the game on Android: SDL's activity (SDLActivity) loads the library and calls
// SDL_main on its own thread, the name SDL_main.h gives this main. docs/android.md walks through
// the whole build.

#include <SDL_main.h>

#include <string>

#include "app/android/android_sdl.h"
#include "app/android/content_unpack.h"
#include "app/command_line.h"
#include "app/launcher.h"
#include "engine/core/log.h"

namespace {

// Where in the app's internal storage the game keeps its profile and its copy of the content. The
// content's copy must not be called "res": SDL_RWFromFile looks for a relative name in the internal
// storage before the APK's assets, so a copy there would hide the packed manifest of an update.
constexpr const char* kProfileFolder = "/profile";
constexpr const char* kContentFolder = "/content";
// The folder of assets/ that scripts/android-assets.sh packs the content into.
constexpr const char* kPackedContent = "res";

}  // namespace

int main(int, char**) {
    // The back key is the game's (the map asks the host to leave, the table opens its settings):
    // without this hint SDL's activity would also finish itself on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const char* internalStorage = SDL_AndroidGetInternalStoragePath();
    if (!internalStorage) {
        engine::log("android: no internal storage: %s", SDL_GetError());
        return 1;
    }
    const std::string storage = internalStorage;
    const std::string content = storage + kContentFolder;
    if (!app::unpackContent(kPackedContent, content)) return 1;
    app::CommandLine line;
    line.profileDir = storage + kProfileFolder;
    return app::launch(line, content);
}
