#pragma once
// Questions the reports ask of the mailing's type, which is none before a type is chosen
// (classIs and shapeIs are the table's own).

#include <optional>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

// First-Class parcels are not presorted: they have no tags, qualification report or body.
inline bool firstClassParcels(std::optional<MailType> t) {
    return classIs(t, MailClass::FirstClass) && shapeIs(t, MailShape::Parcels);
}

}  // namespace tallymark
