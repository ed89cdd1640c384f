#pragma once
// Tray and sack tags: the three tag layouts drawn for one container, and the print job
// that puts the tags of all containers two to a row on business-card stock.

#include <string>

#include "common/tag_font_sizes.h"
#include "common/tag_layout.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

using common::TagLayout;

// Whether container j's label ends in a ZIP Code or a 3-digit prefix that the barcodes
// can carry; a tag of a label that does not shows the label and no barcode.
bool labelHasZip(const ReportsLayer& s, int j);

// Which tag container j gets, from the tag style, the container type, the barcoding and
// the mail type.
TagLayout tagLayout(const ReportsLayer& s, int j);

// The texts of container j's tag.
std::string tagContentLine(const ReportsLayer& s, int j);
// "Tray # 3   120 pc", "Sack # 3   40 pc", or "Sack #3   40 pc" on a one-inch tag.
std::string tagTrayLine(const ReportsLayer& s, int j, TagLayout layout);
// The Intelligent Mail number as printed under its barcode: grouped after a 6- or
// 9-digit Mailer ID, as it stands otherwise.
std::string readableTrayNumber(const ReportsLayer& s, int j);
// A tag font size of the settings (lines 2 to 6) as set on the canvas.
common::TagFontSizes tagFontSizes(const ReportsLayer& s);

// Draws container j's tag with its top-left corner at (x0, y0) dots. A picture (the
// instructions' copy of the tag) always has a solid frame and leaves out the
// traditional tag's 4-point step. Returns pictureTextTop.
int drawTag(ReportsLayer& s, int j, int x0, int y0, bool picture);
// Where the instructions go on beside a tag picture drawn at y0 (dots).
int pictureTextTop(const ReportsLayer& s, int j, int y0);

// What stops the tags of this mailing before anything prints: a damaged tag font size
// or the missing Mailer ID and company name of Intelligent Mail tags. Empty when none.
std::string tagSettingsProblem(const ReportsLayer& s);

// Prints the tags of the sort tables in memory (after a sort, or a reprint).
void SackLabels(ReportsLayer& s);
// Its print job's title: sack tags or tray tags, as the mailing's containers are.
std::string tagJobTitle(const ReportsLayer& s);

}  // namespace tallymark
