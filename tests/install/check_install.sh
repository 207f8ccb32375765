#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop user gets: the three
# programs (each answering --version), the desktop file, the icon and the metainfo, each valid;
# then, where dpkg-deb is at hand, builds the Debian package and looks inside it.
#   check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=org.trakon6.Trakon6Config
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/trakon6-config bin/trakon6ctl bin/trakon6-sim \
            share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/metainfo/$id.metainfo.xml \
            share/doc/trakon6-config/copyright \
            share/trakon6-config/presets/car.ini share/trakon6-config/presets/balloon.ini; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done

for program in trakon6-config trakon6ctl trakon6-sim; do
  # No display: --version must not need one.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "$program --version said '$out'"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

if command -v dpkg-deb >/dev/null; then
  (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
  deb=$(ls "$scratch"/package/*.deb)
  info=$(dpkg-deb --info "$deb")
  contents=$(dpkg-deb --contents "$deb")
  for needed in "Package: trakon6-config" "Version: $version" libqt6core6 libqt6widgets6 \
                libqt6serialport6 qt6-qpa-plugins fonts-dejavu-extra "Recommends: xastir-data"; do
    grep -q "$needed" <<<"$info" || fail "package control lacks '$needed':
$info"
  done
  for file in ./usr/bin/trakon6-config ./usr/bin/trakon6ctl ./usr/bin/trakon6-sim \
              ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
              ./usr/share/icons/hicolor/scalable/apps/$id.svg \
              ./usr/share/doc/trakon6-config/copyright \
              ./usr/share/trakon6-config/presets/walking.ini; do
    grep -q " $file\$" <<<"$contents" || fail "package lacks $file"
  done
fi
echo "installed and packaged as expected"
