#!/usr/bin/env bash
# The Windows tests' fixture: Wine's server and its helper processes up from
# before the first test program to after the last. The server ends a few
# seconds after the last Windows program in its prefix, so without it every
# test program that starts alone starts Wine cold (the host test, one run of
# the host for each of its cases, took more than a minute so), and one that
# starts just as the server goes fails before it runs.
#   KeepWineUp.sh start WINE FOLDER  (the set-up test)
#   KeepWineUp.sh stop FOLDER        (the clean-up test)
#   KeepWineUp.sh keep WINE PID [FILE]  (what start leaves running)
# start brings the prefix (WINEPREFIX, else Wine's default) up to date, its
# output to a file, so that the server and the helpers it starts hold no
# test's output pipe open; then it leaves running, in a session of its own
# with no stream of ctest's, the keeper of one Windows program, a command
# prompt waiting on its input. Both tests are run by the same ctest, whose
# process id names the file in FOLDER that keeps the keeper's. keep runs the
# command prompt until process PID has ended (checked every second) or keep
# gets SIGTERM, as stop sends it; then it ends its input, waits for it to
# end, and removes FILE.
set -euo pipefail
run=$PPID
case ${1-}:$# in
  start:3) wine=$2 file=$3/wine-keeper.$run.pid ;;
  stop:2) file=$2/wine-keeper.$run.pid ;;
  keep:3 | keep:4) wine=$2 run=$3 file=${4-} ;;
  *) echo "usage: tests/windows/KeepWineUp.sh start WINE FOLDER | stop FOLDER | keep WINE PID [FILE]" >&2; exit 2 ;;
esac

# gone PID: the process has ended (a zombie too: no one may reap it soon).
gone() {
  local state
  state=$(ps -o stat= -p "$1") || return 0
  [[ $state == Z* ]]
}

case $1 in
start)
  # A server that is ending as wineboot starts (a Windows program ended just
  # before) refuses it: once more, after the server has gone.
  log=${file%.pid}.log
  if ! "$wine" wineboot --init >"$log" 2>&1 && ! { sleep 5 && "$wine" wineboot --init >"$log" 2>&1; }; then
    cat "$log" >&2
    exit 1
  fi
  rm "$log"
  setsid "$BASH" "$0" keep "$wine" "$run" "$file" </dev/null >/dev/null 2>&1 &
  echo $! >"$file"
  ;;
keep)
  exec 3> >(exec "$wine" cmd >/dev/null 2>&1)
  program=$! tick=
  finish() {
    [ -z "$tick" ] || kill "$tick" 2>/dev/null || true
    exec 3>&-  # the command prompt reads the end of its input and ends
    wait "$program" || true
    [ -z "$file" ] || rm -f "$file"
    exit 0
  }
  trap finish TERM
  while kill -0 "$run" 2>/dev/null && ! gone "$program"; do
    sleep 1 & tick=$!
    wait "$tick" || true
  done
  finish
  ;;
stop)
  [ -f "$file" ] || exit 0  # the set-up failed before it started one
  keeper=$(cat "$file")
  kill "$keeper" 2>/dev/null || true
  for _ in $(seq 100); do
    gone "$keeper" && exit 0
    sleep 0.1
  done
  kill -KILL "$keeper" 2>/dev/null || true
  echo "KeepWineUp.sh: the waiting Windows program did not end within 10 s" >&2
  exit 1
  ;;
esac
