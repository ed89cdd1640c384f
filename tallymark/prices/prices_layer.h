#pragma once
// What the prices work on: the sorted mailing below and the price tables and totals.

#include "tallymark/presort/presort_layer.h"
#include "tallymark/prices/price_state.h"
#include "tallymark/prices/price_tables.h"

namespace tallymark {

struct PricesLayer : PresortLayer {
    PriceTables priceTables;
    PriceState prices;
};

}  // namespace tallymark
