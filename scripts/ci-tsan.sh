#!/usr/bin/env bash
# Builds Quelmora with ThreadSanitizer (g++, RelWithDebInfo, QUELMORA_TSAN) in build-tsan/ (or the
# folder given as the first argument) and runs the data, render, command-line and loader thread
# tests and the threaded paths of the benchmarks (a load and redraws of a million points,
# briefly), failing on the first report. Qt's libraries are not built with the sanitizer: what their own code does
# with memory is left out (ignore_noninstrumented_modules), and tests/tsan.supp names the few
# reports of Qt's internals that still come through; ours are never suppressed. JOBS (default:
# the number of cores, at most 8) sets the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-tsan}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8

source scripts/timed.sh
step() { timed ci-tsan "$@"; }

step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER=g++ -DQUELMORA_TSAN=ON >/dev/null
step build cmake --build "$build" -j "$jobs" --target \
    quelmora_data_tests quelmora_render_tests quelmora_cli_tests quelmora_loader_thread_tests \
    quelmora_bench

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$PWD/tests/tsan.supp:print_suppressions=0"
step data-tests "$build/tests/data/quelmora_data_tests"
step render-tests "$build/tests/render/quelmora_render_tests"
step loader-thread-tests "$build/tests/ui/quelmora_loader_thread_tests"
# QProcess starts a child with vfork on the parent's own stack, which ThreadSanitizer takes for
# the parent's main thread: the cases that start a process (the program, or a shell that reads a
# copied command line back) go to the other stages.
step cli-tests "$build/tests/cli/quelmora_cli_tests" \
    --gtest_filter='-*Program*:ShellQuoted*:ViewCommandLine*'
step benchmarks "$build/bench/quelmora_bench" \
    --benchmark_filter='^BM_(Load|Redraw|RedrawScale2|DragMove)/1000000$' --benchmark_min_time=0.01
