#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what lands there:
# the programs, the data, the desktop entry, the icon and the AppStream data.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR
# tests/package_check.sh sources this file for check_tree.
set -euo pipefail

APP_ID=io.github.quellar.Quellar
FAILURES=0

fail()
{
    echo "FAIL: $*" >&2
    FAILURES=$((FAILURES + 1))
}

need_tool()
{
    command -v "$1" >/dev/null || {
        echo "FAIL: $1 is missing (package $2; scripts/packages.sh installs it)" >&2
        exit 1
    }
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value()
{
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}

# check_tree ROOT PREFIX SOURCE_DIR: ROOT holds the files that the system will
# see under PREFIX (the same folder for a plain install).
check_tree()
{
    local root=$1 prefix=$2 src=$3
    local data=$root/share/quellar

    for prog in quellar quellar-data; do
        [ -x "$root/bin/$prog" ] || fail "bin/$prog is not installed as an executable"
    done
    for f in verbs.txt conj.txt help.txt; do
        cmp -s "$src/data/$f" "$data/$f" || fail "share/quellar/$f differs from data/$f or is missing"
    done
    local ini n_src=0 n_inst
    for ini in "$src"/data/verbs/*.ini; do
        n_src=$((n_src + 1))
        cmp -s "$ini" "$data/verbs/$(basename "$ini")" || fail "model file $(basename "$ini") not installed"
    done
    n_inst=$(find "$data/verbs" -type f | wc -l)
    [ "$n_inst" -eq "$n_src" ] || fail "share/quellar/verbs holds $n_inst files, data/verbs $n_src"

    local desktop=$root/share/applications/quellar.desktop
    if [ ! -f "$desktop" ]; then
        fail "share/applications/quellar.desktop is missing"
    else
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects quellar.desktop"
        local path exec icon
        path=$(desktop_value "$desktop" Path)
        [ "$path" = "$prefix/share/quellar" ] || fail "Path=$path, expected $prefix/share/quellar"
        exec=$(desktop_value "$desktop" Exec)
        local want_exec=$prefix/bin/quellar
        # A path with a blank must be quoted, or Exec= would split it.
        case $want_exec in *" "*) want_exec="\"$want_exec\"" ;; esac
        [ "$exec" = "$want_exec" ] || fail "Exec=$exec, expected $want_exec"
        icon=$(desktop_value "$desktop" Icon)
        local svg=$root/share/icons/hicolor/scalable/apps/$icon.svg
        if [ -z "$icon" ] || [ ! -f "$svg" ]; then
            fail "the icon \"$icon\" of the desktop entry is not installed as $svg"
        else
            local mime
            mime=$(file --brief --mime-type "$svg")
            [ "$mime" = image/svg+xml ] || fail "the icon is $mime, not an SVG image"
        fi
    fi

    local metainfo=$root/share/metainfo/$APP_ID.metainfo.xml
    if [ ! -f "$metainfo" ]; then
        fail "share/metainfo/$APP_ID.metainfo.xml is missing"
    else
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo file"
        grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo id is not $APP_ID"
        grep -q '<launchable type="desktop-id">quellar.desktop</launchable>' "$metainfo" ||
            fail "the metainfo launchable does not name quellar.desktop"
    fi

    # The installed tool accepts the installed data, run where the program runs.
    if [ -x "$root/bin/quellar-data" ] && [ -d "$data" ]; then
        (cd "$data" && "$root/bin/quellar-data" check) || fail "quellar-data check fails in share/quellar"
    fi
}

main()
{
    local build=$1 src=$2
    need_tool desktop-file-validate desktop-file-utils
    need_tool appstreamcli appstream
    need_tool file file
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # A prefix with a blank in it, which the desktop entry must carry through.
    local prefix="$tmp/pre fix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_tree "$prefix" "$prefix" "$src"
    if [ "$FAILURES" -ne 0 ]; then
        echo "$FAILURES problem(s) in the installed tree" >&2
        exit 1
    fi
    echo "installed tree in $prefix: all checks pass"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
fi
