# Shared by ./run and ./test: installing what is missing, and building. Source it from the project root.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    libglm-dev libbullet-dev libtinygltf-dev libmeshoptimizer-dev libfreetype-dev
    fonts-league-spartan fonts-dosis libopenal-dev libtheora-dev libogg-dev libsqlite3-dev
    libimgui-dev libstb-dev nlohmann-json3-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool sqlite3)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming the equivalents of these are installed: $*" >&2
        return
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"
}
