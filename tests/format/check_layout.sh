#!/usr/bin/env bash
# Every C++ source git tracks is laid out as .clang-format says: clang-format
# would change nothing. Each difference is reported with its place.
#
# Usage: check_layout.sh <source dir> <clang-format>
set -uo pipefail
source "$(dirname "$0")/../support/shell/core.sh"
source_dir=${1:?source dir}
clang_format=${2:?clang-format}

git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || skip "$source_dir is no git checkout"
cd "$source_dir" || fail "cannot enter $source_dir"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r "$clang_format" --dry-run --Werror \
  || fail "sources not laid out as .clang-format says (above); clang-format -i on them lays them out"
log "passed: $(git ls-files -- '*.cpp' '*.h' | wc -l) sources"
