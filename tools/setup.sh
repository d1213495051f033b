# What ./run and ./check both begin with. Sourced from the project's root.

step() { printf '\n== %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    as_root apt-get update
    (
        # Debian starts a server as soon as it is installed. We only want nginx the program.
        policy=/usr/sbin/policy-rc.d
        if [ ! -e $policy ]; then
            trap 'as_root rm -f $policy' EXIT
            printf '#!/bin/sh\n[ "$1" = --quiet ] && shift\n[ "${1%%.service}" != nginx ] || exit 101\n' |
                as_root install -m 755 /dev/stdin $policy
        fi
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"
    )
    if [[ " ${missing[*]} " == *" nginx "* ]]; then
        as_root /usr/sbin/update-rc.d nginx disable
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
