#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds the program and starts it from the folder that holds its
# two cue files.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target parking_experiment
cd build/release/bin
exec ./parking-experiment
