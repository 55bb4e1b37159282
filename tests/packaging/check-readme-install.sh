#!/bin/sh
# Runs README's commands that install the Debian package, with stand-ins for apt, sudo and su, and checks that there
# is one for a user with sudo, one for a root shell and one for a user who has only root's password, and that each
# hands apt the package file that `make package` builds.
# Usage: check-readme-install.sh README VERSION
# shellcheck disable=SC2016  # the stand-ins' scripts and the pattern of backquotes are literal text
set -eu
readme=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=./build/release/velmora_${version}_$(dpkg --print-architecture).deb
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# apt says how it was reached and what it was asked; sudo and su run what they are given as root would.
printf '#!/bin/sh\necho "${AS_ROOT_BY:-root shell}: apt $*"\n' >"$stubs/apt"
printf '#!/bin/sh\nAS_ROOT_BY=sudo exec "$@"\n' >"$stubs/sudo"
printf '#!/bin/sh\n[ "$1" = -c ] || exit 2\nAS_ROOT_BY=su exec sh -c "$2"\n' >"$stubs/su"
chmod +x "$stubs/apt" "$stubs/sudo" "$stubs/su"

# The commands as README writes them: inline code and the lines of sh blocks that call apt install on a file.
commands=$({
  grep -oE '`[^`]*apt install \./[^`]*`' "$readme" | tr -d '`'
  awk '/^```sh/ { block = 1; next } /^```/ { block = 0 } block && /apt install \.\//' "$readme"
} | sort -u)
[ -n "$commands" ] || fail "README has no command that installs the package"

said=$(echo "$commands" | while IFS= read -r command; do
  env -u AS_ROOT_BY PATH="$stubs:$PATH" sh -c "$command" || echo "failed: $command"
done)
echo "$said"
for way in sudo "root shell" su; do
  echo "$said" | grep -qxF "$way: apt install $deb" || fail "no command installs $deb through $way"
done
echo "$said" | grep -vqxF -e "sudo: apt install $deb" -e "root shell: apt install $deb" -e "su: apt install $deb" &&
  fail "a command does something else"
echo "README installs $deb with sudo, in a root shell and with su"
