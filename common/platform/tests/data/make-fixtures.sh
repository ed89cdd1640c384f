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
#   empty-texts.xls     LibreOffice, Excel 97, from empty-texts.fods: text cells that hold an
#                       empty text, which it stores as empty shared strings
#   formulas.xls        LibreOffice, Excel 97, from an openpyxl workbook made below: a list
#                       whose column of totals is one shared formula, a bold red header,
#                       set column widths, and a second sheet with a formula of its own
#   long-texts.xls      LibreOffice, Excel 97, from long-texts.fods made below: enough text
#                       that the shared strings run on in CONTINUE records, with a 16-bit
#                       and an 8-bit string cut across record boundaries, and rich text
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

lo --convert-to 'xls:MS Excel 97' --outdir "$work" empty-texts.fods
cp "$work/empty-texts.xls" .

# Row i (from 0) holds text(i), its first word bold in every fourth row; the tests make the
# same texts. Then a 16-bit and an 8-bit text, each long enough to cross a record boundary.
/usr/bin/python3 - "$work/long-texts.fods" <<'PY'
import sys
from xml.sax.saxutils import escape

def text(i):
    t = "row %d " % i + "abcdefghij" * (6 + 5 * (i % 6))
    if i % 3 == 1:
        t += " \u03a9\u03bc\u03ad\u03b3\u03b1"
    if i % 3 == 2:
        t += " caf\u00e9"
    return t

rows = []
for i in range(30):
    head, rest = text(i).split(" ", 1)
    if i % 4 == 0:
        head = '<text:span text:style-name="tBold">%s</text:span>' % head
    rows.append(head + " " + escape(rest))
rows += ["\u03a9" * 2000 + " end", "L" * 9000 + " end"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
            ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
            ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
            ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"'
            ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
            ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n'
            '<office:automatic-styles><style:style style:name="tBold" style:family="text">'
            '<style:text-properties fo:font-weight="bold"/></style:style></office:automatic-styles>\n'
            '<office:body><office:spreadsheet><table:table table:name="Long">\n')
    for p in rows:
        f.write('<table:table-row><table:table-cell office:value-type="string"><text:p>%s</text:p>'
                '</table:table-cell></table:table-row>\n' % p)
    f.write('</table:table></office:spreadsheet></office:body></office:document>\n')
PY
lo --convert-to 'xls:MS Excel 97' --outdir "$work" "$work/long-texts.fods"
cp "$work/long-texts.xls" .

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
/usr/bin/python3 - "$work/formulas.xlsx" <<'PY'
import sys
import openpyxl
from openpyxl.styles import Font

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "List"
ws.append(["Name", "ZIP", "Pieces", "Weight", "Total", "Barcode"])
for c in range(1, 7):
    ws.cell(row=1, column=c).font = Font(bold=True, color="FF0000")
names = ["Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo", "Kim", "Lu",
         "Max", "Ned", "Oz", "Pam", "Quin", "Ray", "Sue", "Tom", "Uma", "Vic", "Wes", "Xia"]
for i, n in enumerate(names):
    r = i + 2
    ws.append([n, (2134 + 977 * i) % 99999, i + 1, 0.5 + i / 4, None, None])
    ws.cell(row=r, column=2).number_format = "00000"
    ws.cell(row=r, column=5).value = "=C%d*D%d" % (r, r)
ws.column_dimensions["A"].width = 24
ws.column_dimensions["F"].width = 40
notes = wb.create_sheet("Notes")
notes["A1"] = 2
notes["A2"] = 3
notes["A3"] = "=A1*A2"
wb.save(sys.argv[1])
PY
lo --convert-to 'xls:MS Excel 97' --outdir "$work" "$work/formulas.xlsx"
cp "$work/formulas.xls" .

echo "fixtures written"
