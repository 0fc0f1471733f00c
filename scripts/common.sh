# Shared by run.sh and test.sh: installs missing Debian packages and knows the build folders.

# Installs those of the given Debian packages that are not installed yet, with sudo when not root.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages (${missing[*]}) and no sudo to install them; install them as root." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the program needs.
PROGRAM_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev fonts-dejavu-core libpng-dev libgif-dev
    libxcb1-dev)

# What the tests need besides: GoogleTest, Google Benchmark, and a real X server for the
# end-to-end tests with a tool that clicks in it, four window managers (xfwm4 in a D-Bus session
# of its own) and a tool that asks them for full screen and maximise as other programs do.
# The installation test validates the installed files and lints the .deb that CPack builds
# (dpkg-shlibdeps, from dpkg-dev, reads its dependencies from the binaries).
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libx11-dev xvfb xauth xdotool x11-utils openbox
    icewm xfwm4 fluxbox dbus-daemon wmctrl xclip desktop-file-utils appstream lintian dpkg-dev man-db)

# What the file benchmarks compare the program's pictures and animations with: the best lossless
# PNG and GIF optimisers, which write the same pixels and frames in fewer bytes.
BENCH_PACKAGES=(optipng gifsicle)

# What building the Windows edition needs: the MinGW-w64 cross compiler (its POSIX threads
# flavour, GCC 12) with Debian's GoogleTest sources for its tests, icoutils for the icon, NSIS for
# the installer, and the native compiler and libpng for the tool that draws the icon.
WINDOWS_PACKAGES=(cmake ninja-build g++ libpng-dev libgif-dev g++-mingw-w64-x86-64-posix icoutils
    nsis googletest)

# What the Windows edition's tests need besides: Wine (64-bit only: no i386 architecture is added)
# in a virtual X server, xdotool to click in it, zip tools to look into the package.
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth xdotool x11-utils zip unzip)

# The Windows edition's build folder, relative to the project's root.
WINDOWS_BUILD=build-windows

# Cross-builds the Windows edition into build-windows/: mosfet.exe, the zip and the installer;
# extra arguments go to CMake.
build_windows_edition() {
    cmake -S . -B "$WINDOWS_BUILD" -G Ninja --toolchain windows/toolchain-x86_64-w64-mingw32.cmake \
        -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$WINDOWS_BUILD" -j "$(build_jobs)"
}

# What building the web edition needs: Emscripten (with its Clang, Binaryen and Node.js), and npm
# for the closure compiler that minifies the page's script. Some builds of Node.js bring their own
# npm, which Debian's npm package would conflict with.
WEB_PACKAGES=(cmake ninja-build emscripten nodejs)
if ! command -v npm >/dev/null 2>&1; then
    WEB_PACKAGES+=(npm)
fi

# What the browser tests need besides: Chromium and Firefox ESR (and playwright-core and
# puppeteer-core from npm).
WEB_TEST_PACKAGES=(chromium firefox-esr poppler-utils)

# The web edition's one HTML file, relative to the project's root.
WEB_PAGE=build-web/web/mosfet.html
# The web app's site folder, which the same build writes beside it.
WEB_SITE=build-web/web/site

# Builds the web edition into build-web/ with emcmake; extra arguments go to CMake. The closure
# compiler comes pinned by web/package-lock.json. Debian's emcc runs its optimiser under Node.js,
# which finds Debian's JavaScript modules only through NODE_PATH.
build_web_edition() {
    # npm ci checks every package against the lock file's hashes; it runs again only when the
    # lock file has changed since.
    if [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
        (cd web && npm ci --no-audit --no-fund --loglevel=error)
    fi
    local node_path="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    NODE_PATH="$node_path" emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "$@" >/dev/null
    NODE_PATH="$node_path" cmake --build build-web -j "$(build_jobs)"
}

# Build jobs: the machine's cores, at most 2 by default.
build_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 2)
    echo "${MOSFET_JOBS:-$(( cores < 2 ? cores : 2 ))}"
}
