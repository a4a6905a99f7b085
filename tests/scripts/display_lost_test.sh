#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The parking-experiment authors
#
# SPDX-License-Identifier: MIT

# A display that answers the program's own check before Qt starts and then refuses Qt, as a
# server going away on a loaded machine does. Between the programs and a real X server stands
# a relay that passes on the first N connections and closes every later one at once. The
# program must then print its one line and end with status 1, not abort. With every connection
# passed on the window opens, which shows that the relay itself is sound.
set -euo pipefail
experiment=$1
theory=$2
scratch=$(mktemp -d)
server_pid=
relay_pid=
cleanup() {
  [ -z "$relay_pid" ] || kill "$relay_pid" 2>/dev/null || true
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number with neither a server nor a lock.
free_display() {
  local n
  for n in $(seq "$1" 999); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
  done
  return 1
}

exec 3>"$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$scratch/server.log" &
server_pid=$!
for _ in $(seq 100); do [ -s "$scratch/displayfd" ] && break; sleep 0.1; done
server=$(head -n1 "$scratch/displayfd")
[ -n "$server" ] || { echo "FAIL: no X server"; cat "$scratch/server.log"; exit 1; }

# Relays connections to display $1 from display $2, passing on the first $3; counts each in $4.
cat >"$scratch/relay.py" <<'PY'
import os, socket, sys, threading
server, relay, passed, counter = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(f"/tmp/.X11-unix/X{relay}")
listener.listen(8)
open(counter, "w").close()
def pump(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
accepted = 0
try:
    while True:
        client, _ = listener.accept()
        accepted += 1
        with open(counter, "a") as f:
            f.write("passed\n" if accepted <= passed else "refused\n")
        if accepted > passed:
            client.close()
            continue
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        upstream.connect(f"/tmp/.X11-unix/X{server}")
        for a, b in ((client, upstream), (upstream, client)):
            threading.Thread(target=pump, args=(a, b), daemon=True).start()
finally:
    os.unlink(f"/tmp/.X11-unix/X{relay}")
PY

no_display='^[^ ]+: 画面.*に接続できない.* / cannot connect to a display.*$'
failures=0
# program | connections passed on | expected: "window", or "line" (status 1, the one line)
#   | connections the relay must have seen, "passed refused" (a regular expression)
while IFS='|' read -r name passed expected seen; do
  program=$experiment
  [[ $name == parking-theory* ]] && program=$theory
  relay=$(free_display $((server + 1)))
  python3 "$scratch/relay.py" "$server" "$relay" "$passed" "$scratch/count" &
  relay_pid=$!
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$relay" ] && break; sleep 0.1; done
  status=0
  DISPLAY=:$relay QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch timeout 20 "$program" \
    >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  got=
  if [ "$expected" = window ]; then
    for _ in $(seq 100); do
      if DISPLAY=:$server xwininfo -root -tree 2>/dev/null | grep -q '"parking-\(experiment\|theory\)"'; then
        got=window
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  else
    wait "$pid" || status=$?
    lines=$(wc -l <"$scratch/err")
    if [ "$status" = 1 ] && [ "$lines" = 1 ] && grep -Eq "$no_display" "$scratch/err" &&
       [ ! -s "$scratch/out" ]; then
      got=line
    else
      got="status $status, $lines lines"
    fi
  fi
  counted="$(grep -c '^passed' "$scratch/count" || true) $(grep -c '^refused' "$scratch/count" || true)"
  kill "$relay_pid" 2>/dev/null || true
  wait "$relay_pid" 2>/dev/null || true
  relay_pid=
  if [ "$got" = "$expected" ] && [[ $counted =~ ^$seen$ ]]; then
    echo "ok: $name: $got, connections $counted"
  else
    echo "FAIL: $name: got '$got', connections passed and refused '$counted';" \
         "expected '$expected', '$seen'"
    sed 's/^/  program: /' "$scratch/err"
    failures=$((failures + 1))
  fi
done <<'CASES'
parking-experiment, every connection passed on|1000|window|[2-9] 0
parking-experiment, Qt refused after the check|1|line|1 1
parking-theory, Qt refused|0|line|0 1
CASES
[ "$failures" -eq 0 ]
