#pragma once
// One presort of the piece table: the mailing date and table edition, the mailing's code,
// its level pipeline, the package cap, the print file, and the parcel hand-off stamp.

#include <QDate>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tallymark/presort/levels.h"
#include "tallymark/presort/presort_layer.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

// Runs the sort. False when it was refused (settings that cannot be sorted: a code outside
// the 28, a missing weight, stack, flat tray or sack size) or a file could not be written;
// a message box has said why and the caller prints and writes nothing. The in-memory
// chart edits of the sort are undone on every path.
bool SortSequence(PresortLayer& s);

// The date a mailing is prepared for: StatementInfo line 14 when it reads as a date (the
// system's short format, else month/day/year) that is not in the past, else today.
QDate mailingDateFor(const std::string& statementLine14, const QDate& today);

// Why the settings cannot be sorted, or nothing when they can.
std::optional<std::string> sortRefusal(const PresortLayer& s);

// Adapts the NDC and ASF charts and the mailer's entry to the mailing, in memory only:
// "OFFSHORE", "PR" or "BUFFALO".
void ndcasffootnotes(PresortLayer& s, const std::string& keyword);

// One step of a pipeline: its routine runs when its condition holds and, for a step
// marked ifLeft, while an accepted piece is outside every container.
struct PipelineStep {
    Step step;
    bool ifLeft = false;
    bool (*when)(const PresortLayer&) = nullptr;
};

struct Pipeline {
    std::vector<std::string> footnotes;
    std::vector<PipelineStep> steps;
};

// The pipeline of a code (one of the 28).
Pipeline pipelineFor(MailType type);

// Runs the steps of a pipeline (not its footnotes); afterEach, when given, sees the tables
// after every step run.
void runPipeline(PresortLayer& s, const Pipeline& pipeline, const std::function<void(Step)>& afterEach = {});

}  // namespace tallymark
