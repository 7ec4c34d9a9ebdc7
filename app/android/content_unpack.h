#pragma once
// The game's content inside an Android package. The engine reads content as files (images, fonts,
// sounds and scenes by path), but an APK's assets are no files: the Android entry copies them out
// once into the app's internal storage and plays from there. scripts/android-assets.sh packs the
// content (res/ and the generated pictures) under assets/res/ with a manifest of every file and its
// checksum; the copy is made again whenever the packed manifest differs from the one copied last,
// that is after an update of the app.

#include <string>

namespace app {

// The manifest's name, at the top of the packed content and of its copy.
inline constexpr const char* kContentManifest = "manifest.txt";

// Copies the content packed under `packedDir` (read through SDL_RWops: on Android a relative name is
// an asset of the APK, elsewhere a file) into `targetDir`, unless `targetDir` already holds a copy of
// the same manifest. The old copy is removed first and the manifest is written last, so a copy cut
// short is made again at the next start. False, with a log line, when the manifest is unreadable or
// names a file outside the content, or when a file cannot be copied.
bool unpackContent(const std::string& packedDir, const std::string& targetDir);

}  // namespace app
