# What ./play and ./check share. Sourced from the project's root.

# install_packages [MARK]: installs what is missing of the unmarked packages and those with that mark.
install_packages() {
    local wanted missing sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed: packages.txt lists the Debian packages that the" \
            "build needs, and a missing one stops the build with its name." >&2
        return
    fi
    mapfile -t wanted < <(awk -v mark="${1-}" '/^[^#]/ && ($2 == "" || $2 == mark) { print $1 }' packages.txt)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}." >&2
        echo "Install them as root, then run this again: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [OPTION...]: configures it the first time, and brings it up to date.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$@" >&2
}
