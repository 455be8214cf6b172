#!/usr/bin/env bash
# Installs what is missing, builds WELLRUN and starts it in the current directory.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$repo/scripts/setup.sh"
cmake --build "$repo/build" -j2 --target wellrun
exec "$repo/build/wellrun"
