#!/usr/bin/env bash
# Installs what is missing, builds WELLRUN with its tests and runs them all.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wellrun_tests=1
source "$repo/scripts/setup.sh"
cmake --build "$repo/build" -j2
ctest --test-dir "$repo/build" --output-on-failure -j2 --timeout 120
