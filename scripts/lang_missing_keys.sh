#!/usr/bin/env bash
# Lists the texts of a fresh language export that a shipped language file
# does not translate. Usage:
#   scripts/lang_missing_keys.sh EXPORT_FILE LANGUAGE_FILE...
# EXPORT_FILE is what "quorvane /LangExport" wrote (lang/lang.ini beside the
# executable). Keys match without regard to ASCII letter case, as the
# designer reads them. Exits 1 when a key is missing from any file.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 EXPORT_FILE LANGUAGE_FILE..." >&2
  exit 2
fi
export_file=$1
shift

# The keys of section "Language", trimmed and in lower case, one a line.
keys() {
  awk '
    NR == 1 { sub(/^\xef\xbb\xbf/, "") }
    { sub(/\r$/, ""); line = $0; gsub(/^[ \t]+|[ \t]+$/, "", line) }
    line == "" || line ~ /^;/ { next }
    line ~ /^\[.*\]$/ && index(line, "=") == 0 {
      name = substr(line, 2, length(line) - 2); gsub(/^[ \t]+|[ \t]+$/, "", name)
      inLanguage = (tolower(name) == "language"); next
    }
    inLanguage && index(line, "=") > 1 {
      key = substr(line, 1, index(line, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", key)
      if (tolower(key) != "current") print tolower(key)
    }
  ' "$1" | sort -u
}

[ -f "$export_file" ] || { echo "no export file: $export_file" >&2; exit 2; }
wanted=$(keys "$export_file")
[ -n "$wanted" ] || { echo "the export $export_file holds no texts" >&2; exit 2; }
status=0
for file in "$@"; do
  if [ ! -f "$file" ]; then
    echo "$file: missing file"
    status=1
    continue
  fi
  missing=$(comm -23 <(printf '%s\n' "$wanted") <(keys "$file"))
  if [ -n "$missing" ]; then
    status=1
    while IFS= read -r key; do echo "$file: $key"; done <<<"$missing"
  else
    echo "$file: complete ($(printf '%s\n' "$wanted" | wc -l) texts)"
  fi
done
exit $status
