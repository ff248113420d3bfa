#!/usr/bin/env bash
# The set-up of run.sh and test.sh for a user without root and without sudo,
# or with a sudo that refuses them: it stops at once, naming the missing
# packages and the apt-get command to run as root, and installs nothing. Run as root (as in CI), it checks as the user
# nobody. Usage: setup_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$source_dir/scripts/packages.sh" "$work/"
# A PATH without sudo and without apt-get: only what the check itself uses.
mkdir "$work/bin"
for tool in bash dpkg dpkg-query id env cat; do
    ln -s "$(command -v $tool)" "$work/bin/$tool"
done

as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# A sudo that refuses, as it does for a user who may not use it or cannot
# give a password without a terminal.
mkdir "$work/refusing-sudo"
printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >"$work/refusing-sudo/sudo"
chmod 755 "$work/refusing-sudo/sudo"
chmod -R a+rX "$work"

# Runs ensure_packages with the given packages; its output and status. PATH
# may be set beforehand to add folders in front of the check's own.
ensure() {
    "${as_user[@]}" env -i PATH="${extra_path:-}$work/bin" bash -c \
        'set -euo pipefail; cd /; source "$0/packages.sh"; ensure_packages "$@"; echo "went on"' "$work" "$@" 2>&1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for extra_path in "" "$work/refusing-sudo:"; do
    case=${extra_path:+"with a sudo that refuses"}
    case=${case:-"without sudo"}
    status=0
    output=$(ensure bash quellar-no-such-package-1 dpkg quellar-no-such-package-2) || status=$?
    echo "$output"
    [ "$status" -ne 0 ] || fail "$case: a missing package without root did not stop the set-up"
    grep -q "went on" <<<"$output" && fail "$case: the set-up went on after the message"
    grep -qF "These Debian packages are missing: quellar-no-such-package-1 quellar-no-such-package-2" \
        <<<"$output" || fail "$case: the missing packages are not named"
    grep -qF "apt-get update && apt-get install -y --no-install-recommends quellar-no-such-package-1 quellar-no-such-package-2" \
        <<<"$output" || fail "$case: the apt-get command to run as root is not given"
    grep -q "command not found" <<<"$output" && fail "$case: a command was tried that is not there"
    grep -qE "^    .*\bbash\b" <<<"$output" && fail "$case: an installed package is named"
done
extra_path=

# Nothing missing: no message, and the script goes on.
output=$(ensure bash dpkg) || fail "the set-up stopped with nothing missing: $output"
[ "$output" = "went on" ] || fail "the set-up spoke with nothing missing: $output"
echo "PASS"
