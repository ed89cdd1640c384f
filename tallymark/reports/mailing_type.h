#pragma once
// Questions the reports ask of the mailing's type, which is none before a type is chosen
// (classIs and shapeIs are the table's own).

#include <initializer_list>
#include <optional>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

inline bool typeIn(std::optional<MailType> t, std::initializer_list<MailType> types) { return t && codeIn(*t, types); }
// First-Class parcels are not presorted: they have no tags, qualification report or body.
inline bool firstClassParcels(std::optional<MailType> t) {
    return classIs(t, MailClass::FirstClass) && shapeIs(t, MailShape::Parcels);
}

}  // namespace tallymark
