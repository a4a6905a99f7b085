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

exec 3>"$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$scratch/server.log" &
server_pid=$!
for _ in $(seq 100); do [ -s "$scratch/displayfd" ] && break; sleep 0.1; done
server=$(head -n1 "$scratch/displayfd")
[ -n "$server" ] || { echo "FAIL: no X server"; cat "$scratch/server.log"; exit 1; }

# Relays connections to display $1 from a display of its own, numbered from $2 up, passing on
# the first $3; counts each in $4 and, once it listens, writes its display's number to $5. The
# number is claimed with the X server's own lock file, so that a server starting at the same
# moment (other tests, other users) cannot take it in between.
cat >"$scratch/relay.py" <<'PY'
import os, signal, socket, sys, threading
server, first, passed, counter, ready = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
for number in range(first, 1000):
    lock, path = f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"
    try:
        fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        continue
    os.write(fd, f"{os.getpid():10d}\n".encode())
    os.close(fd)
    try:
        listener.bind(path)
        break
    except OSError:
        os.unlink(lock)
else:
    sys.exit("relay: no free display")
listener.listen(8)
open(counter, "w").close()
with open(ready + ".part", "w") as f:
    f.write(f"{number}\n")
os.rename(ready + ".part", ready)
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
    os.unlink(path)
    os.unlink(lock)
PY

no_display='^[^ ]+: 画面.*に接続できない.* / cannot connect to a display.*$'
failures=0
# program | connections passed on | expected: "window", or "line" (status 1, the one line)
#   | connections the relay must have seen, "passed refused" (a regular expression)
while IFS='|' read -r name passed expected seen; do
  program=$experiment
  [[ $name == parking-theory* ]] && program=$theory
  rm -f "$scratch/relay"
  python3 "$scratch/relay.py" "$server" $((server + 1)) "$passed" "$scratch/count" "$scratch/relay" &
  relay_pid=$!
  for _ in $(seq 50); do [ -s "$scratch/relay" ] && break; sleep 0.1; done
  relay=$(cat "$scratch/relay" 2>/dev/null || true)
  [ -n "$relay" ] || { echo "FAIL: $name: the relay did not start"; failures=$((failures + 1)); continue; }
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
