#pragma once
// What reading and writing the mailing list works on: the layers below and the list's own
// state.

#include "tallymark/listio/list_state.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

struct ListLayer : PricesLayer {
    ListState list;
};

}  // namespace tallymark
