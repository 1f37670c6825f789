#!/usr/bin/env bash
# Runs the real designer in a private temporary folder and home and checks:
#  - at start-up it removes the working folder of a designer that ended
#    without cleaning up, and spares one whose lock is held;
#  - it keeps its own working folder locked while it runs;
#  - SIGTERM and SIGHUP end it as Exit does: the working folder is removed,
#    the process ends by the signal, and no recovery copy is made when there
#    was nothing to keep;
#  - a signal while the recovery question is open ends it at once and the
#    copy stays for the next start.
#   exit_signals.sh PATH-OF-quorvane
set -euo pipefail
designer="$1"
tmp="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export TMPDIR="$tmp/t" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
mkdir -p "$TMPDIR" "$XDG_CONFIG_HOME/Halvik"
# No template chooser at start-up: this run is about the process.
printf '[Settings]\nShowTemplates=False\n' >"$XDG_CONFIG_HOME/Halvik/Quorvane.ini"
recovery="$XDG_DATA_HOME/Halvik/Quorvane/recovery"

# Working folders of two earlier designers: one ended (its lock is free), one
# still running (a process holds its lock).
mkdir -p "$TMPDIR/qvxENDED1" "$TMPDIR/qvxALIVE1"
touch "$TMPDIR/qvxENDED1/.lock" "$TMPDIR/qvxENDED1/Tmp.prj" "$TMPDIR/qvxALIVE1/.lock" "$TMPDIR/qvxALIVE1/Tmp.prj"
# This script holds that lock itself, on descriptor 9, until it ends.
exec 9<"$TMPDIR/qvxALIVE1/.lock"
flock -n 9 || fail "cannot lock the running designer's folder"

# Waits (bounded) until the designer has made its own working folder; prints it.
own_folder() {
  for _ in $(seq 600); do
    for d in "$TMPDIR"/qvx*; do
      case "$d" in */qvxENDED1|*/qvxALIVE1) continue ;; esac
      [ -f "$d/.lock" ] && [ -f "$d/Tmp.prj" ] && { echo "$d"; return 0; }
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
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

# Starts the designer, waits for its folder, sends the signal, checks the end.
run_and_signal() {  # SIGNAL WANT-EXIT-CODE
  "$designer" >"$tmp/out.log" 2>&1 &
  pid=$!
  folder="$(own_folder)" || { cat "$tmp/out.log" >&2; fail "no working folder appeared"; }
  flock -n "$folder/.lock" true && fail "the running designer does not hold its lock"
  # The signal is sent once the designer handles it (its handlers are set
  # after the main window, and so after the web engine, is up).
  caught "$pid" "$1" || { cat "$tmp/out.log" >&2; fail "the designer never handled SIG$1"; }
  kill "-$1" "$pid"
  set +e
  wait "$pid"
  code=$?
  set -e
  pid=""
  [ "$code" -eq "$2" ] || { cat "$tmp/out.log" >&2; fail "exit code $code after SIG$1, want $2"; }
  [ ! -e "$folder" ] || fail "working folder $folder left behind after SIG$1"
}

run_and_signal TERM 143
[ ! -e "$TMPDIR/qvxENDED1" ] || fail "the ended designer's working folder was not removed"
[ -f "$TMPDIR/qvxALIVE1/Tmp.prj" ] || fail "the running designer's working folder was removed"
[ -z "$(ls -A "$recovery" 2>/dev/null)" ] || fail "a recovery copy without changes: $(ls "$recovery")"

run_and_signal HUP 129

# A recovery copy waiting: the designer asks about it before its window
# shows; a signal then ends it and the copy stays.
mkdir -p "$recovery"
printf '[ver]\r\nver=1.1\r\n' >"$recovery/recovery-20260101-000000-1.qvx"
printf 'file=\n' >"$recovery/recovery-20260101-000000-1.info"
run_and_signal TERM 143
[ -f "$recovery/recovery-20260101-000000-1.qvx" ] || fail "the recovery copy was lost"
[ "$(ls "$TMPDIR" | grep -c '^qvx')" -eq 1 ] || fail "working folders left: $(ls "$TMPDIR")"
echo "exit signals checked"
