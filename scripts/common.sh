# Shared by the scripts: the packages that each job needs, and how to install and build.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  clang-16 libclang-rt-16-dev cmake ninja-build ccache mold
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev
  qt6-qpa-plugins libqt6sql6-sqlite nlohmann-json3-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  qml6-module-{qtqml,qtqml-models,qtqml-workerscript,qtquick,qtquick-window,qtquick-layouts}
  qml6-module-{qtquick-controls,qtquick-templates,qtquick-shapes}
  fonts-quicksand fonts-comfortaa fonts-material-design-icons-iconfont fonts-noto-color-emoji
)
display_packages=(xvfb xauth xdotool x11-apps imagemagick dbus-daemon)
lint_packages=(clang-format clang-tidy-16)

install_missing() {
  local missing=() package as_root=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_missing "${build_packages[@]}"
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
