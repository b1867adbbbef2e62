#!/usr/bin/env bash
# Runs a command that opens windows on its own virtual X server (Xvfb, drawing with Mesa's
# software rasteriser), so window tests and benchmarks run the same on any machine and in parallel.
# Without Xvfb it skips (exit status 77, which CTest reports as skipped) with a message, unless
# PRECINCT_REQUIRE_XVFB is set, as CI sets it: there a missing Xvfb fails the run.
set -euo pipefail

# Listing a test program's tests needs no display.
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done

if ! command -v Xvfb >/dev/null 2>&1; then
  if [ -n "${PRECINCT_REQUIRE_XVFB:-}" ]; then
    echo "Xvfb is not installed, and window tests must run here (scripts/install-deps.sh installs it)." >&2
    exit 1
  fi
  echo "SKIPPED: Xvfb is not installed, so the window tests do not run (scripts/install-deps.sh installs it)." >&2
  exit 77
fi

displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$displayfile"; }
trap cleanup EXIT
for _ in $(seq 1 200); do
  [ -s "$displayfile" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then echo "Xvfb did not start." >&2; exit 1; fi
  sleep 0.05
done
display="$(head -n1 "$displayfile")"
[ -n "$display" ] || { echo "Xvfb did not report its display." >&2; exit 1; }
export DISPLAY=":$display"
# No sound card on a virtual display; SDL's silent driver keeps the audio path running.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Under the sanitizers the leak check stays with the headless suites: at the exit of a window
# program (X client, Mesa and SDL's audio threads still alive) the leak checker's stop-the-world
# tracer now and then crashes ("Tracer caught signal 11") after every test has passed.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
"$@"
