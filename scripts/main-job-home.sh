#!/usr/bin/env bash
# The fresh home of the main job: its Documents folder with a copy of the sample list, and
# a sample mailer, as a user fills in Mailer Information before the first sort: the entry
# post office (its ZIP names the mixed-ADC trays and goes on every tag), the company and
# the Mailer ID of the Intelligent Mail tags. The other settings come from the bundled
# defaults when Tallymark first starts.
# Usage: main-job-home.sh HOME RESOURCES (HOME's data folder is HOME/.local/share).
set -euo pipefail
home="$1"
resources="$2"
settings="$home/.local/share/Tallymark/tables"
mkdir -p "$home/Documents" "$settings"
cp "$resources/Tallymark Sample.xls" "$home/Documents/Tallymark Sample.xls"
# mailer.dat, one value a line: (unused), city, state and ZIP of the entry post office,
# entry at that post office (0), company, job (none), Mailer ID, (unused).
printf '%s\n' "" "COLUMBUS" "OH" "43215" "0" "My Company" "" "123456" "" > "$settings/mailer.dat"
