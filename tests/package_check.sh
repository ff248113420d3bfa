#!/usr/bin/env bash
# Builds the Debian package of the build tree into a temporary folder and checks
# its control fields and its contents, unpacked, like the installed tree.
# Usage: package_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

source "$(dirname "$0")/install_check.sh"

build=$1
src=$2
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool file file
need_tool dpkg-shlibdeps dpkg-dev

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# -B keeps the staging folder and the package out of the build tree.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
}
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "FAIL: cpack made no single .deb: ${debs[*]}" >&2
    exit 1
}
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb")
for entry in ./usr/bin/quellar ./usr/bin/quellar-data ./usr/share/quellar/verbs.txt \
    ./usr/share/applications/quellar.desktop; do
    grep -qE " $entry\$" <<<"$listing" || fail "the package does not hold ${entry#./}"
done
if grep -qE ' \./usr/local/' <<<"$listing"; then
    fail "the package installs below usr/local"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quellar ] || fail "the package is not named quellar"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "the package version is not 1.0"
grep -qE '<[^>]+@[^>]+>' <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "the Maintainer field has no address"
grep -q libqt6widgets6 <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on Qt 6 Widgets"

# Unpacked, the tree must be what an install into /usr gives.
dpkg-deb -x "$deb" "$tmp/root"
check_tree "$tmp/root/usr" /usr "$src"

if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES problem(s) in the package" >&2
    exit 1
fi
echo "package $(basename "$deb"): all checks pass"
