#!/usr/bin/env bash
# Builds the Debian package of a build folder with `cpack -G DEB` into a
# temporary folder and checks it: the file list (both programs, their
# folders, the links, the desktop files, nothing else), the control fields,
# the desktop entry, the file type, the AppStream data, and that the
# extracted programs find their installation folder through /usr/bin.
#   check_package.sh BUILD-FOLDER VERSION
set -euo pipefail
build="$1"
version="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
if ! cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack -G DEB failed"
fi
debs=("$tmp"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb="${debs[0]}"
[ "$(basename "$deb")" = "quorvane_${version}_$(dpkg --print-architecture).deb" ] || fail "package name $(basename "$deb")"

# --- file list ---------------------------------------------------------------
dpkg-deb -c "$deb" >"$tmp/list"
# "./usr/bin/quorvane -> ../lib/quorvane/quorvane" for links, the path otherwise.
awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' "$tmp/list" >"$tmp/paths"
must_have=(
  "./usr/lib/quorvane/quorvane"
  "./usr/lib/quorvane/quorvane-cli"
  "./usr/lib/quorvane/res/menu.js"
  "./usr/lib/quorvane/templates/"
  "./usr/lib/quorvane/lang/"
  "./usr/lib/quorvane/help/index.html"
  "./usr/bin/quorvane -> ../lib/quorvane/quorvane"
  "./usr/bin/quorvane-cli -> ../lib/quorvane/quorvane-cli"
  "./usr/share/applications/com.halvik.Quorvane.desktop"
  "./usr/share/metainfo/com.halvik.Quorvane.metainfo.xml"
  "./usr/share/mime/packages/quorvane.xml"
  "./usr/share/icons/hicolor/scalable/apps/com.halvik.Quorvane.svg"
  "./usr/share/icons/hicolor/48x48/apps/com.halvik.Quorvane.png"
  "./usr/share/icons/hicolor/scalable/mimetypes/application-x-quorvane-project.svg"
  "./usr/share/doc/quorvane/copyright"
)
for p in "${must_have[@]}"; do grep -qxF -- "$p" "$tmp/paths" || fail "package lacks $p"; done
# Everything in the source's templates/, lang/ and help/ folders is shipped.
for folder in templates lang help; do
  src="$(dirname "$0")/../../$folder"
  [ -d "$src" ] || continue
  while IFS= read -r f; do
    case "$f" in */README.md|*/tests/*|*/test/*) continue ;; esac
    grep -qxF -- "./usr/lib/quorvane/$folder/${f#"$src"/}" "$tmp/paths" || fail "package lacks $folder/${f#"$src"/}"
  done < <(find "$src" -type f)
done
# Nothing else: no test, benchmark or fuzzing program, no development files.
files='^\./usr/(lib/quorvane/(quorvane|quorvane-cli|(res|templates|lang|help)/.+)|bin/quorvane(-cli)? -> \.\./lib/quorvane/quorvane(-cli)?|share/(applications/com\.halvik\.Quorvane\.desktop|metainfo/com\.halvik\.Quorvane\.metainfo\.xml|mime/packages/quorvane\.xml|icons/hicolor/[^/]+/(apps|mimetypes)/[^/]+\.(png|svg)|doc/quorvane/copyright))$'
unexpected="$(grep -v '/$' "$tmp/paths" | grep -vE "$files" || true)"
unexpected+="$(grep '^\./usr/lib/quorvane/.\+/$' "$tmp/paths" | grep -vE '^\./usr/lib/quorvane/(res|templates|lang|help)/' || true)"
[ -z "$unexpected" ] || fail "unexpected entries in the package:
$unexpected"
if grep -E '(_test|_bench|_fuzz|designer_figures|node_modules|package\.json)' "$tmp/paths"; then
  fail "development files in the package"
fi

# --- control fields ----------------------------------------------------------
[ "$(dpkg-deb -f "$deb" Package)" = "quorvane" ] || fail "Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field: $(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libgumbo1 libexpat1; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *fonts-liberation2* ]] || fail "Recommends lacks fonts-liberation2"

# --- contents ----------------------------------------------------------------
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/com.halvik.Quorvane.desktop"
if command -v desktop-file-validate >/dev/null; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
  if grep -E ': (error|warning):' <<<"$out"; then fail "desktop entry not clean"; fi
fi
grep -qx 'Exec=quorvane %f' "$desktop" || fail "desktop entry must start quorvane with the file (%f)"
grep -qx 'MimeType=application/x-quorvane-project;' "$desktop" || fail "desktop entry lacks the project type"
grep -qx 'Icon=com.halvik.Quorvane' "$desktop" || fail "desktop entry icon"
grep -qE '^Categories=.*WebDevelopment;' "$desktop" || fail "desktop entry categories"
grep -qE '^Categories=.*Graphics;' "$desktop" || fail "desktop entry categories"

mime="$root/usr/share/mime/packages/quorvane.xml"
grep -q 'type="application/x-quorvane-project"' "$mime" || fail "MIME type name"
grep -q '<glob pattern="\*.qvx"/>' "$mime" || fail "MIME glob"
grep -q '<match type="string" offset="0" value="\[ver\]"/>' "$mime" || fail "MIME magic"
if command -v update-mime-database >/dev/null; then
  # Build a MIME database from our file alone and ask it.
  mkdir -p "$tmp/xdg/mime/packages"
  cp "$mime" "$tmp/xdg/mime/packages/"
  out="$(XDG_DATA_HOME="$tmp/none" XDG_DATA_DIRS="$tmp/xdg" update-mime-database "$tmp/xdg/mime" 2>&1)" ||
    fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database complained: $out"
  grep -q 'application/x-quorvane-project:\*\.qvx' "$tmp/xdg/mime/globs2" || fail "compiled globs lack *.qvx"
  grep -q '\[ver\]' "$tmp/xdg/mime/magic" || fail "compiled magic lacks [ver]"
  if command -v gio >/dev/null; then
    printf '[ver]\r\nver=1.1\r\n[global]\r\n' >"$tmp/menu.qvx"
    cp "$tmp/menu.qvx" "$tmp/no-extension"
    for f in "$tmp/menu.qvx" "$tmp/no-extension"; do
      type="$(XDG_DATA_HOME="$tmp/none" XDG_DATA_DIRS="$tmp/xdg" gio info -a standard::content-type "$f" |
        sed -n 's/^ *standard::content-type: //p')"
      [ "$type" = "application/x-quorvane-project" ] || fail "$(basename "$f") detected as '$type'"
    done
  fi
fi

metainfo="$root/usr/share/metainfo/com.halvik.Quorvane.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream release version"
if command -v appstreamcli >/dev/null; then
  out="$(appstreamcli validate --no-net --explain "$metainfo" 2>&1)" || fail "appstreamcli validate: $out"
fi

# --- the programs find lib/quorvane/ through /usr/bin -----------------------
got="$("$root/usr/bin/quorvane-cli" --version)"
[ "$got" = "quorvane-cli $version (installation folder $root/usr/lib/quorvane/)" ] || fail "quorvane-cli --version: $got"
got="$("$root/usr/bin/quorvane" --version)"
[ "$got" = "quorvane $version (installation folder $root/usr/lib/quorvane/)" ] || fail "quorvane --version: $got"
# A preview page from the installed tool loads the installed run-time.
"$root/usr/bin/quorvane-cli" new -o "$tmp/new.qvx" >/dev/null
"$root/usr/bin/quorvane-cli" page "$tmp/new.qvx" -o "$tmp/page.htm" >/dev/null
grep -q "usr/lib/quorvane/res/menu.js" "$tmp/page.htm" || fail "preview page does not load the installed menu.js"
# Stripped programs: no debug sections shipped.
if readelf -S "$root/usr/lib/quorvane/quorvane" | grep -q '\.debug_info'; then fail "quorvane is not stripped"; fi

echo "package $(basename "$deb") checked: $(wc -l <"$tmp/paths") entries"
