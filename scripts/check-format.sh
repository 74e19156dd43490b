#!/usr/bin/env bash
# Checks that every tracked C++ source (.cpp, .h) is as the root .clang-format would write it: a
# dry run that changes nothing, stops at the first file that deviates and names it.
#   CLANG_FORMAT  the clang-format program (default: clang-format)
# Exit 0 when every file is formatted, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: $clang_format not found (scripts/setup.sh installs it)" >&2
  exit 1
fi

checked=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue  # deleted in the working tree, not yet in git
  if ! report=$("$clang_format" --style=file --dry-run --Werror "$file" 2>&1); then
    printf '%s\n' "$report" | head -n 20 >&2
    echo "check-format: $file is not formatted; run: $clang_format -i $file" >&2
    exit 1
  fi
  checked=$((checked + 1))
done < <(git ls-files -z -- '*.cpp' '*.h')
echo "check-format: $checked files formatted"
