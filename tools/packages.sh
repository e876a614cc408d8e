# shellcheck shell=bash
# What the scripts need from the system. Sourced, not run.

has_command() { command -v "$1" >/dev/null; }
has_file() { compgen -G "$1" >/dev/null; }

# Looks for the thing itself and not for its Debian package, so that it is right on any distribution.
is_present() {
    case $1 in
    ninja-build) has_command ninja ;;
    xvfb) has_command xvfb-run ;;
    x11-utils) has_command xprop ;;
    g++-mingw-w64-x86-64-posix) has_command x86_64-w64-mingw32-g++-posix ;;
    qt6-base-dev) has_file '/usr/lib*/cmake/Qt6Widgets' || has_file '/usr/lib/*/cmake/Qt6Widgets' ;;
    fonts-liberation2) has_file '/usr/share/fonts/*/LiberationSerif-Italic.ttf' ||
        has_file '/usr/share/fonts/*/*/LiberationSerif-Italic.ttf' ;;
    fonts-wine) has_file /usr/share/wine/fonts/tahoma.ttf ;;
    libgmock-dev) has_file /usr/include/gmock/gmock.h ;;
    googletest) has_file /usr/src/googletest/CMakeLists.txt ;;
    wine64) has_file /usr/lib/wine/wine64 || has_command wine64 ;;
    *) has_command "$1" ;;
    esac
}

# Takes Debian's package names, and touches the package manager only if one of them is missing.
need() {
    local package missing=() as_root=()
    for package; do
        is_present "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! has_command apt-get || ! has_command "${as_root[0]:-apt-get}"; then
        echo "Please install these (by their Debian names) and try again: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# shellcheck disable=SC2034 # The scripts that source this one use them.
{
    for_linux=(g++ cmake ninja-build qt6-base-dev fonts-liberation2)
    for_windows=(g++-mingw-w64-x86-64-posix cmake ninja-build)
    for_a_screen=(xvfb xauth openbox xdotool)
}
