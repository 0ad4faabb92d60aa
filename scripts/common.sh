# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the top of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# require PACKAGE...: installs whichever of these Debian packages are missing.
require() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This needs your system's counterparts of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here: install them as root, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # One unreachable package source is no reason to give up; the install says if it mattered.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE OPTION...]: installs what the program needs, configures and builds.
build() {
    require g++ make cmake qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev fonts-dejavu-core
    cmake --preset "$@"
    cmake --build --preset "$1" --parallel "$(nproc)"
}
