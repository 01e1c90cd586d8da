#!/usr/bin/env bash
# Installs the Debian packages the studio builds and runs with, when any is missing.
# Idempotent: a machine that has them all installs nothing. Needs root or sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  clang lld
  qt6-base-dev libxkbcommon-dev libxkbcommon-x11-dev qt6-multimedia-dev gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools
  qt6-positioning-dev libqt6positioning6-plugins marble-qt-data
  libicu-dev nlohmann-json3-dev libcmark-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-inter fonts-jetbrains-mono fonts-material-design-icons-iconfont fonts-dejavu-core
  fonts-wqy-microhei fonts-noto-color-emoji
  xvfb xauth
  dbus-daemon at-spi2-core libatspi2.0-dev
)
# clang parses the test units in CI (scripts/check-clang-syntax.sh); builds with clang
# (CXX=clang++, for its sanitizers and the libFuzzer programs) need its sanitizer runtimes too.
case "${CXX:-}" in
  *clang*) packages+=(libclang-rt-14-dev) ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
