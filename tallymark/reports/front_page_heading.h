#pragma once
// The first page of the instructions from the top down to the postage computation
// heading: title, stamp, date, the settings summary, rejects, form, category, counts.

#include <string>

#include "tallymark/reports/reports_layer.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// The description of a mail type for the class line.
std::string classDescription(MailType t, SizeCategory sizeCategory);
// The processing category word and the statement part a mail type is entered in.
std::string processingCategory(MailType t);
std::string statementPartOf(MailType t);
// The settings line under "Software Settings:" that names the class.
std::string classLine(const ReportsLayer& s);

// Lays out the heading of the page; for the instructions also the summary, leaving penY
// below the computation heading and statementPart set.
void frontPage(ReportsLayer& s);

}  // namespace tallymark
