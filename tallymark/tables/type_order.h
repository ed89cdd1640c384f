#pragma once
// The check every per-type table makes once: one row per mail type, in the types' order,
// so a row is found by the type's number.

#include <array>
#include <cstddef>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

template <typename Row>
constexpr bool rowsInTypeOrder(const std::array<Row, kMailTypeCount>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].type) != i) return false;
    return true;
}

}  // namespace tallymark
