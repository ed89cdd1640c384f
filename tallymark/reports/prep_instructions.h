#pragma once
// The Mail Preparation Instructions (kind 1) and the Verification Report (kind 0).

#include <string>
#include <vector>

#include "tallymark/reports/reports_layer.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// The heading of the instructions' body by mail type; empty for First-Class flats.
std::string bodyHeading(MailType t, long long pieceMicroOunces);

// A settings line the report reads that is not a number, as the warning that says so;
// empty when the settings are sound.
std::string instructionsSettingsProblem(const ReportsLayer& s, int kind);

// The report entry the batch, the File menu and the verify driver call.
void printPrepInstructions(ReportsLayer& s, int kind);
// Its print job's title.
std::string prepJobTitle(int kind);

// The package paragraph of package k.
void pkgHeader(ReportsLayer& s, int k, const std::string& word);
// One cell of the ZIP list.
void zipPrinter(ReportsLayer& s, int l);
// The stacks of the packages of flat tray j (packageStack).
void columnassign(ReportsLayer& s, int j);
// The rejected-ZIP list.
void rejects(ReportsLayer& s, int kind);

}  // namespace tallymark
