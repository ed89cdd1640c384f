#pragma once
// What each page of the read-only price dialogs shows: the group title, the column
// heads, the rows of fields (each field a price cell's text as stored) and the forward
// button's caption. Pages are built whole, so each shows correctly on its own.

#include <optional>
#include <string>
#include <vector>

#include "tallymark/prices/price_tables.h"

namespace tallymark {

struct PriceHead {
    std::string text;
    int span = 1;  // grid columns under the head
};

struct PricePage {
    std::string dialogName;  // "TrateDlog1"
    std::string formName;    // "rateDlog1"
    std::string groupTitle;
    std::string rowTitle;                        // above the row labels
    std::vector<std::vector<PriceHead>> heads;   // head lines over the field columns
    struct Row {
        std::string label;
        std::vector<std::optional<std::string>> fields;  // nothing: no field there
        bool captions = false;  // the texts are column captions, not fields
    };
    std::vector<Row> rows;
    std::vector<std::pair<std::string, std::string>> extras;  // caption, field text
    std::string okText;  // "Next" or "Finish"
    bool closeBox = false;
};

// The menu items of "Postage Rates" that open dialogs, in menu order.
enum class PriceRun { Standard, FirstClass, Periodical, BoundPrintedMatter, Lightweight, ExtraServices };

std::vector<PricePage> priceRunPages(const PriceTables& t, PriceRun run);

}  // namespace tallymark
