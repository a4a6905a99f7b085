#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
# Builds the browser edition and measures it beside a floor page in headless Chromium, its
# cues from press to start, then the companion page.
# Run from the repository root: bash bench/run_web.sh [LOADS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web
/usr/bin/python3 bench/page_bench.py build/web/parking-experiment.html "${1:-15}"
/usr/bin/python3 bench/cue_bench.py build/web/parking-experiment.html
/usr/bin/python3 bench/companion_bench.py build/web/companion.html "${1:-15}"
/usr/bin/python3 bench/site_bench.py build/web/site build/web/parking-experiment.html "${1:-15}"
