#pragma once
// What the reports work on: the layers below and the reports' own state.

#include <cstdint>

#include "tallymark/listio/list_layer.h"
#include "tallymark/reports/report_state.h"

namespace tallymark {

struct ReportsLayer : ListLayer {
    ReportsState reports;

    // 1 while the after-sort batch prints.
    uint8_t freshSortFlag = 0;
};

}  // namespace tallymark
