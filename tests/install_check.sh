#!/usr/bin/env bash
# Installs the build tree, staged for the prefix it was configured for and
# into a temporary prefix of its own, and checks what lands there: the programs
# and their launcher, the data, the desktop entry, the icon, the AppStream data,
# the manual pages, the licence and the changelog.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR VERSION RELEASE_MONTH RELEASE_DATE APP_ID
# tests/package_check.sh sources this file for check_tree and check_written.
set -euo pipefail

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

# A path as the manual pages write it: roff's minus sign is \-.
roff_path()
{
    sed 's/-/\\-/g' <<<"$1"
}

# launch_cwd ROOT DIR: the working directory that the program gets when
# bin/quellar is started in DIR (empty when it does not start). The program
# is ended as soon as it runs.
launch_cwd()
{
    local root=$1 dir=$2 program pid cwd=""
    program=$(realpath "$root/lib/quellar/quellar")
    (cd "$dir" && QT_QPA_PLATFORM=offscreen exec "$root/bin/quellar" >/dev/null 2>&1) &
    pid=$!
    # The launcher replaces itself with the program; wait for that (at most 20 s).
    for _ in $(seq 200); do
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; then
            cwd=$(readlink "/proc/$pid/cwd")
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$cwd"
}

# check_tree ROOT PREFIX SOURCE_DIR VERSION RELEASE_MONTH RELEASE_DATE: ROOT
# holds the files that the system will see under PREFIX (the same folder for a
# plain install).
check_tree()
{
    local root=$1 prefix=$2 src=$3 version=$4 month=$5 day=$6
    local data=$root/share/quellar

    [ -x "$root/bin/quellar-data" ] || fail "bin/quellar-data is not installed as an executable"
    [ -x "$root/lib/quellar/quellar" ] && LC_ALL=C file --brief "$root/lib/quellar/quellar" | grep -q '^ELF' ||
        fail "lib/quellar/quellar is not installed as a program"
    local launcher=$root/bin/quellar
    if [ ! -x "$launcher" ]; then
        fail "bin/quellar is not installed as an executable"
    else
        grep -qF "cd '$prefix/share/quellar'" "$launcher" || fail "bin/quellar does not change to $prefix/share/quellar"
        grep -qF "exec '$prefix/lib/quellar/quellar' \"\$@\"" "$launcher" ||
            fail "bin/quellar does not start $prefix/lib/quellar/quellar with its arguments"
        sh -n "$launcher" || fail "bin/quellar is no valid sh script"
    fi
    if [ "$root" = "$prefix" ] && [ -x "$launcher" ]; then
        # Started from a terminal elsewhere, it runs on the installed data; in a
        # folder with a verb list of its own, on that one.
        local away own got
        away=$(mktemp -d)
        own=$(mktemp -d)
        cp "$src/data/verbs.txt" "$own/verbs.txt"
        got=$(launch_cwd "$root" "$away")
        [ "$got" = "$(realpath "$data")" ] || fail "bin/quellar started in $away runs in \"$got\", not in $data"
        got=$(launch_cwd "$root" "$own")
        [ "$got" = "$(realpath "$own")" ] || fail "bin/quellar started in $own runs in \"$got\", not there"
        rm -rf "$away" "$own"
    fi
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

    # The desktop entry, the icon and the AppStream data share one id.
    local desktop=$root/share/applications/$APP_ID.desktop
    if [ ! -f "$desktop" ]; then
        fail "share/applications/$APP_ID.desktop is missing"
    else
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $APP_ID.desktop"
        local path exec icon
        path=$(desktop_value "$desktop" Path)
        [ "$path" = "$prefix/share/quellar" ] || fail "Path=$path, expected $prefix/share/quellar"
        exec=$(desktop_value "$desktop" Exec)
        local want_exec=$prefix/bin/quellar
        # A path with a blank must be quoted, or Exec= would split it.
        case $want_exec in *" "*) want_exec="\"$want_exec\"" ;; esac
        [ "$exec" = "$want_exec" ] || fail "Exec=$exec, expected $want_exec"
        local wm_class
        wm_class=$(desktop_value "$desktop" StartupWMClass)
        [ "$wm_class" = quellar ] || fail "StartupWMClass=$wm_class, expected quellar, the window's class"
        icon=$(desktop_value "$desktop" Icon)
        [ "$icon" = "$APP_ID" ] || fail "Icon=$icon, expected $APP_ID"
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
        grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
            fail "the metainfo launchable does not name $APP_ID.desktop"
        grep -q "<release version=\"$version\" date=\"$day\"/>" "$metainfo" ||
            fail "the metainfo names no release $version of $day"
    fi

    # The manual pages: compressed as Debian has them, for this release, naming
    # the installed data, and without a complaint from man.
    local page gz
    for page in quellar quellar-data; do
        gz=$root/share/man/man1/$page.1.gz
        if [ ! -f "$gz" ]; then
            fail "share/man/man1/$page.1.gz is missing"
            continue
        fi
        gzip_without_name_and_time "$gz" || fail "$page.1.gz holds a file name or a time stamp"
        zcat "$gz" | head -1 | grep -qF "\"$month\" \"quellar $version\"" ||
            fail "$page(1) is not the page of quellar $version, $month"
        zcat "$gz" | grep -qF "\"$(roff_path "$prefix/share/quellar")\"" ||
            fail "$page(1) does not name the data folder $prefix/share/quellar"
        local warnings
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $page(1): $warnings"
    done
    for opt in --help -h --version --negative --feminine --imp-pron --no-sep --no-sep2 --no-color --same-color; do
        zcat "$root/share/man/man1/quellar-data.1.gz" 2>/dev/null | grep -qF "$(roff_path "$opt")" ||
            fail "quellar-data(1) does not describe $opt"
    done

    # The licence and the history.
    local doc=$root/share/doc/quellar
    cmp -s "$src/packaging/copyright" "$doc/copyright" || fail "share/doc/quellar/copyright differs or is missing"
    if [ ! -f "$doc/changelog.gz" ]; then
        fail "share/doc/quellar/changelog.gz is missing"
    else
        gzip_without_name_and_time "$doc/changelog.gz" || fail "changelog.gz holds a file name or a time stamp"
        zcat "$doc/changelog.gz" | cmp -s "$src/packaging/changelog" - || fail "changelog.gz is not packaging/changelog"
        local newest
        newest=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
        [ "$newest" = "$version" ] || fail "the newest changelog entry is $newest, not $version"
        newest=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Timestamp)
        newest=$(date -u -d "@$newest" +%F)
        [ "$newest" = "$day" ] || fail "the newest changelog entry is of $newest, not of the release date $day"
    fi

    # The installed tool accepts the installed data, run where the program runs.
    if [ -x "$root/bin/quellar-data" ] && [ -d "$data" ]; then
        (cd "$data" && "$root/bin/quellar-data" check) || fail "quellar-data check fails in share/quellar"
    fi
}

# check_written ROOT SET: the files that name installed paths, under ROOT, are
# the ones the build wrote into SET (build/installed/...), not made anew.
check_written()
{
    local root=$1 set=$2 file
    for file in bin/quellar:quellar share/applications/$APP_ID.desktop:$APP_ID.desktop \
        share/metainfo/$APP_ID.metainfo.xml:$APP_ID.metainfo.xml share/man/man1/quellar.1.gz:quellar.1.gz \
        share/man/man1/quellar-data.1.gz:quellar-data.1.gz share/doc/quellar/changelog.gz:changelog.gz; do
        cmp -s "$root/${file%%:*}" "$set/${file#*:}" ||
            fail "${file%%:*} is not the file the build wrote as $set/${file#*:}"
    done
}

# A gzip file made with -n: no FNAME flag (byte 4), a zero time stamp (bytes 5-8).
gzip_without_name_and_time()
{
    local head
    head=$(od -An -tu1 -N8 "$1" | tr -s ' ')
    [ "$(cut -d' ' -f2-3 <<<"$head")" = "31 139" ] || return 1
    [ $(($(cut -d' ' -f5 <<<"$head") & 8)) -eq 0 ] || return 1
    [ "$(cut -d' ' -f6-9 <<<"$head")" = "0 0 0 0" ]
}

need_common_tools()
{
    need_tool desktop-file-validate desktop-file-utils
    need_tool appstreamcli appstream
    need_tool file file
    need_tool man man-db
    need_tool dpkg-parsechangelog dpkg-dev
}

# The prefix the build tree was configured for.
configured_prefix()
{
    sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$1/CMakeCache.txt"
}

main()
{
    local build=$1 src=$2 version=$3 month=$4 day=$5
    APP_ID=$6
    need_common_tools
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # For the prefix it was configured for, the install takes what the build wrote.
    local configured
    configured=$(configured_prefix "$build")
    DESTDIR="$tmp/stage" cmake --install "$build" >/dev/null
    check_written "$tmp/stage$configured" "$build/installed/prefix"
    check_tree "$tmp/stage$configured" "$configured" "$src" "$version" "$month" "$day"
    # Any other prefix gets its files written for it; this one has a blank in
    # it, which the desktop entry must carry through.
    local prefix="$tmp/pre fix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_tree "$prefix" "$prefix" "$src" "$version" "$month" "$day"
    if [ "$FAILURES" -ne 0 ]; then
        echo "$FAILURES problem(s) in the installed trees" >&2
        exit 1
    fi
    echo "installed trees for $configured (staged) and in $prefix: all checks pass"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
fi
