#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Sets up what is missing, then builds and runs every test headless twice: once with
# warnings as errors, once more under AddressSanitizer and UndefinedBehaviorSanitizer; builds
# the browser edition with Emscripten and tests it under node and in headless Chromium; last,
# checks that every file states its copyright and licence.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

echo "== the browser edition: the model's tests under node, the page in headless Chromium"
if command -v emcc >/dev/null; then
  # The page's screenshot is compared with the desktop window as this tool renders it.
  cmake --build --preset ci --target render_screenshot
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$jobs"
  ctest --preset web -j "$jobs"
else
  echo "emcc is missing although setup ran: the browser edition is not built or tested"
fi

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== the Debian package: built as Debian would, then checked (search paths, sections, lintian)"
cmake --preset package >/dev/null
# Only what the package installs; the tests and benchmarks were built and run above.
cmake --build --preset package -j "$jobs" --target parking_experiment parking_theory \
  parking_sound_output cue_files window_icon theme_icon_files packaging_files
rm -f build/package/parking-experiment_*.deb
cpack --preset package >/dev/null
bash tests/scripts/package_test.sh build/package/parking-experiment_*.deb

echo "== copyright and licence of every file (reuse lint)"
bash scripts/lint_licences.sh
