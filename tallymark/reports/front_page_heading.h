#pragma once
// The first page of the instructions from the top down to the postage computation
// heading: title, stamp, date, the settings summary, rejects, form, category, counts.

#include <string>

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// The description of a mail type for the class line.
std::string classDescription(const std::string& mailTypeCode, const std::string& sizeCategory);
// The processing category word and the statement part a mail type is entered in.
std::string processingCategory(const std::string& mailTypeCode);
std::string statementPartOf(const std::string& mailTypeCode);
// The settings line under "Software Settings:" that names the class.
std::string classLine(const ReportsLayer& s);

// Lays out the heading of the page; for the instructions also the summary, leaving penY
// below the computation heading and statementPart set.
void frontPage(ReportsLayer& s);

}  // namespace tallymark
