#!/usr/bin/env bash
# Checks a built package: its desktop entry and metainfo validate, apt accepts it, and the
# programs run from a scratch root it is unpacked into: scripts/check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "${1:?usage: scripts/check-package.sh PACKAGE.deb}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no computed library dependencies" >&2; exit 1; }
apt-get install --simulate "$deb" >/dev/null
dpkg -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
test -s "$root"/usr/share/icons/hicolor/scalable/apps/*.svg
test -s "$root"/usr/share/icons/hicolor/48x48/apps/*.png
test -s "$root"/usr/share/mime/packages/*.xml
test -s "$root"/usr/share/doc/hagiro/help/index.html
"$root"/usr/bin/hagiro --version
# Read to the end: a reader that stops at the first line ends the program with SIGPIPE, which
# pipefail reports as a failure.
QT_QPA_PLATFORM=offscreen "$root"/usr/bin/hagiro-cli phrases | grep -c . > /dev/null
echo "package checked: $deb"
