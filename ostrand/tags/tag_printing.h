#pragma once
// Tray and sack tags on one sheet of business-card stock: two columns of five cards,
// 3.5 x 2 inches each, row 1 on the left card of the first row.

#include <array>
#include <string>

#include "common/platform/printer.h"
#include "ostrand/tags/tags_model.h"

namespace ostrand {

struct TagSheet {
    std::string tagKind;  // "T" or "I"
    MailChoice mail;
    std::array<TagRow, kTagRows> rows;
    std::string company, cityState, mailerId;  // prefs lines 7 to 9
    TagFontFile fonts;                         // OstrandTagFontSettings
    double dotsPerPointX = 0, dotsPerPointY = 0;
};

// Draws every printable row on the current page of the open print job.
void printtags(common::platform::Printer& printer, const TagSheet& sheet);

}  // namespace ostrand
