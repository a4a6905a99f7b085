#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages that are missing:
#   setup.sh run    what building and starting the desktop program needs (./run.sh);
#   setup.sh test   that and what the tests, the benchmarks and the browser edition need
#                   (./test.sh); also what it does without an argument.
# Does nothing when they are all present, so it is cheap to run before every build.
set -euo pipefail

# Building and running the desktop program and its companion.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl1-mesa-dev
  libxcb1-dev
  fonts-ipafont-gothic fontconfig
  qt6-translations-l10n
)

# Testing, benchmarking and packaging it, and the browser edition. Add a test's packages here.
test_packages=(
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth x11-utils
  # a window manager that frames the window, for the placement test
  openbox
  # keys typed into a real X server, and its keyboard's auto-repeat set, for the held-key test;
  # xrdb, for a desktop's own scale (Xft.dpi), for the placement test
  libxtst-dev x11-xserver-utils
  reuse appstream desktop-file-utils lintian
  # a sound server of the tests' own, with a sink that plays into nothing
  pulseaudio pulseaudio-utils
  # the browser edition: its compiler, the font subset it embeds, and browsers to test it in
  emscripten node-acorn python3-fonttools python3-brotli fonts-noto-cjk
  chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver poppler-utils
  # the QR code encoder built into the pages, and a QR reader that reads its codes back
  node-qrcode-generator zbar-tools
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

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
