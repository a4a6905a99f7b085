#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Starts the program on X servers of several sizes, work areas and scales and reads from the
# server where its main window landed. The expected places are worked out by hand below from
# the window's definition, 490 x 608 pixels at (257, 99):
# - at scale s the window is 490 s x 608 s, each rounded, at (257 s, 99 s), rounded;
# - where that does not fit the work area W x H, s becomes min(W / 490, H / 608), rounded down
#   to a thousandth (never below 0.5);
# - from 1 up, the toolkit scales: the window then moves into the work area as the toolkit sees
#   it (W / s x H / s, rounded), in its own unscaled pixels, before these are scaled; where s is
#   no whole number, a pixel less to the right and at the bottom, for the toolkit's rounding.
#   1280 x 1024 at 1.5 gives an area of 853 x 683, so the top goes from 99 to 683 - 1 - 608 =
#   74, and the window is 735 x 912 at (386, 111);
# - below 1 the window is drawn smaller at the toolkit's own size, and the scaled rectangle
#   itself moves into the area: 800 x 600 gives s = 0.986 and 483 x 599 at (253, 98), whose
#   top goes to 600 - 599 = 1. Where Qt scales by itself (Xft.dpi 192 is 2), the same happens
#   in Qt's pixels: 1920 x 1080 is 960 x 540, s = 0.888, 435 x 540 at (228, 0), twice that;
# - a window manager's frame (openbox's: 1 pixel left, right and below, 20 above) is part of
#   what must fit: 800 x 600 leaves 798 x 579, s = 0.952, 466 x 579 at (245, 94), whose frame
#   (244, 74, 468, 600) moves up to 0, so the window to (245, 20).
# Every case must also lie whole on the screen, frame and all, and inside its work area where
# one is given. One run asks for Wayland, which this machine lacks, and must still get its
# window through X11.
set -euo pipefail
program=$1

# Inside one X server: starts the window manager if any, publishes the work area as one with
# panels would, starts the program, waits for its window, prints "W H X Y" of its client area
# and, on a second line, the frame's "left right top bottom", and ends it.
if [ "${2:-}" = --inside ]; then
  manager=$3 work_area=$4 dpi=$5 scale=$6 platform=$7 errors=$8
  shift 8
  manager_pid=
  if [ "$manager" != - ]; then
    "$manager" --sm-disable >/dev/null 2>&1 &
    manager_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  if [ "$work_area" != - ]; then
    xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$work_area"
  fi
  # A desktop set to 150 % or 200 % says so to Qt through Xft.dpi, which Qt scales by itself.
  if [ "$dpi" != - ]; then
    echo "Xft.dpi: $dpi" | xrdb -merge
  fi
  environment=(QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR="$(mktemp -d)")
  [ "$scale" = - ] || environment+=(QT_SCALE_FACTOR="$scale")
  env -u QT_SCALE_FACTOR "${environment[@]}" "$program" "$@" 2>"$errors" &
  pid=$!
  geometry=
  for _ in $(seq 100); do
    # The window shown under that title: a window drawn smaller keeps its own, unmapped.
    for id in $(xwininfo -root -tree 2>/dev/null | grep '簡単なロタミナとシミュレーション' |
                awk '{print $1}'); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        # Its size, then its place on the root (a window manager's frame holds it).
        line=$(xwininfo -root -tree 2>/dev/null | grep "^ *$id ")
        geometry=$(sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/' <<<"$line")
        shown=$id
      fi
    done
    [ -z "$geometry" ] || break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  extents="0 0 0 0"
  if [ -n "$manager_pid" ] && [ -n "$geometry" ]; then
    sleep 0.5
    extents=$(xprop -id "$shown" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -z "$manager_pid" ] || kill "$manager_pid" 2>/dev/null || true
  echo "$geometry"
  echo "$extents"
  exit 0
fi

failures=0
# screen | window manager (- for none) | work area x,y,w,h (- for none) | Xft.dpi (- for none)
#   | QT_SCALE_FACTOR (- for none) | program's arguments | platform
#   | expected width height x y of the client area, in pixels
while IFS='|' read -r screen manager work_area dpi scale arguments platform expected; do
  errors=$(mktemp)
  read -r -a argv <<<"$arguments"
  # -noreset keeps the root window's work area when the client that set it goes away.
  answer=$(xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" bash "$0" "$program" \
           --inside "$manager" "$work_area" "$dpi" "$scale" "$platform" "$errors" "${argv[@]}" \
           2>/dev/null) || true
  got=$(sed -n 1p <<<"$answer")
  read -r left right top bottom <<<"$(sed -n 2p <<<"$answer")" || true
  name="$screen, window manager $manager, work area $work_area, Xft.dpi $dpi,"
  name+=" QT_SCALE_FACTOR $scale, '$arguments' ($platform)"
  on_screen=no
  if [[ $got =~ ^(-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)\ (-?[0-9]+)$ ]]; then
    read -r w h x y <<<"$got"
    IFS=x read -r area_w area_h <<<"$screen"
    area_x=0 area_y=0
    [ "$work_area" = - ] || IFS=, read -r area_x area_y area_w area_h <<<"$work_area"
    # The frame around it, if any, must be on the screen too.
    (( x - ${left:-0} >= area_x && y - ${top:-0} >= area_y &&
       x + w + ${right:-0} <= area_x + area_w && y + h + ${bottom:-0} <= area_y + area_h )) &&
      on_screen=yes
  fi
  if [ "$got" = "$expected" ] && [ $on_screen = yes ]; then
    echo "ok: $name: $got"
  else
    # A run that gave no window is a failure too, with what the program said.
    echo "FAIL: $name: window at '$got' (whole on the screen or work area: $on_screen), expected '$expected'"
    sed 's/^/  program: /' "$errors"
    failures=$((failures + 1))
  fi
  rm -f "$errors"
done <<'CASES'
1280x1024|-|-|-|1||xcb|490 608 257 99
1280x1024|-|-|-|-||xcb|490 608 257 99
1920x1200|-|-|-|2||xcb|967 1200 507 0
1280x1024|-|-|-|2||xcb|825 1024 433 0
1920x1080|-|-|-|2||xcb|870 1080 456 0
800x600|-|-|-|1||xcb|483 599 253 1
640x480|-|-|-|1||xcb|387 480 203 0
1024x768|-|-|-|3||xcb|619 768 325 0
1920x1080|-|-|-|-|--scale 1.5|xcb|735 912 386 149
1280x1024|-|-|-|-|--scale 1.5|xcb|735 912 386 111
1920x1080|-|-|-|3|--scale 1.5|xcb|735 912 386 149
1920x1080|-|-|-|-|--scale 1.7|xcb|833 1034 437 44
1920x1080|-|-|-|-|--scale 4|xcb|870 1080 456 0
800x600|-|-|-|-|--scale 1.7|xcb|483 599 253 1
1024x768|-|0,0,1024,728|-|-|--scale 1.25|xcb|587 728 308 0
1024x768|-|0,0,1024,728|-|1.25||xcb|587 728 308 0
800x600|-|0,0,800,560|-|-||xcb|451 560 237 0
800x600|-|0,32,800,568|-|-||xcb|458 568 240 32
1280x1024|-|-|-|1||wayland|490 608 257 99
1920x1080|-|-|192|-||xcb|870 1080 456 0
1366x768|-|-|144|-||xcb|620 768 324 0
800x600|openbox|-|-|-||xcb|466 579 245 20
1280x1024|openbox|-|-|-||xcb|490 608 257 99
1920x1080|openbox|-|-|2||xcb|851 1057 446 21
CASES
[ "$failures" -eq 0 ]
