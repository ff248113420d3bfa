#!/usr/bin/env bash
# Builds the Debian package of the build tree into a temporary folder and checks
# its control fields, what lintian says of it (hardening included), and its
# contents, unpacked, like the installed tree; and the source package, which
# must hold the sources only.
# Usage: package_check.sh BUILD_DIR SOURCE_DIR VERSION RELEASE_MONTH RELEASE_DATE APP_ID hardened|unhardened
# (a build with the sanitizers or -DQUELLAR_HARDENING=OFF is unhardened: its
# package is not checked for hardening)
set -euo pipefail

source "$(dirname "$0")/install_check.sh"

build=$1
src=$2
version=$3
month=$4
day=$5
APP_ID=$6
hardening=$7
need_common_tools
need_tool dpkg-shlibdeps dpkg-dev
need_tool lintian lintian
need_tool nm binutils
need_tool readelf binutils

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
for entry in ./usr/bin/quellar ./usr/bin/quellar-data ./usr/lib/quellar/quellar ./usr/share/quellar/verbs.txt \
    ./usr/share/applications/$APP_ID.desktop ./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
    ./usr/share/metainfo/$APP_ID.metainfo.xml ./usr/share/man/man1/quellar.1.gz \
    ./usr/share/man/man1/quellar-data.1.gz ./usr/share/doc/quellar/copyright ./usr/share/doc/quellar/changelog.gz; do
    grep -qE " $entry\$" <<<"$listing" || fail "the package does not hold ${entry#./}"
done
if grep -qE ' \./usr/local/' <<<"$listing"; then
    fail "the package installs below usr/local"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quellar ] || fail "the package is not named quellar"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
grep -qE '<[^>]+@[^>]+>' <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "the Maintainer field has no address"
grep -q libqt6widgets6 <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on Qt 6 Widgets"
grep -q fonts-liberation2 <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on the font its windows are laid out for"
# Every file the package puts down is in its file list, and no maintainer
# script makes more: apt-get remove leaves nothing behind.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the package's control part holds more than control and md5sums: $control"
too_long=$(dpkg-deb -f "$deb" Description | awk 'length($0) > 80')
[ -z "$too_long" ] || fail "description lines over 80 characters: $too_long"

# lintian: no error and no warning, and none of its hardening tags, which are
# only informational (the informational tags are printed).
lintian_log=$tmp/lintian.log
lintian_rc=0
lintian --display-info --show-overrides --fail-on error,warning "$deb" >"$lintian_log" 2>&1 || lintian_rc=$?
cat "$lintian_log"
if [ "$lintian_rc" -ne 0 ] || grep -qE '^[EW]: ' "$lintian_log"; then
    fail "lintian reports errors or warnings (status $lintian_rc)"
fi
# The one override (packaging/lintian-overrides) holds for the program only.
overridden=$(sed -n 's/^O: //p' "$lintian_log")
[ "$overridden" = "quellar: hardening-no-fortify-functions [usr/lib/quellar/quellar]" ] ||
    fail "lintian overrides more or other than the program's fortify tag: $overridden"
dpkg-deb -x "$deb" "$tmp/root"
if [ "$hardening" = hardened ]; then
    if grep -qE '^[EWIXP]: [^ ]+: hardening-' "$lintian_log"; then
        fail "lintian finds the programs built without Debian's hardening: $(grep -oE 'hardening-[a-z-]+' "$lintian_log" | sort -u | tr '\n' ' ')"
    fi
    # The override rests on this: fortify reached the build.
    nm -D --undefined-only "$tmp/root/usr/bin/quellar-data" | grep -qE ' __[a-z_]+_chk(@|$)' ||
        fail "quellar-data calls no fortified libc function: it was built without _FORTIFY_SOURCE"
else
    echo "the build is without hardening (sanitizers or -DQUELLAR_HARDENING=OFF): not checked"
fi

# No compiler notes in the programs (lintian's binary-has-unneeded-section).
for program in usr/bin/quellar-data usr/lib/quellar/quellar; do
    if readelf -S "$tmp/root/$program" | grep -q '\.comment'; then
        fail "$program has a .comment section"
    fi
done

# The source package: every tracked file, and nothing Git ignores (build
# trees, fuzzing corpora and crashes), nor Git's own data.
cpack --config "$build/CPackSourceConfig.cmake" -B "$tmp/source" >"$tmp/cpack-source.log" 2>&1 || {
    cat "$tmp/cpack-source.log" >&2
    fail "cpack --config CPackSourceConfig.cmake failed"
}
sources=("$tmp"/source/*.tar.gz)
if [ ${#sources[@]} -eq 1 ] && [ -f "${sources[0]}" ]; then
    packed=$(tar -tzf "${sources[0]}" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
    grep -qx CMakeLists.txt <<<"$packed" || fail "the source package holds no CMakeLists.txt"
    if grep -qE '^(build|build-[^/]*)/|(^|/)\.git(/|$)' <<<"$packed"; then
        fail "the source package holds a build tree or Git data: $(grep -E '^(build|build-[^/]*)/|(^|/)\.git(/|$)' <<<"$packed" | head -3 | tr '\n' ' ')"
    fi
    if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        ignored=$(git -C "$src" check-ignore --no-index --stdin <<<"$packed" || true)
        [ -z "$ignored" ] || fail "the source package holds files Git ignores: $(head -3 <<<"$ignored" | tr '\n' ' ')"
        missing=$(cd "$src" && git ls-files | while read -r f; do [ -e "$f" ] && echo "$f"; done | sort | comm -23 - <(echo "$packed"))
        [ -z "$missing" ] || fail "the source package lacks tracked files: $(head -3 <<<"$missing" | tr '\n' ' ')"
    fi
else
    fail "cpack made no single source archive: ${sources[*]}"
fi

# Unpacked, the tree must be what an install into /usr gives.
# The files that name installed paths are those the build wrote for /usr.
written=$build/installed/package
[ "$(configured_prefix "$build")" != /usr ] || written=$build/installed/prefix
check_written "$tmp/root/usr" "$written"
check_tree "$tmp/root/usr" /usr "$src" "$version" "$month" "$day"

if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES problem(s) in the package" >&2
    exit 1
fi
echo "package $(basename "$deb"): all checks pass"
