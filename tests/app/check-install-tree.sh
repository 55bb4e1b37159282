#!/bin/sh
# Installs a build into a staging folder under /usr, as its package does, and checks what a desktop finds there:
# the metainfo with its desktop entry, the program the entry starts and its languages, its icon in every size, the man
# page, the licence.
# Usage: check-install-tree.sh BUILD_DIR STAGING_DIR APP_ID
set -eu
build=$1 stage=$2 app_id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"

# The metainfo validates against the installed tree: it must find its desktop entry there.
appstreamcli validate-tree --no-net --strict --explain "$usr" || fail "appstreamcli validate-tree"

entry="$usr/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "no desktop entry $app_id.desktop"
exec=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$usr/bin/$exec" ] || fail "Exec=$exec is not an installed program"
# The command is lowercase, as Linux commands are; the program's own name starts it too.
[ "$exec" = "$(echo "$exec" | tr '[:upper:]' '[:lower:]')" ] || fail "Exec=$exec is not a lowercase command"
for command in "$exec" Velmora; do
  "$usr/bin/$command" --version | grep -q "^$command " || fail "$command --version does not answer"
done
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$app_id" ] || fail "Icon= is not the app id $app_id"
# The catalogues are part of the program: installed, it speaks Korean with no file of them beside it.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ko_KR.UTF-8 "$usr/bin/$exec" --help | grep -q '옵션' ||
  fail "$exec --help is not in Korean under LANG=ko_KR.UTF-8"

# Every hicolor size holds an image of that size (width and height from the PNG header).
for size in 16 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"

# The man page renders without a warning and documents both options; `man Velmora` finds it too.
page="$usr/share/man/man1/$exec.1.gz"
[ -f "$page" ] || fail "no man page $exec.1.gz"
[ "$(readlink -f "$usr/share/man/man1/Velmora.1.gz")" = "$(readlink -f "$page")" ] || fail "no man page Velmora.1.gz"
warnings=$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
for option in help version; do
  gzip -dc "$page" | grep -q -- "-\\\\-$option" || fail "the man page does not document --$option"
done

grep -q '^License: MIT$' "$usr/share/doc/velmora/copyright" || fail "no MIT licence in the copyright file"
echo "install tree under $usr: complete"
