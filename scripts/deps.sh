#!/usr/bin/env bash
# Installs the Debian packages hagiro needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev libsqlite3-dev libexpat1-dev
  skkdic-extra
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-morisawa-bizud-mincho fonts-morisawa-bizud-gothic
  fonts-ipamj-mincho fonts-noto-cjk
  fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t fonts-aoyagi-soseki fonts-klee fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libpng-dev libheif-dev libwebp-dev
  clang libclang-rt-14-dev
  xvfb xauth poppler-utils
  cups printer-driver-cups-pdf fonts-dejavu-core
  qtkeychain-qt6-dev radicale
  desktop-file-utils appstream xdg-utils shared-mime-info libglib2.0-bin dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
