#!/usr/bin/env bash
# The Debian package as Debian builds it: dpkg-buildpackage on a copy of the
# sources, lintian on the result (errors and warnings fail), the AppStream
# metainfo validated pedantically, then the installed-program test on the
# package (installed into a throw-away root, run as a user and as root,
# purged).
#
#   package_test.sh WORK_DIR XPROBE
# WORK_DIR receives the copy of the sources and the package files.
set -euo pipefail

work=$1
xprobe=$2
source_root=$(cd "$(dirname "$0")/../.." && pwd)

rm -rf "$work"
mkdir -p "$work/src"
# The sources as a fresh clone has them (plus what is not committed yet):
# no build folders, no earlier package build.
if git -C "$source_root" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source_root" ls-files -z --cached --others --exclude-standard |
    tar -C "$source_root" --null -T - -cf - | tar -C "$work/src" -xf -
else
  tar -C "$source_root" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$work/src" -xf -
fi

(cd "$work/src" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; echo "FAILED: dpkg-buildpackage" >&2; exit 1; }
version=$(cd "$work/src" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
package=$work/plusszo_${version}_${arch}.deb
[ -f "$package" ] || { echo "FAILED: no $package" >&2; exit 1; }

echo "lintian:"
lintian --fail-on error,warning --pedantic --display-info "$work/plusszo_${version}_${arch}.changes"
echo "appstreamcli:"
appstreamcli validate --pedantic --no-net "$work/src/packaging/hu.kavrin.plusszo.metainfo.xml"

"$source_root/tests/install/install_test.sh" "$package" "$xprobe"
