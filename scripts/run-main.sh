#!/usr/bin/env bash
# The main job: an unattended Tallymark sort of the bundled sample list in a fresh
# home folder under out/; anything printed goes as PDF files into out/print/.

set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
log="$(mktemp)"
if ! bash "$root/scripts/build.sh" > "$log" 2>&1; then cat "$log"; exit 1; fi
rm -f "$log"

out="$root/out"
home="$out/home"
rm -rf "$home"
mkdir -p "$home/Documents" "$out/print"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_DOCUMENTS_DIR="$home/Documents"
export XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export PDF_PRINTER_FOLDER="$out/print" XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Tallymark writes the results back into the list it sorts: it sorts a copy.
sample="$home/Documents/Tallymark Sample.xls"
cp "$build/bin/resources/Tallymark Sample.xls" "$sample"
set +e
"$build/bin/tallymark" "$sample" NOWARN
rc=$?
set -e
echo "tallymark ended with exit code $rc"
echo "Data folder:"
find "$XDG_DATA_HOME/Tallymark" -type f | sort | sed "s|$home/||"
print_file="$XDG_DATA_HOME/Tallymark/tmprint"
if [ -f "$print_file" ]; then
  echo "Sorted as $(sed -n 4p "$print_file"): $(sed -n 2p "$print_file") records read, $(sed -n 3p "$print_file") rejected; the sort tables are saved in tmprint"
fi
echo "The sorted list: $sample"
if command -v soffice > /dev/null; then
  csv="$out/csv"
  rm -rf "$csv" && mkdir -p "$csv"
  soffice --headless "-env:UserInstallation=file://$out/lo-profile" --convert-to csv --outdir "$csv" "$sample" \
    > /dev/null 2>&1 || true
  [ -f "$csv/Tallymark Sample.csv" ] && head -n 6 "$csv/Tallymark Sample.csv"
fi
echo "Printed:"
ls -1 "$out/print"
exit $rc
