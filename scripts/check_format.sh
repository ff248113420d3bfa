#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what Debian's clang-format makes
# of it with the repository's .clang-format; names every such file.
# Usage: scripts/check_format.sh   (clang-format -i FILE fixes one)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${QUELLAR_FORMAT_PACKAGES[@]}"

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || {
    echo "check_format.sh: no C++ sources tracked here" >&2
    exit 1
}
bad=()
for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}" >&2
    echo "${#bad[@]} of ${#files[@]} C++ sources differ from $(clang-format --version | head -1)" >&2
    exit 1
fi
echo "all ${#files[@]} C++ sources are formatted ($(clang-format --version | head -1))"
