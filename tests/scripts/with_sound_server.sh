#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# Runs a command beside a PulseAudio server of its own, whose one sink plays into nothing, so
# that a test plays its sounds for real on a machine without a sound card or a desktop. The
# server lives in a scratch runtime folder and home and ends with the command.
set -euo pipefail
scratch=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$server" ] || wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home"
unset PULSE_SERVER PULSE_SINK
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --log-target=file:"$scratch/pulseaudio.log" \
  -L module-native-protocol-unix -L "module-null-sink sink_name=cues" &
server=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || { cat "$scratch/pulseaudio.log" >&2; exit 1; }
  sleep 0.1
done
pactl set-default-sink cues
"$@"
