#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Does nothing when all are present.
set -euo pipefail

packages=(
  cmake g++ clang libclang-rt-dev make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfribidi-dev
  # The JNI headers and the JVM that the tests of the JNI bridge start (tests/jni/).
  default-jdk-headless
  # The texts' fonts: DejaVu when nothing else is there, Comic Neue for the game's display font,
  # Noto for the scripts of the other languages (Arabic, Devanagari, Cyrillic, CJK and Hangul).
  fonts-dejavu-core fonts-comic-neue fonts-noto-core fonts-noto-cjk
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
