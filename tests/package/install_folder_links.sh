#!/usr/bin/env bash
# The installation folder is the folder of the executable with symbolic links
# resolved: started through a link (as /usr/bin/quorvane-cli is), a program
# still finds res/, templates/ and lang/ beside its real file.
#   install_folder_links.sh PATH-OF-quorvane-cli VERSION
set -euo pipefail
cli="$(readlink -f "$1")"
version="$2"
real_folder="$(dirname "$cli")/"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tmp/bin" "$tmp/other"
ln -s "$cli" "$tmp/bin/absolute"                                      # absolute link
ln -s "$(realpath --relative-to="$tmp/bin" "$cli")" "$tmp/bin/relative"  # relative link, as installed
ln -s ../bin/relative "$tmp/other/chained"                            # a link to a link

for link in "$tmp/bin/absolute" "$tmp/bin/relative" "$tmp/other/chained"; do
  got="$("$link" --version)"
  want="quorvane-cli $version (installation folder $real_folder)"
  [ "$got" = "$want" ] || fail "$link: got '$got', want '$want'"
  # Started from elsewhere, through PATH.
  got="$(cd / && PATH="$(dirname "$link"):$PATH" "$(basename "$link")" version)"
  [ "$got" = "$want" ] || fail "$link via PATH: got '$got', want '$want'"
done
[ -f "${real_folder}res/menu.js" ] || fail "no res/menu.js beside $cli"
echo "installation folder found through links: $real_folder"
