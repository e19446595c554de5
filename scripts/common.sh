# What the project's commands share. Sourcing it moves to the top of the project.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Follows CMake's own variable, for a machine that has less memory than its cores could use.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Installs whichever of these Debian packages, and of those that build the translator, are missing.
install_packages() {
    local wanted=(g++ make cmake flex bison "$@") missing=() as_root=() package
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian: assuming that you have the equivalents of ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2> /dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]; with WARNINGS_AS_ERRORS=1 in the environment, any warning stops the build.
build() {
    cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-0}"
    cmake --build --preset "$1" --parallel "$jobs" --target "${2:-all}"
}
