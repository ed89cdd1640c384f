#!/usr/bin/env bash
# Regenerates the workbook fixtures with real spreadsheet programs; the tests only read the
# results, which are committed beside this script.
#   mailing.fods        the source (flat OpenDocument): three sheets, ZIP codes with
#                       leading zeros, numbers, dates, booleans, formulas, rich text,
#                       empty cells and rows, trailing rows of empty texts
#   mailing.xlsx        LibreOffice (shared strings, rich-text runs)
#   mailing.xls         LibreOffice, Excel 97 (BIFF8)
#   mailing-biff5.xls   Gnumeric's ssconvert, Excel 5.0/95 (BIFF5), from mailing.xlsx
#   mailing-gnumeric.xls  Gnumeric's ssconvert, Excel 97 (BIFF8), from mailing.xlsx; unlike
#                       LibreOffice it stores the text results of formulas
#   inline.xlsx         openpyxl (inline strings, booleans, dates)
# Needs libreoffice-calc-nogui, gnumeric and python3-openpyxl, which the tests do not.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lo() { soffice --headless "-env:UserInstallation=file://$work/profile" "$@" >/dev/null; }
lo --convert-to xlsx --outdir "$work" mailing.fods
lo --convert-to 'xls:MS Excel 97' --outdir "$work" mailing.fods
cp "$work/mailing.xlsx" mailing.xlsx
cp "$work/mailing.xls" mailing.xls
ssconvert --export-type=Gnumeric_Excel:excel_biff7 mailing.xlsx "$work/mailing-biff5.xls" 2>/dev/null
ssconvert --export-type=Gnumeric_Excel:excel_biff8 mailing.xlsx "$work/mailing-gnumeric.xls" 2>/dev/null
cp "$work/mailing-biff5.xls" "$work/mailing-gnumeric.xls" .

/usr/bin/python3 - <<'PY'
import datetime
import openpyxl

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Inline"
ws.append(["Name", "ZIP", "Joined", "Flag", "Note"])
ws.append(["Ann", 2134, datetime.datetime(2024, 1, 5), True, "  spaced  "])
ws.append(["Bob", 75201, datetime.datetime(1999, 12, 31), False, None])
ws.append(["Cy & <Co>", 501, datetime.datetime(2024, 2, 29, 13, 45), None, "a_x0041_b"])
for row in range(2, 5):
    ws.cell(row=row, column=2).number_format = "00000"
ws.cell(row=2, column=3).number_format = "m/d/yyyy"
ws.cell(row=3, column=3).number_format = "mm/dd/yy"
ws.cell(row=4, column=3).number_format = "m/d/yyyy h:mm"
other = wb.create_sheet("Other")
other["B2"] = "z"
wb.save("inline.xlsx")
PY
echo "fixtures written"
