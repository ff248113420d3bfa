# Sourced by run.sh, test.sh and the other scripts: installs the Debian
# packages that are missing, or says which and how when it cannot.

# What building and running the program needs on a fresh Debian 12. The
# windows' font is Liberation Sans.
QUELLAR_BUILD_PACKAGES=(g++ make cmake ninja-build pkg-config qt6-base-dev fonts-liberation2)

# What the tests and benchmarks add: GoogleTest and Google Benchmark; the
# install and package checks (desktop entry, AppStream data, manual pages,
# the .deb and lintian); and the independent Spanish reference that every
# shipped form is checked against (lt-proc and Apertium's Spanish analyser);
# Qt's SVG icon engine, for the test that checks the built-in window icon
# against the desktop entry's SVG (the program itself does not load it);
# what a screen reader hears, through AT-SPI on an X server of the test's own
# with a D-Bus session of its own: Xvfb, the accessibility bus and registry,
# and Python's AT-SPI client.
QUELLAR_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream file dpkg-dev
    lintian man-db lttoolbox apertium-spa-cat apertium-eng-spa libqt6svg6
    xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)

# What fuzz/run.sh needs: Debian 12's clang-14 only recommends the
# compiler runtime that holds libFuzzer; llvm brings the symbolizer.
QUELLAR_FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev llvm)

# What scripts/check_format.sh needs: the formatter of the Debian release.
QUELLAR_FORMAT_PACKAGES=(clang-format)

# The given packages that are not installed, one a line.
missing_packages() {
    local p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || echo "$p"
    done
}

# Says which packages are missing, why they were not installed and the one
# line to run as root.
explain_missing() {
    local why=$1
    shift
    {
        echo "These Debian packages are missing: $*"
        echo "$why Run this as root, then try again:"
        echo "    apt-get update && apt-get install -y --no-install-recommends $*"
    } >&2
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=(apt-get -o DPkg::Lock::Timeout=300)
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
        env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
        return
    fi
    if ! command -v sudo >/dev/null 2>&1; then
        explain_missing "Installing them needs root, and sudo is not installed." "${missing[@]}"
        return 1
    fi
    # A sudo that refuses this user, or asks for a password without a terminal
    # to read it from, must not end the set-up without saying what to install.
    echo "Installing missing packages: ${missing[*]}"
    if ! sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q ||
        ! sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; then
        explain_missing "Installing them through sudo failed." "${missing[@]}"
        return 1
    fi
}

# Configures and builds into the given tree, with extra cmake arguments after it.
build_tree() {
    local tree=$1
    shift
    cmake -S . -B "$tree" -G Ninja "$@"
    cmake --build "$tree" -j"$(nproc)"
}
