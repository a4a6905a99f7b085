#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Starts the program on X servers of several sizes and scale factors and reads from the server
# where its main window landed: inside the screen, or with its top left at the screen's where
# the screen is too small for it. The expected places are worked out by hand below from the
# window's definition: 490 x 608 pixels at (257, 99), each multiplied by the scale factor.
# One run also asks for Wayland, which this machine lacks, and must still get its window.
set -euo pipefail
program=$1

# Inside one X server: starts the program, waits for its window, prints "W H X Y" and ends it.
if [ "${2:-}" = --inside ]; then
  QT_SCALE_FACTOR=$3 QT_QPA_PLATFORM=$4 XDG_RUNTIME_DIR=$(mktemp -d) "$program" 2>"$5" &
  pid=$!
  geometry=
  for _ in $(seq 100); do
    line=$(xwininfo -root -tree 2>/dev/null | grep '簡単なロタミナとシミュレーション' || true)
    if [ -n "$line" ]; then
      geometry=$(sed -E 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/' <<<"$line")
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$geometry"
  exit 0
fi

failures=0
# screen | scale factor | platform | expected width height x y of the client area, in pixels
while IFS='|' read -r screen scale platform expected; do
  # A server that fails to start, or one still going away when the next takes its number on a
  # loaded machine, gives no window at all (the program cannot connect, or loses its server and
  # aborts); that is tried again, a wrong place is not.
  got=
  errors=$(mktemp)
  for _ in 1 2 3; do
    got=$(xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" bash "$0" "$program" --inside \
          "$scale" "$platform" "$errors" 2>/dev/null) || true
    [[ ! $got =~ ^-?[0-9]+\ -?[0-9]+\ -?[0-9]+\ -?[0-9]+$ ]] || break
  done
  if [ "$got" = "$expected" ]; then
    echo "ok: $screen at scale $scale ($platform): $got"
  else
    echo "FAIL: $screen at scale $scale ($platform): window at '$got', expected '$expected'"
    sed 's/^/  program: /' "$errors"
    failures=$((failures + 1))
  fi
  rm -f "$errors"
done <<'CASES'
1280x1024|1|xcb|490 608 257 99
1920x1200|2|xcb|980 1216 514 0
1280x1024|2|xcb|980 1216 300 0
800x600|1|xcb|490 608 257 0
640x480|1|xcb|490 608 150 0
1024x768|3|xcb|1470 1824 0 0
1280x1024|1|wayland|490 608 257 99
CASES
[ "$failures" -eq 0 ]
