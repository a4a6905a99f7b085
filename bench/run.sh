#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Builds the release configuration and runs every benchmark, under a private Xvfb and with the
# offscreen platform. Run from the repository root: bash bench/run.sh
# BENCH_RUNS sets the start-up runs per program (default 30).
set -euo pipefail

cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release
bin=$PWD/build/release/bin
runs=${BENCH_RUNS:-30}

# A display nobody uses, from :97 up.
display=97
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb :$display did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "Xvfb :$display did not come up" >&2; exit 1; }

xvfb=(env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb)
offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen)

# The benchmarks run in the bin folder, beside the cue files. Qt's chatter (no audio device and
# the like) is kept back unless the benchmark fails.
cd "$bin"
log=$(mktemp)
trap 'rm -f "$log"; kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
quiet() {
    if ! "$@" 2>"$log"; then
        echo "FAILED: $*" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}

echo
echo "== Benchmarks ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, Xvfb :$display) =="
echo
"$bin/bench_launch" -n "$runs" -C "$bin" -e "DISPLAY=:$display" -e QT_QPA_PLATFORM=xcb \
    -t "Start-up to first paint, Xvfb" "$bin/bench_startup_form1" "$bin/bench_startup_floor"
echo
env -u DISPLAY "$bin/bench_launch" -n "$runs" -C "$bin" -e QT_QPA_PLATFORM=offscreen \
    -t "Start-up to first paint, offscreen" "$bin/bench_startup_form1" "$bin/bench_startup_floor"
echo
quiet "${xvfb[@]}" "$bin/bench_tick"
echo
quiet "${xvfb[@]}" "$bin/bench_memory" help
echo
quiet "${offscreen[@]}" "$bin/bench_memory" help
echo
quiet "${xvfb[@]}" "$bin/bench_memory" roll
echo
quiet "${offscreen[@]}" "$bin/bench_memory" roll
echo
quiet "$bin/bench_theory"
echo
quiet "${offscreen[@]}" "$bin/bench_theory_window_stall"
echo
quiet "$bin/bench_interval_coverage"
echo
# A fresh seed each run; the soak prints it, and `bench_soak SEED` repeats a run.
quiet "${offscreen[@]}" "$bin/bench_soak"
