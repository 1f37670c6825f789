#!/usr/bin/env bash
# Runs every quorvane-cli command over the shipped templates and the example
# with two builds and reports any difference in what they print or write.
# A refactoring that must not change behaviour compares its build against one
# of the commit before it:
#   bash tools/compare-cli-outputs.sh OLD_BUILD/bin NEW_BUILD/bin
set -euo pipefail
old="$(cd "$1" && pwd)"
new="$(cd "$2" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

page='<!DOCTYPE html>
<html>
<head>
<title>Page</title>
</head>
<body>
<header>
</header>
<p>Text</p>
</body>
</html>'

# run BIN_DIR OUT_DIR PROJECT: every command's stdout, stderr, exit code and files.
run() {
  local bin="$1" out="$2" project="$3"
  local cli="$bin/quorvane-cli" name
  name="$(basename "$project" .qvx)"
  mkdir -p "$out/site"
  cp "$project" "$out/$name.qvx"
  printf '%s\n' "$page" > "$out/site/index.htm"
  (
    cd "$out"
    cmd() { local tag="$1"; shift; { "$cli" "$@" >"$tag.out" 2>"$tag.err"; echo $? >"$tag.rc"; } || true; }
    cmd check check "$name.qvx"
    cmd script script "$name.qvx"
    cmd script-publish script "$name.qvx" --publish --image-path images/ --link-prefix /site/
    cmd script-design script "$name.qvx" --design
    cmd page page "$name.qvx" -o page.htm
    cmd page-design page "$name.qvx" -o page-design.htm --design --bg-color '#FFEEDD' --left-margin 5 --top-margin 7
    cmd page-user page "$name.qvx" -o page-user.htm --user-page site/index.htm --line 6 --column 8
    cmd resave resave "$name.qvx" resaved.qvx
    cmd resave-template resave "$name.qvx" template.qvx --template
    cmd resave-resolve resave "$name.qvx" resolved.qvx --resolve
    cmd include include "$name.qvx" -o include.js
    cmd include-script-path include "$name.qvx" -o include2.js --use-script-path
    cmd resources resources "$name.qvx"
    cmd publish publish "$name.qvx" --page site/index.htm --line 6 --column 8 --image-dir site/images --script-dir site/js
    cmd new new -o new.qvx
  )
  # The installation folder differs between the builds; name it alike.
  find "$out" -type f -exec sed -i "s|$bin|<bin>|g" {} +
}

status=0
shopt -s nullglob
for project in "$root"/templates/*.qvx "$root"/examples/*.qvx; do
  tag="$(basename "$project" .qvx | tr ' ' '_')"
  run "$old" "$work/old/$tag" "$project"
  run "$new" "$work/new/$tag" "$project"
  if ! diff -r "$work/old/$tag" "$work/new/$tag" >"$work/$tag.diff"; then
    echo "DIFFERENT: $(basename "$project")"
    head -40 "$work/$tag.diff"
    status=1
  else
    echo "same: $(basename "$project") ($(find "$work/new/$tag" -type f | wc -l) files)"
  fi
done
exit $status
