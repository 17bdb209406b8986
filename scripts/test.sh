#!/usr/bin/env bash
# Set-up, build, then run the whole test suite headless.
#
#   bash scripts/test.sh [CTEST ARGS]              built in ./build
#   bash scripts/test.sh --sanitize [CTEST ARGS]   built with AddressSanitizer and
#                                                  UndefinedBehaviorSanitizer in
#                                                  ./build-sanitize; any report fails
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="$here/build"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$here/build-sanitize"
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  # Optimised a little, with line numbers for the reports: quicker to build.
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTELIO_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "${launcher[@]}" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@"
