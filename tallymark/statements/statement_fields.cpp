// Numbers every text and check mark of the statement front pages and loads them from the information.
#include "tallymark/statements/statement_fields.h"

#include <optional>

#include "common/platform/files.h"
#include "tallymark/statements/statements_layer.h"

namespace tallymark {

namespace {

// Text copies the line. MarkX gives " X" and Markx gives " x" when the line holds the row's word.
// MarkBare gives "X" when it holds the word, and MarkBareNot gives "X" when it does not. Blanked
// puts a space before a non-empty value, and Handoff comes from the hand-off file.
enum class How { Text, MarkX, Markx, MarkBare, MarkBareNot, Blanked, Handoff };

using L = StatementLine;

// word is the value a mark row tests its line for; text rows leave it empty.
struct FieldRow {
    std::string_view edit;
    StatementLine line;  // none for the hand-off stamp
    How how;
    std::string_view word = {};
};

// StatementFields[n] is kRows[n - 1].
constexpr FieldRow kRows[69] = {
    {"holder_name", L::HolderName, How::Text},
    {"holder_address", L::HolderAddress, How::Text},
    {"holder_citystzip", L::HolderCityStateZip, How::Text},
    {"holder_phone", L::HolderPhone, How::Text},
    {"postoffice", L::PostOffice, How::Text},
    {"postage_imprint", L::Payment, How::MarkX, "imprint"},
    {"postage_precancel", L::Payment, How::MarkX, "precancel"},
    {"postage_meter", L::Payment, How::MarkX, "meter"},
    {"permit_no", L::PermitNumber, How::Text},
    {"affixed_correct", L::AffixedChoice, How::MarkX, "correct"},
    {"affixed_lowest", L::AffixedChoice, How::MarkX, "lowest"},
    {"affixed_neither", L::AffixedChoice, How::MarkX, "neither"},
    {"cass_month", L::CassMonth, How::Text},
    {"cass_day", L::CassDay, How::Text},
    {"cass_year", L::CassYear, How::Text},
    {"signature_name", L::SignerName, How::Text},
    {"signature_phone", L::SignerPhone, How::Text},
    {"mailing_date", L::MailingDate, How::Text},
    {"affixed_per", L::AffixedAmount, How::Text},
    {"holder_nonprofit", L::HolderNonprofit, How::Text},
    {"move_ancillary", L::MoveUpdate, How::Markx, "ancillary"},
    {"move_ncoa", L::MoveUpdate, How::Markx, "ncoa"},
    {"move_acs", L::MoveUpdate, How::Markx, "acs"},
    {"move_alternative", L::MoveUpdate, How::Markx, "alternative"},
    {"move_multiple", L::MoveUpdate, How::Markx, "multiple"},
    {"move_onecode", L::MoveUpdate, How::Markx, "onecode"},
    {"move_na", L::MoveUpdate, How::Markx, "na"},
    {"holder_email", L::HolderEmail, How::Text},
    {"holder_caps", L::HolderCaps, How::Text},
    {"holder_crid", L::HolderCrid, How::Text},
    {"agent_name", L::AgentName, How::Text},
    {"agent_address", L::AgentAddress, How::Text},
    {"agent_citystzip", L::AgentCityStateZip, How::Text},
    {"agent_crid", L::AgentCrid, How::Text},
    {"agent_phone", L::AgentPhone, How::Text},
    {"owner_name", L::OwnerName, How::Text},
    {"owner_address", L::OwnerAddress, How::Text},
    {"owner_citystzip", L::OwnerCityStateZip, How::Text},
    {"owner_nonprofit", L::OwnerNonprofit, How::Text},
    {"owner_crid", L::OwnerCrid, How::Text},
    {"fedcode", L::FederalAgencyCode, How::Text},
    {"seq_no", L::SequenceNumber, How::Text},
    {"sample_check", L::SampleCheck, How::Blanked},
    {"sample_percent", L::SamplePercent, How::Text},
    {"stats_month", L::StatsMonth, How::Text},
    {"stats_day", L::StatsDay, How::Text},
    {"stats_year", L::StatsYear, How::Text},
    {"dvd", L::Dvd, How::Blanked},
    {"ssf", {}, How::Handoff},
    {"political_yes", L::Political, How::MarkBare, "y"},
    {"political_no", L::Political, How::MarkBareNot, "y"},
    {"election_yes", L::ElectionMail, How::MarkBare, "y"},
    {"election_no", L::ElectionMail, How::MarkBareNot, "y"},
    {"incentive_amt", L::IncentiveAmount, How::Text},
    {"fee_amt", L::FeeAmount, How::Text},
    {"incentive_type", L::IncentiveType, How::Text},
    {"fee_type", L::FeeType, How::Text},
    {"agent_permit", L::AgentPermit, How::Text},
    {"agent_email", L::AgentEmail, How::Text},
    {"pub_no", L::PublicationNumber, How::Text},
    {"edition", L::Edition, How::Text},
    {"issue_date", L::IssueDate, How::Text},
    {"title", L::PublicationTitle, How::Text},
    {"permit_due", L::PermitDue, How::Text},
    {"postoffice_plus4", L::PostOfficePlus4, How::Text},
    {"contact_name", L::ContactName, How::Text},
    {"del_con", L::DelCon, How::Blanked},
    {"sig_con", L::SigCon, How::Blanked},
    {"hpu", L::Hpu, How::Text},
};


}  // namespace

// This is true for a loose-parcel type of any class except Bound Printed Matter, and false for
// every non-parcel type.
bool handoffCode(MailType type) {
    return inLooseParcelSacks(type) && classOf(type) != MailClass::BoundPrintedMatter;
}

// Only 1 to 69 name a row; any other number gives an empty view. For example, 28 reads kRows[27],
// which is "holder_email".
std::string_view statementFieldEdit(int n) { return n >= 1 && n < 70 ? kRows[n - 1].edit : std::string_view(); }

// Without a TAB or "|", find_first_of gives npos and substr returns the whole line. "AB12\tx"
// gives "AB12", and an empty line gives "".
std::string handoffStamp(const std::string& line) { return line.substr(0, line.find_first_of("\t|")); }

void loadStatementFields(StatementFieldTexts& fields, const StatementFile& info, std::optional<MailType> type,
                         const std::optional<std::string>& handoffFirstLine) {
    // The fields are filled from 1 to 69, so each number takes its row from kRows[n - 1].
    for (int n = 1; n < 70; ++n) {
        const FieldRow& r = kRows[n - 1];
        // The hand-off row has no line, so the information is not read for it.
        const std::string v = r.how == How::Handoff ? std::string() : info.text(r.line);
        // The lambda defers holds, so the information is queried only for mark rows.
        const auto marked = [&] { return info.holds(r.line, r.word); };
        switch (r.how) {
        case How::Text: fields[n] = v; break;
        case How::MarkX: fields[n] = marked() ? " X" : ""; break;
        case How::Markx: fields[n] = marked() ? " x" : ""; break;
        case How::MarkBare: fields[n] = marked() ? "X" : ""; break;
        // A yes/no pair tests the same word, so exactly one of the two is marked: a Political line
        // holding "y" puts "X" on political_yes, and any other value puts it on political_no.
        case How::MarkBareNot: fields[n] = !marked() ? "X" : ""; break;
        // For example, "5" prints as " 5", and an empty value stays empty.
        case How::Blanked: fields[n] = v.empty() ? "" : " " + v; break;
        case How::Handoff:
            // Other codes keep the stamp of the last parcel statement.
            if (type && handoffCode(*type)) fields[n] = handoffFirstLine ? handoffStamp(*handoffFirstLine) : "";
            break;
        }
    }
}

// The first line of DataFolder plus "tmhrg" is read when that file exists. A read error gives an
// empty line and a missing file gives nothing; for a hand-off type both leave the stamp empty.
void loadData(StatementsLayer& s) {
    std::optional<std::string> first;
    const std::string path = s.folders.DataFolder + "tmhrg";
    if (common::platform::fileExists(path)) {
        try {
            const common::LineList l = common::LineList::fromText(common::platform::readFile(path));
            first = l.get(0);
        } catch (const common::platform::FileError&) {
            first = std::string();
        }
    }
    // The result is written into the statement fields from the settings' StatementInfo and the
    // presort's mail type.
    loadStatementFields(s.statements.StatementFields, s.settings.StatementInfo, s.presort.mailType, first);
}

}  // namespace tallymark
