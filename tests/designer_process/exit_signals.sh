#!/usr/bin/env bash
# Runs the real designer in a private temporary folder and home and checks:
#  - at start-up it removes the working folder of a designer that ended
#    without cleaning up (marker and a stale lock), and spares one whose
#    designer still runs and every folder that is not the designer's own
#    (no marker or no lock file), whatever its name;
#  - it keeps its own working folder locked while it runs;
#  - SIGTERM and SIGHUP end it as Exit does: the working folder is removed,
#    the process ends by the signal, and no recovery copy is made when there
#    was nothing to keep;
#  - a signal while the recovery question is open ends it at once and the
#    copy stays for the next start;
#  - an edit typed into the window (under Xvfb) is kept in a recovery copy
#    once it settles, so after kill -9 the next start offers it.
#   exit_signals.sh PATH-OF-quorvane
set -euo pipefail
designer="$1"
tmp="$(mktemp -d)"
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export TMPDIR="$tmp/t" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$TMPDIR" "$XDG_CONFIG_HOME/Halvik"
# No template chooser at start-up: this run is about the process.
printf '[Settings]\nShowTemplates=False\n' >"$XDG_CONFIG_HOME/Halvik/Quorvane.ini"
recovery="$XDG_DATA_HOME/Halvik/Quorvane/recovery"
marker=".quorvane-working-folder"

# A lock file as QLockFile writes it: the owner's process number, program
# name and host.
lock_file() {  # FOLDER PID PROGRAM
  mkdir -p "$1"
  printf '%s\n%s\n%s\n' "$2" "$3" "$(hostname)" >"$1/.lock"
  touch "$1/$marker" "$1/Tmp.prj"
}
# Working folders of two earlier designers: one ended (its process is gone),
# one still running (this script stands in for it).
lock_file "$TMPDIR/qvxENDED1" 4194304 quorvane
lock_file "$TMPDIR/qvxALIVE1" $$ "$(basename "$(readlink /proc/$$/exe)")"
# The user's own folders with names like working folders: never touched.
mkdir -p "$TMPDIR/qvxbackup/sub" "$TMPDIR/qvxBackup"
touch "$TMPDIR/qvxbackup/sub/keep.txt"
printf '1\nquorvane\nnowhere\n' >"$TMPDIR/qvxBackup/.lock"

# Waits (bounded) until the designer has made its own working folder; prints it.
own_folder() {
  for _ in $(seq 600); do
    for d in "$TMPDIR"/qvx*; do
      case "$d" in */qvxENDED1|*/qvxALIVE1|*/qvxbackup|*/qvxBackup|"$1") continue ;; esac
      [ -f "$d/.lock" ] && [ -f "$d/$marker" ] && [ -f "$d/Tmp.prj" ] && { echo "$d"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Whether a process holds a lock (flock) on FILE. Read from /proc/locks: a
# probe that took the lock itself could meet a starting designer trying to
# take it, and that designer would pass the copy by as another one's.
held() {
  local inode
  inode="$(stat -c %i "$1" 2>/dev/null)" || return 1
  grep -qE "FLOCK +ADVISORY +WRITE +[0-9]+ +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks
}

# Waits (bounded) until process PID has a handler for signal NAME.
caught() {
  local number
  number="$(kill -l "$2")"
  for _ in $(seq 600); do
    local mask
    mask="$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)" || return 1
    [ -n "$mask" ] || return 1
    (( (16#$mask >> (number - 1)) & 1 )) && return 0
    sleep 0.1
  done
  return 1
}

# Starts the designer, waits for its folder and its signal handlers.
launch=("$designer")
start() {
  "${launch[@]}" >"$tmp/out.log" 2>&1 &
  pid=$!
  folder="$(own_folder "${1:-none}")" || { cat "$tmp/out.log" >&2; fail "no working folder appeared"; }
  [ "$(head -n 1 "$folder/.lock")" = "$pid" ] || fail "the running designer does not hold its lock"
  # The signal is sent once the designer handles it (its handlers are set
  # after the main window, and so after the web engine, is up).
  caught "$pid" TERM || { cat "$tmp/out.log" >&2; fail "the designer never handled signals"; }
}

# Sends the signal, checks the end.
signal_and_check() {  # SIGNAL WANT-EXIT-CODE
  kill "-$1" "$pid"
  set +e
  wait "$pid"
  code=$?
  set -e
  pid=""
  [ "$code" -eq "$2" ] || { cat "$tmp/out.log" >&2; fail "exit code $code after SIG$1, want $2"; }
  [ ! -e "$folder" ] || fail "working folder $folder left behind after SIG$1"
}

start
signal_and_check TERM 143
[ ! -e "$TMPDIR/qvxENDED1" ] || fail "the ended designer's working folder was not removed"
[ -f "$TMPDIR/qvxALIVE1/Tmp.prj" ] || fail "the running designer's working folder was removed"
[ -f "$TMPDIR/qvxbackup/sub/keep.txt" ] || fail "a folder without the marker was removed"
[ -f "$TMPDIR/qvxBackup/.lock" ] || fail "a folder without the marker was removed"
[ -z "$(ls -A "$recovery" 2>/dev/null)" ] || fail "a recovery copy without changes: $(ls "$recovery")"

start
signal_and_check HUP 129

# An edit typed into the real window, then kill -9 once it settled.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 5 -screen 0 1280x1024x24 5>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start"
  display=":$(cat "$tmp/display")"
  launch=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$designer")
  start
  launch=("$designer")
  # The designer's visible window, looked up afresh each time: on a loaded
  # machine the window may show before the preview's browser is in it, and
  # is then made again under a new id.
  shown_window() {
    DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" --name 'Quorvane -' 2>/dev/null | tail -n 1
  }
  window=""
  for _ in $(seq 300); do
    window="$(shown_window)" || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the designer's window never appeared"
  # Insert (Add Item) into the structure tree, which has the focus after
  # start-up; pressed again while the window may not yet take keys. The copy
  # follows once the edit has settled for a second.
  for _ in $(seq 10); do
    window="$(shown_window)" || true
    [ -n "$window" ] && DISPLAY="$display" timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
    DISPLAY="$display" xdotool key Insert
    for _ in $(seq 30); do
      ls "$recovery"/*.qvx >/dev/null 2>&1 && break 2
      sleep 0.1
    done
  done
  ls "$recovery"/*.qvx >/dev/null 2>&1 || { cat "$tmp/out.log" >&2; fail "no recovery copy after an edit"; }
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  killed="$folder"
  copy="$(ls "$recovery"/*.qvx | head -n 1)"
  # The new menu has one item; Insert added a second.
  grep -q '^mi2=2,' "$copy" || fail "the recovery copy lacks the edit: $(cat "$copy")"
  [ -d "$killed" ] || fail "kill -9 left no working folder (it cannot have cleaned up)"

  # The next start removes the killed designer's folder and offers the copy:
  # while it asks, it holds the copy's lock.
  "$designer" >"$tmp/out.log" 2>&1 &
  pid=$!
  offered=""
  for _ in $(seq 600); do
    if held "${copy%.qvx}.lock"; then offered=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$offered" ] || { cat "$tmp/out.log" >&2; fail "the recovery copy was not offered after kill -9"; }
  [ ! -e "$killed" ] || fail "the killed designer's working folder was not removed"
  folder="$(own_folder "$killed")"
  caught "$pid" TERM || fail "the designer never handled signals"
  signal_and_check TERM 143
  [ -f "$copy" ] || fail "the recovery copy was lost"
  rm -f "$recovery"/*
else
  echo "Xvfb or xdotool missing: the kill -9 check is skipped (scripts/setup.sh installs them)" >&2
fi

# A recovery copy waiting: the designer asks about it before its window
# shows; a signal then ends it and the copy stays.
mkdir -p "$recovery"
printf '[ver]\r\nver=1.1\r\n' >"$recovery/recovery-20260101-000000-1.qvx"
printf 'file=\n' >"$recovery/recovery-20260101-000000-1.info"
start
signal_and_check TERM 143
[ -f "$recovery/recovery-20260101-000000-1.qvx" ] || fail "the recovery copy was lost"
[ "$(ls "$TMPDIR" | grep -c '^qvx')" -eq 3 ] || fail "working folders left: $(ls "$TMPDIR")"
echo "exit signals checked"
