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
# against the desktop entry's SVG (the program itself does not load it).
QUELLAR_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream file dpkg-dev
    lintian man-db lttoolbox apertium-spa-cat libqt6svg6)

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

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=(apt-get -o DPkg::Lock::Timeout=300)
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            {
                echo "These Debian packages are missing: ${missing[*]}"
                echo "Installing them needs root, and sudo is not installed. Run this as root, then try again:"
                echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
            } >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds into the given tree, with extra cmake arguments after it.
build_tree() {
    local tree=$1
    shift
    cmake -S . -B "$tree" -G Ninja "$@"
    cmake --build "$tree" -j"$(nproc)"
}
