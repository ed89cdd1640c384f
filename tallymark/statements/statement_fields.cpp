#include "tallymark/statements/statement_fields.h"

#include <optional>

#include "common/platform/files.h"
#include "tallymark/statements/statements_layer.h"

namespace tallymark {

namespace {

enum class How { Text, MarkX, Markx, MarkBare, MarkBareNot, Blanked, Handoff };

struct FieldRow {
    std::string_view edit;
    int line;
    How how;
    std::string_view word = {};
};

constexpr FieldRow kRows[70] = {
    {"", 0, How::Text},
    {"holder_name", 1, How::Text},
    {"holder_address", 2, How::Text},
    {"holder_citystzip", 3, How::Text},
    {"holder_phone", 4, How::Text},
    {"postoffice", 5, How::Text},
    {"postage_imprint", 6, How::MarkX, "imprint"},
    {"postage_precancel", 6, How::MarkX, "precancel"},
    {"postage_meter", 6, How::MarkX, "meter"},
    {"permit_no", 7, How::Text},
    {"affixed_correct", 8, How::MarkX, "correct"},
    {"affixed_lowest", 8, How::MarkX, "lowest"},
    {"affixed_neither", 8, How::MarkX, "neither"},
    {"cass_month", 9, How::Text},
    {"cass_day", 10, How::Text},
    {"cass_year", 11, How::Text},
    {"signature_name", 12, How::Text},
    {"signature_phone", 13, How::Text},
    {"mailing_date", 14, How::Text},
    {"affixed_per", 15, How::Text},
    {"holder_nonprofit", 16, How::Text},
    {"move_ancillary", 17, How::Markx, "ancillary"},
    {"move_ncoa", 17, How::Markx, "ncoa"},
    {"move_acs", 17, How::Markx, "acs"},
    {"move_alternative", 17, How::Markx, "alternative"},
    {"move_multiple", 17, How::Markx, "multiple"},
    {"move_onecode", 17, How::Markx, "onecode"},
    {"move_na", 17, How::Markx, "na"},
    {"holder_email", 18, How::Text},
    {"holder_caps", 19, How::Text},
    {"holder_crid", 20, How::Text},
    {"agent_name", 21, How::Text},
    {"agent_address", 22, How::Text},
    {"agent_citystzip", 23, How::Text},
    {"agent_crid", 24, How::Text},
    {"agent_phone", 25, How::Text},
    {"owner_name", 26, How::Text},
    {"owner_address", 27, How::Text},
    {"owner_citystzip", 28, How::Text},
    {"owner_nonprofit", 29, How::Text},
    {"owner_crid", 30, How::Text},
    {"fedcode", 31, How::Text},
    {"seq_no", 32, How::Text},
    {"sample_check", 33, How::Blanked},
    {"sample_percent", 34, How::Text},
    {"stats_month", 35, How::Text},
    {"stats_day", 36, How::Text},
    {"stats_year", 37, How::Text},
    {"dvd", 38, How::Blanked},
    {"ssf", 0, How::Handoff},
    {"political_yes", 52, How::MarkBare, "y"},
    {"political_no", 52, How::MarkBareNot, "y"},
    {"election_yes", 53, How::MarkBare, "y"},
    {"election_no", 53, How::MarkBareNot, "y"},
    {"incentive_amt", 40, How::Text},
    {"fee_amt", 41, How::Text},
    {"incentive_type", 42, How::Text},
    {"fee_type", 43, How::Text},
    {"agent_permit", 44, How::Text},
    {"agent_email", 45, How::Text},
    {"pub_no", 46, How::Text},
    {"edition", 47, How::Text},
    {"issue_date", 48, How::Text},
    {"title", 49, How::Text},
    {"permit_due", 50, How::Text},
    {"postoffice_plus4", 51, How::Text},
    {"contact_name", 54, How::Text},
    {"del_con", 55, How::Blanked},
    {"sig_con", 56, How::Blanked},
    {"hpu", 57, How::Text},
};


}  // namespace

bool handoffCode(MailType type) {
    return inLooseParcelSacks(type) && classOf(type) != MailClass::BoundPrintedMatter;
}

std::string_view statementFieldEdit(int n) { return n >= 1 && n < 70 ? kRows[n].edit : std::string_view(); }

std::string handoffStamp(const std::string& line) { return line.substr(0, line.find_first_of("\t|")); }

void loadStatementFields(StatementFieldTexts& fields, const common::LineList& info, std::optional<MailType> type,
                         const std::optional<std::string>& handoffFirstLine) {
    for (int n = 1; n < 70; ++n) {
        const FieldRow& r = kRows[n];
        const std::string v = info.get(static_cast<std::size_t>(r.line));
        switch (r.how) {
        case How::Text: fields[n] = v; break;
        case How::MarkX: fields[n] = v == r.word ? " X" : ""; break;
        case How::Markx: fields[n] = v == r.word ? " x" : ""; break;
        case How::MarkBare: fields[n] = v == r.word ? "X" : ""; break;
        case How::MarkBareNot: fields[n] = v != r.word ? "X" : ""; break;
        case How::Blanked: fields[n] = v.empty() ? "" : " " + v; break;
        case How::Handoff:
            // Other codes keep the stamp of the last parcel statement.
            if (type && handoffCode(*type)) fields[n] = handoffFirstLine ? handoffStamp(*handoffFirstLine) : "";
            break;
        }
    }
}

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
    loadStatementFields(s.statements.StatementFields, s.settings.StatementInfo, s.presort.mailType, first);
}

}  // namespace tallymark
