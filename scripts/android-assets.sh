#!/usr/bin/env bash
# Packs the game's content for an Android package: res/ and the pictures the content generator drew
# into a desktop build's res folder, in one folder ASSETS/res with a manifest of every file and its
# checksum (the Android entry copies the files listed there out of the APK, app/android/).
#   scripts/android-assets.sh GENERATED_RES ASSETS
# e.g. scripts/android-assets.sh build/res android-project/app/src/main/assets
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 GENERATED_RES ASSETS" >&2
  exit 2
fi
generated=$1
packed=$2/res
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$generated/.contentgen.stamp" ]; then
  echo "$generated holds no generated content: build the desktop tree first (cmake --build build)" >&2
  exit 1
fi

rm -rf "$packed"
mkdir -p "$packed"
# The generated pictures go second: a name in both is the generated picture, as on the desktop.
cp -R "$repo/res/." "$packed/"
cp -R "$generated/." "$packed/"
rm -f "$packed/.contentgen.stamp"
# sha256sum's own lines, in a fixed order, so that the same content packs the same manifest.
manifest=$(mktemp)
(cd "$packed" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum) > "$manifest"
mv "$manifest" "$packed/manifest.txt"
chmod 644 "$packed/manifest.txt"
echo "packed $(wc -l < "$packed/manifest.txt") files into $packed"
