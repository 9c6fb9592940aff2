# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs, but only those missing, so a second run is quick and quiet.

tessaril_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # A fresh machine may have empty package lists.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
    # Another package manager (an unattended upgrade, say) may hold the lock
    # for a while: wait for it rather than fail.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}

# What building and running the editor needs.
# fonts-liberation gives the window its Arial metrics; fonts-dejavu-core a plain
# sans-serif for message boxes and dialogs, which otherwise fall back to monospace
# on a minimal system.
# qt6-base-private-dev lets a test turn accessibility on without a screen reader.
# qt6-l10n-tools compiles the catalogues of the editor's languages, and
# qt6-translations-l10n holds Qt's own catalogues, built into the program;
# fonts-ipafont-gothic shows the Japanese window on a system without one.
TESSARIL_BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev
    qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
    zlib1g-dev fonts-liberation fonts-dejavu-core)

# What the fuzz targets need: clang with libFuzzer and the sanitizer runtimes.
TESSARIL_FUZZ_PACKAGES=(clang clang-14 libclang-rt-14-dev)

# What the end-to-end tests with the real RetroArch run: RetroArch with the
# three bsnes-mercury cores, started headless, on a D-Bus session bus of its
# own (dbus-run-session), which its GameMode client needs when it is
# installed; libretro-core-info, without which RetroArch 1.14 finds no core
# in its list and refuses to save or load a state.
TESSARIL_LIVE_PACKAGES=(retroarch libretro-bsnes-mercury-performance
    libretro-bsnes-mercury-balanced libretro-bsnes-mercury-accuracy libretro-core-info
    dbus-daemon)

# What the Windows leg of the tests needs: the MinGW-w64 cross compiler,
# zlib for it, GoogleTest's sources (built for the target) and Wine.
TESSARIL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine64)

# What making and testing the packages needs: lintian, and to start the
# program as a player would, a virtual display and a way to press its keys
# (debootstrap makes the brand-new Debian root the .deb is installed into).
TESSARIL_PACKAGE_PACKAGES=(dpkg-dev lintian debootstrap xvfb xauth xdotool unzip)

# What the WebAssembly leg of the tests needs: Emscripten and the node that
# runs its output, with Debian's acorn for emcc's JavaScript optimiser,
# dpkg-dev and make to fetch and build Debian's zlib (scripts/wasm-zlib),
# and GoogleTest's sources, built for the target.
TESSARIL_WASM_PACKAGES=(emscripten nodejs node-acorn dpkg-dev make googletest)

# What emcc needs in its environment. Its JavaScript optimiser loads acorn
# from /usr/share/nodejs, where Debian's node looks by itself but another
# one (nodesource's) does not. Debian's cache of Emscripten's libraries
# (/usr/share/emscripten/cache) comes complete and frozen, so emcc only reads
# it and any user can build without a cache of their own (EM_CACHE).
tessaril_emscripten_environment() {
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# What the browser tests of the page need: Debian's Chromium and its driver,
# driven from Debian's Python through Selenium, and the system's certificate
# authorities, without which a bare Debian reaches no https host (axe-core
# comes from the npm registry: scripts/axe-core).
TESSARIL_WEB_TEST_PACKAGES=(chromium chromium-driver python3 python3-selenium ca-certificates)

# Selenium reaches its chromedriver at "localhost", which a bare root made
# by debootstrap cannot resolve: it has no /etc/hosts. The name the system
# gives its own loopback is added when it is missing, and only then.
tessaril_ensure_localhost() {
    getent hosts localhost >/dev/null && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Adding localhost to /etc/hosts, which lacks it"
    echo "127.0.0.1 localhost" | "${sudo[@]}" tee -a /etc/hosts >/dev/null
}
