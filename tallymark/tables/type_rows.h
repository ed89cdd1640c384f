#pragma once
// A rule table of one row per mail type, in the types' order: checked once when it is
// compiled, read by the type's position.

#include <array>
#include <cstddef>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

template <typename Row>
using TypeRows = std::array<Row, kMailTypeCount>;

template <typename Row>
constexpr bool rowsInTypeOrder(const TypeRows<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].type) != i) return false;
    return true;
}

template <typename Row>
const Row& rowOf(const TypeRows<Row>& rows, MailType t) {
    return rows[static_cast<std::size_t>(t)];
}

}  // namespace tallymark
