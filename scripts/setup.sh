#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages the program, its tests and its benchmarks need.
# Does nothing when they are all present, so it is cheap to run before every build.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl1-mesa-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-ipafont-gothic fontconfig
  qt6-translations-l10n
  xvfb xauth
  reuse appstream desktop-file-utils
  # the browser edition: its compiler, the font subset it embeds, and browsers to test it in
  emscripten node-acorn python3-fonttools python3-brotli fonts-noto-cjk
  chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
