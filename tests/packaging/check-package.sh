#!/bin/sh
# Builds the Debian package of a build with CPack and checks it as Debian's archive would: lintian, with any error
# or warning failing; then what dpkg-shlibdeps found and what the package holds.
# Usage: check-package.sh CPACK_CONFIG OUTPUT_DIR APP_ID TITLE_BAR (1 where the build made the title-bar plugin)
set -eu
config=$1 out=$2 app_id=$3 title_bar=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
cpack -G DEB --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; fail "cpack"; }
deb=$(ls "$out"/velmora_*.deb)
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library"
done
# The Qt built against, by the private ABI to which the symbols file of Qt's Wayland client ties its private symbols
# (Debian 13: the client's own; unstable, whose qt6-base builds the client: qt6-base's), else (Debian 12, whose
# client ties none) by the one Qt's core library provides: an update of Qt must not leave the title-bar plugin,
# built on Qt's private classes, with another. Without the plugin, neither.
symbols=$(dpkg-query --control-path libqt6waylandclient6 symbols || true)
abi=$(sed -n 's/^| .*[ ,]\(qt6-[a-z-]*-abi ([^)]*)\).*/\1/p' "${symbols:-/dev/null}")
[ -n "$abi" ] || abi=$(dpkg-query -W -f '${Provides}\n' 'libqt6core6*' | grep -o 'qt6-base-abi ([^)]*)' || true)
plugin=./usr/lib/velmora/plugins/wayland-decoration-client/libvelmora_wayland_title_bar.so
contents=$(dpkg-deb -c "$deb")
# dpkg-deb lists a link with its target after it.
holds() { echo "$contents" | grep -q -E " $1( -> [^ ]+)?\$"; }
if [ "$title_bar" = 1 ]; then
  [ -n "$abi" ] || fail "neither Qt's Wayland client nor its core library names a private ABI to depend on"
  echo "$depends" | grep -qF "$abi" || fail "Depends lacks $abi"
  holds $plugin || fail "the package lacks $plugin"
else
  ! echo "$depends" | grep -q -- '-abi' || fail "Depends names a private ABI of Qt without the title-bar plugin"
  ! holds $plugin || fail "the package holds $plugin, which the build did not make"
fi
for file in ./usr/bin/velmora ./usr/bin/Velmora ./usr/share/applications/$app_id.desktop \
    ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.gz ./usr/share/man/man1/velmora.1.gz \
    ./usr/share/man/man1/Velmora.1.gz; do
  holds "$file" || fail "the package lacks $file"
done
echo "$deb: lintian clean"
