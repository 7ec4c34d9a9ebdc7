#!/usr/bin/env bash
# Pictures of the game's texts in one language of each script, to look at after a change of the text
# table, the fonts or a dialog: every dialog that shows table texts (from the language screens test)
# and the level table with its status bar (from the game itself, with --language).
#   scripts/language-screens.sh [BUILD_DIR] [OUT_DIR]     (defaults: build, build/language-screens)
set -euo pipefail

build=${1:-build}
out=${2:-$build/language-screens}
mkdir -p "$out"
# scripts/play.sh builds the game alone; the dialogs are photographed by the start-up tests.
cmake --build "$build" -j "$(nproc)" --target tests_app solitaire >/dev/null

SOLITAIRE_LANGUAGE_SCREENS="$out" "$build/bin/tests_app" --gtest_filter='LanguageScreensTest.*' >/dev/null

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for language in en ru ar hi ja ko zh; do
  SDL_VIDEODRIVER=offscreen "$build/bin/solitaire" --profile "$profile" --language "$language" --level 3 \
    --screenshot "$out/$language-level.png" --after 5 2>/dev/null
done
echo "pictures in $out"
