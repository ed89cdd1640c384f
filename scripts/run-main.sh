#!/usr/bin/env bash
# The main job: an unattended Tallymark sort of the bundled sample list in a fresh
# home folder under out/; anything printed goes as PDF files into out/print/.

set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
log="$(mktemp)"
echo "Building Tallymark and Ostrand (the first build takes several minutes)..."
if ! bash "$root/scripts/build.sh" > "$log" 2>&1; then cat "$log"; exit 1; fi
rm -f "$log"
echo "Built."

out="$root/out"
home="$out/home"
# Earlier runs' PDFs would otherwise stand beside this run's (the printer numbers a new file rather than replace one).
rm -rf "$home" "$out/print"
mkdir -p "$out/print"
# Tallymark writes the results back into the list it sorts: it sorts a copy, in a home
# whose mailer is filled in as a user would before the first sort.
bash "$root/scripts/main-job-home.sh" "$home" "$build/bin/resources"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_DOCUMENTS_DIR="$home/Documents"
export XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export PDF_PRINTER_FOLDER="$out/print" XDG_RUNTIME_DIR="$out/runtime"
# No box waits for an answer: each is answered as its default button would be, and its
# text goes to the error output.
export TALLYMARK_UNATTENDED=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

sample="$home/Documents/Tallymark Sample.xls"
echo "Sorting $(basename "$sample") without stopping for questions..."
set +e
"$build/bin/tallymark" "$sample" NOWARN
rc=$?
set -e

# The mailing's code in words: its class, then what its pieces are.
mail_class() {
  local code="$1" class kind
  case "${code:0:1}" in
    S) class="Standard Mail" ;; F) class="First-Class Mail" ;; P) class="Periodicals" ;;
    B) class="Bound Printed Matter" ;; L) class="Parcel Select Lightweight" ;; *) class="an unknown class" ;;
  esac
  case "${code:1}" in
    AL) kind="automation (barcoded) letters" ;; ML) kind="machinable nonautomation letters" ;;
    NML) kind="nonmachinable letters" ;; NAL) kind="nonautomation letters" ;;
    AF) kind="automation (barcoded) flats" ;; NAF) kind="nonautomation flats" ;;
    COF) kind="co-sacked barcoded and nonbarcoded flats" ;; MKP) kind="marketing parcels" ;;
    MP) kind="machinable parcels" ;; IP) kind="irregular parcels" ;; *) kind="pieces" ;;
  esac
  echo "$class, $kind ($code)"
}

print_file="$XDG_DATA_HOME/Tallymark/tmprint"
if [ "$rc" -eq 0 ] && [ -f "$print_file" ]; then
  read -r read_n rejected code packages containers trays sacks < <(awk '
    NR == 2 { n = $0 } NR == 3 { r = $0 } NR == 4 { code = $0 }
    NR == 6 { packages = $0 - 1 } NR == 7 { containers = $0 - 1 }
    NR > 7 && NR <= 7 + 6 * containers && (NR - 8) % 6 == 3 { if ($0 == "S") sacks++; else trays++ }
    END { printf "%d %d %s %d %d %d %d\n", n, r, code, packages, containers, trays, sacks }' "$print_file")
  echo
  echo "The sort succeeded."
  echo "  Mail class:  $(mail_class "$code")"
  echo "  Records:     $read_n read, $rejected rejected for an insufficient ZIP code, $((read_n - rejected)) sorted"
  echo "  Containers:  $containers ($trays trays, $sacks sacks)"
  echo "  Packages:    $packages"
  echo "  The sort tables are saved in $(echo "$print_file" | sed "s|$home/||") for reprints."
else
  echo
  echo "The sort did not succeed (tallymark ended with exit code $rc); its messages are above."
fi
if [ -n "$(ls -A "$out/print")" ]; then
  echo "Printed into out/print:"
  ls -1 "$out/print" | sed 's/^/  /'
fi
echo "The sorted list (results written back): $sample"
if command -v soffice > /dev/null; then
  csv="$out/csv"
  rm -rf "$csv" && mkdir -p "$csv"
  soffice --headless "-env:UserInstallation=file://$out/lo-profile" --convert-to csv --outdir "$csv" "$sample" \
    > /dev/null 2>&1 || true
  [ -f "$csv/Tallymark Sample.csv" ] && echo "Its first rows:" && head -n 6 "$csv/Tallymark Sample.csv"
fi
exit $rc
