# Sourced by run.sh and test.sh: installs the Debian packages that are missing.

# Packages the build and the tests need on a fresh Debian 12.
QUELLAR_BUILD_PACKAGES=(g++ make cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev
    libbenchmark-dev desktop-file-utils appstream file dpkg-dev lintian man-db fonts-liberation2)

# Qt's SVG icon engine, for the test that checks the built-in window icon
# against the desktop entry's SVG; the program itself does not load it.
QUELLAR_BUILD_PACKAGES+=(libqt6svg6)

# What fuzz/run.sh needs: Debian 12's clang-14 only recommends the
# compiler runtime that holds libFuzzer; llvm brings the symbolizer.
QUELLAR_FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev llvm)

# What scripts/check_format.sh needs: the formatter of the Debian release.
QUELLAR_FORMAT_PACKAGES=(clang-format)

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds into the given tree, with extra cmake arguments after it.
build_tree() {
    local tree=$1
    shift
    cmake -S . -B "$tree" -G Ninja "$@"
    cmake --build "$tree" -j"$(nproc)"
}
