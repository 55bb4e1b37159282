#!/bin/sh
# Runs scripts/install-deps with stand-ins for dpkg-query (nothing installed), apt-get, sudo and fc-list, and checks
# what each set asks apt for: without --test what builds and runs the program and none of the test tools; with
# --test those too. Then, with a stand-in for apt-cache too, which of Qt's private headers it asks for as each
# release's archive has them.
# Usage: check-install-deps.sh SOURCE_DIR
set -eu
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\n[ "$1" = install ] && shift 3 && echo "$@"\nexit 0\n' >"$stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
printf '#!/bin/sh\nexit 0\n' >"$stubs/fc-list"
chmod +x "$stubs"/*

asked() { PATH="$stubs:$PATH" "$source/scripts/install-deps" "$@" | sed -n 's/^Installing: //p' | tr ' ' '\n'; }
run_set=$(asked)
test_set=$(asked --test)
echo "make run's set: $(echo "$run_set" | tr '\n' ' ')"

program="g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-wayland-dev help2man fonts-nanum"
tools="libgtest-dev libbenchmark-dev xvfb orca valgrind weston lintian metacity appstream desktop-file-utils
  python3-pytest fonts-dejavu-core fonts-noto-core fonts-cantarell"
for p in $program; do
  echo "$run_set" | grep -qx -- "$p" || fail "without --test, $p is not asked for"
  echo "$test_set" | grep -qx -- "$p" || fail "with --test, $p is not asked for"
done
for p in $tools; do
  echo "$run_set" | grep -qx -- "$p" && fail "without --test, the test tool $p is asked for"
  echo "$test_set" | grep -qx -- "$p" || fail "with --test, $p is not asked for"
done
echo "install-deps: the program's set holds no test tool; --test adds them"

# The stand-in's archive: libqt6waylandclient6 built from $CLIENT_FROM, qt6-wayland-private-dev there or not.
cat >"$stubs/apt-cache" <<'EOF'
#!/bin/sh
for name; do :; done
case "$name" in
  libqt6waylandclient6) printf 'Package: %s\nSource: %s\n' "$name" "$CLIENT_FROM" ;;
  qt6-wayland-private-dev) [ "$WAYLAND_PRIVATE" = yes ] || exit 100 ;;
esac
EOF
chmod +x "$stubs/apt-cache"
# release | the client's source package | qt6-wayland-private-dev in the archive | the private headers asked for
while IFS='|' read -r release from wayland_private expected; do
  asked_for=$(CLIENT_FROM=$from WAYLAND_PRIVATE=$wayland_private asked | grep -- '-private-dev$' | sort | tr '\n' ' ')
  [ "$asked_for" = "$expected" ] || fail "$release: asked for the private headers '$asked_for', not '$expected'"
done <<'EOF'
Debian 12, whose Wayland client has no private headers|qt6-wayland|no|
Debian 13, the client's in qt6-wayland's|qt6-wayland|yes|qt6-base-private-dev qt6-wayland-private-dev 
unstable, the client's in qt6-base's|qt6-base|yes|qt6-base-private-dev 
EOF
echo "install-deps: Qt's private headers of its Wayland client where each release has them"
