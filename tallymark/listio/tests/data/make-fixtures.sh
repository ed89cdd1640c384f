#!/usr/bin/env bash
# Regenerates the workbook lists of the list reader's tests with a real spreadsheet
# program; the tests only read the results, which are kept beside this script.
#   members.fods   two sheets ("Notes" first, then "Members": a header row, ZIP codes as
#                  text and as numbers, an empty row inside, trailing rows of empty texts)
#   single.fods    one sheet with a combined city-state column
#   *.xlsx, *.xls  LibreOffice's Excel 2007-365 and Excel 97 conversions of them. The .xls
#                  of members is made without the empty texts (their cells are left
#                  empty): the .xls reader cannot open a workbook that holds empty texts.
# Needs libreoffice-calc-nogui, which the tests do not.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lo() { soffice --headless "-env:UserInstallation=file://$work/profile" "$@" >/dev/null; }
for f in members single; do
  sed 's|<table:table-cell office:value-type="string"><text:p></text:p></table:table-cell>|<table:table-cell/>|g' \
    "$f.fods" > "$work/$f.fods"
  lo --convert-to xlsx --outdir "$work" "$f.fods"
  lo --convert-to 'xls:MS Excel 97' --outdir "$work" "$work/$f.fods"
  cp "$work/$f.xlsx" "$work/$f.xls" .
done
echo "fixtures written"
