#pragma once
// The presort's own values between its levels and after a sort.

#include <QDate>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct PresortLayer;

struct PresortState {
    // The mailing's type, set at the start of a sort or by a reprint; none before either.
    std::optional<MailType> mailType;
    // The type, for routines that run only once a sort or a reprint has set it.
    MailType type() const { return mailType.value(); }
    // Its code as files and pages show it; empty while there is none.
    std::string mailTypeCode() const { return mailType ? std::string(codeText(*mailType)) : std::string(); }

    // Sort counters. The ZIP groups are rows 1..zipGroupCount, the packages
    // 1..nextPackage - 1, the containers 1..nextContainer - 1.
    int32_t zipGroupCount = 0;
    int32_t nextPackage = 1;
    int32_t nextContainer = 1;
    int32_t packagedPieces = 0;       // paces the progress picture only
    int32_t containerizedPieces = 0;  // accepted pieces in containers

    // How the 5-digit level prepares the mailing: "Bundles and Sacks", "Bundles and Trays",
    // "Trays" or "Sacks". Later levels of the same sort decide on it; the progress
    // display's BottomLabel only shows it.
    std::string containerKind;

    // Intelligent Mail serial number of container 1 of the tables in memory.
    int64_t firstTrayNumber = 0;

    // The date the last sort was prepared for.
    QDate mailingDate;

    // Writes the time-stamp line of the parcel hand-off file after a parcel sort; supplied
    // by the list writer. Nothing is stamped while it is unset.
    std::function<void(PresortLayer&)> savetransaction;
};

}  // namespace tallymark
