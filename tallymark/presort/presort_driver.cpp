// Runs one presort: mailing date, table edition, refusals, the code's level pipeline, the print file.
#include "tallymark/presort/presort_driver.h"

#include <cmath>

#include "common/platform/files.h"
#include "tallymark/presort/capacity.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/presort/print_file.h"
#include "tallymark/presort/sorting_tables.h"

namespace tallymark {

namespace {

using common::platform::showError;
using common::platform::showWarning;

// These conditions serve as a step's when. Each one reads the settings at the moment its step is
// reached. A PR footnote that changed the entry from SCF to NDC earlier in the same sort is
// therefore seen by entryNDC.
bool prefsLocalThreeDigit(const PresortLayer& s) { return s.settings.PrefsSettings.localThreeDigit(); }
// Both must hold: the mailing is machinable and the preference asks for facility sacks.
bool facilitySacks(const PresortLayer& s) {
    return s.settings.MailTypeSettings.machinable() && s.settings.PrefsSettings.fssFacilitySacks();
}
bool entrySCForNDC(const PresortLayer& s) { return mailerEntry(s) == Entry::Scf || mailerEntry(s) == Entry::Ndc; }
bool entryNDC(const PresortLayer& s) { return mailerEntry(s) == Entry::Ndc; }
// A 5.5-ounce piece entered at an SCF gives true. A 6.0-ounce piece, or entry elsewhere, gives
// false.
bool lightEnteredAtFacility(const PresortLayer& s) { return pieceWeight(s) < 6 && entrySCForNDC(s); }
// With 10 pieces and 10 rejects this is 0, so false.
bool anyAccepted(const PresortLayer& s) { return s.counters.pieceCount - s.counters.rejectCount >= 1; }
// Needs at least two columns. One column, or 0 from a damaged line, gives false, and the column
// split is skipped.
bool flatTrayInColumns(const PresortLayer& s) { return flatTrayColumns(s) >= 2; }

// The in-memory edits of ndcasffootnotes, taken back whatever way the sort ends.
class FootnoteUndo {
public:
    // Copies the three charts and the mailer's entry when constructed. It must be built before any
    // ndcasffootnotes call so that it keeps the unedited versions.
    explicit FootnoteUndo(PresortLayer& s)
        : s_(s),
          ndcchrt_(s.sortingTables[ST::ndcchrt]),
          asfchrt_(s.sortingTables[ST::asfchrt]),
          ndclist_(s.sortingTables[ST::ndclist]),
          entry_(s.settings.MailerSettings.entry()),
          hadEntryLine_(s.settings.MailerSettings.count() > 4) {}
    // Restores on destruction too, so an exception thrown out of the pipeline or saveTables still
    // puts the charts back.
    ~FootnoteUndo() { restore(); }
    // done_ makes a second call a no-op. SortSequence calls restore explicitly, and the destructor
    // then does nothing. This matters because the saved copies have been moved from.
    void restore() {
        if (done_) return;
        done_ = true;
        s_.sortingTables[ST::ndcchrt] = std::move(ndcchrt_);
        s_.sortingTables[ST::asfchrt] = std::move(asfchrt_);
        s_.sortingTables[ST::ndclist] = std::move(ndclist_);
        // The entry is written back only when the mailer list had an entry line when this was
        // built, or has one now. Otherwise the list is left as it is.
        if (hadEntryLine_ || s_.settings.MailerSettings.count() > 4) s_.settings.MailerSettings.setEntry(entry_);
    }

private:
    PresortLayer& s_;
    common::LineList ndcchrt_, asfchrt_, ndclist_;
    Entry entry_;
    bool hadEntryLine_;
    bool done_ = false;
};

void setChartLine(common::LineList& chart, std::size_t line, const std::string& value) { chart.set(line, value); }

}  // namespace

// Returns today for an empty line. Otherwise the trimmed text is tried first as
// month/day/four-digit year, then as month/day/two-digit year.
QDate mailingDateFor(const std::string& text, const QDate& today) {
    if (text.empty()) return today;
    const QString t = QString::fromStdString(text).trimmed();
    // Always month/day/year, whatever the system's regional settings say.
    QDate d = QDate::fromString(t, "M/d/yyyy");
    // Qt reads a two-digit year into the 1900s. "3/4/25" therefore first becomes 3/4/1925, and the
    // next line moves it to 3/4/2025.
    if (!d.isValid()) d = QDate::fromString(t, "M/d/yy");
    // A two-digit year is read into the 1900s; mailings are of this century.
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
    // A date that is unreadable or before today gives today. A date equal to today passes, since
    // today > d is false.
    if (!d.isValid() || today > d) return today;
    return d;
}

// Checks run in order and the first failure wins: damaged settings lines, then an unknown mailing
// type, then a flat tray that holds nothing. Nothing in the layer is changed.
std::optional<std::string> sortRefusal(const PresortLayer& s) {
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    // Every line a sort reads from the settings files, before anything is changed
    // (start-up checked them; a caller that filled the lists itself did not). Once they
    // pass, every piece has a weight where one is needed, a package holds a piece and a
    // sack has its weight.
    try {
        // checkLines throws SettingsDamaged, and its message becomes the refusal text shown to the
        // user.
        s.settings.checkLines();
    } catch (const common::SettingsDamaged& e) {
        return std::string(e.what());
    }
    // mailTypeFor gives nothing when the saved categories match no known type. SortSequence reads
    // the same function again once this check has passed.
    const std::optional<MailType> type = mailTypeFor(mt);
    if (!type)
        return std::string("The mailing categories saved in mailtype.dat do not describe a mailing that Tallymark "
                           "can sort. Please choose the mailing categories again on the Mailing Categories screen, "
                           "then sort again.");
    // Flat tray capacity is checked only for types packed in flat trays. For any other type, a
    // capacity of 0 does not stop the sort.
    if (inFlatTrays(*type) && s.trayCapacities.flatTrayCapacity < 1)
        return std::string("A flat tray of this mailing would hold no pieces. Please check the number of pieces "
                           "in a 5-inch stack and the number of columns in a flat tray on the Mailing Categories "
                           "screen, then sort again.");
    return std::nullopt;
}

void ndcasffootnotes(PresortLayer& s, const std::string& keyword) {
    SortingTables& t = s.sortingTables;
    MailerFile& mailer = s.settings.MailerSettings;
    // The prefix comes from the mailer's own ZIP, not from any piece.
    const int32_t prefix = prefixOf(mailer.zip());
    if (keyword == "PR") {
        // Applies only when the mailer's prefix is 006–009 and entry is not already NDC.
        if (prefix >= 6 && prefix <= 9 && mailer.entry() != Entry::Ndc) {
            common::LineList& list = t[ST::ndclist];
            const std::string label = "SCF SAN JUAN PR 006";
            // Appends the label, then scans for its first occurrence; the scan always ends,
            // because the label was just appended. If an equal line was already in the list, that
            // earlier line number is the one used.
            list.append(label);
            std::size_t line = 0;
            while (list[line] != label) ++line;
            for (std::size_t p : {6, 7, 8, 9}) setChartLine(t[ST::ndcchrt], p, std::to_string(line));
            // SCF entry becomes NDC here. The entryNDC steps of the same pipeline then run;
            // FootnoteUndo puts the entry back afterwards.
            if (mailer.entry() == Entry::Scf) mailer.setEntry(Entry::Ndc);
        }
    } else if (keyword == "BUFFALO") {
        // A result of 0 or less is treated as "no BUFFALO line", and nothing is changed.
        const int32_t line = lastLineContaining(t[ST::asflist], "BUFFALO");
        if (line > 0) {
            common::LineList& chart = t[ST::asfchrt];
            const std::string text = std::to_string(line);
            for (std::size_t p = 1; p < chart.count(); ++p)
                if (chart[p] == text) chart.set(p, "0");
        }
    } else if (keyword == "OFFSHORE") {
        // Each listed prefix is set to "0" in both the ASF and NDC charts.
        for (std::size_t p : {6, 7, 8, 9, 967, 968, 969, 995, 996, 997, 998, 999}) {
            setChartLine(t[ST::asfchrt], p, "0");
            setChartLine(t[ST::ndcchrt], p, "0");
        }
    }
}

namespace {

using S = Step;
using P = PresortPipeline;
// When false, as in {S::emptyPackages, false, cond}, only the condition decides whether the step
// runs.
constexpr bool kIfLeft = true;  // the step runs only while pieces are left

struct PipelineRow {
    PresortPipeline pipeline;
    Pipeline value;
};

// Each presort pipeline's footnotes and levels, in the order they run.
const PipelineRow kPipelines[] = {
    {P::StandardNonmachinableLetters,
     {{"OFFSHORE"},
      {{S::dSort}, {S::threeSort, kIfLeft}, {S::adcSort, kIfLeft}, {S::lastBagSort, kIfLeft}, {S::trayShuffle}}}},
    {P::StandardMachinableLetters,
     {{"OFFSHORE"},
      {{S::dSort},
       {S::emptyPackages},
       {S::threeSort, kIfLeft, prefsLocalThreeDigit},
       {S::emptyPackages, kIfLeft},
       {S::aadcGroups, kIfLeft},
       {S::aadcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::trayShuffle}}}},
    {P::AutomationLetters,
     {{"OFFSHORE"},
      {{S::dSort},
       {S::emptyPackages},
       {S::threeSchemeSortTray, kIfLeft},
       {S::aadcGroups, kIfLeft},
       {S::aadcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::trayShuffle}}}},
    {P::SackedFlats,
     {{"OFFSHORE"},
      {{S::dSort},
       {S::fsfSort, kIfLeft, facilitySacks},
       {S::threeSort, kIfLeft},
       {S::adcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::MarketingParcels,
     {{"PR"},
      {{S::dSort},
       {S::scfSort, kIfLeft, lightEnteredAtFacility},
       {S::emptyPackages, false, lightEnteredAtFacility},
       {S::asfndcEntrySort, kIfLeft, entryNDC},
       {S::originNDCSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::IrregularParcels,
     {{"PR"},
      {{S::dSort},
       {S::scfSort, kIfLeft, entrySCForNDC},
       {S::emptyPackages, false, entrySCForNDC},
       {S::asfndcEntrySort, kIfLeft, entryNDC},
       {S::originNDCSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::MachinableParcels,
     {{"PR", "BUFFALO"},
      {{S::dSort},
       {S::asfndcEntrySort, kIfLeft, entryNDC},
       {S::originNDCSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::BoundIrregularParcels,
     {{"OFFSHORE"},
      {{S::dSort},
       {S::threeSort, kIfLeft},
       {S::scfSort, kIfLeft},
       {S::adcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::BoundMachinableParcels,
     {{"PR", "BUFFALO"},
      {{S::dSort},
       {S::asfndcEntrySort, kIfLeft, entryNDC},
       {S::ndcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
    {P::FirstClassAutomationLetters,
     {{},
      {{S::dSort},
       {S::emptyPackages},
       {S::threeSchemeSortTray, kIfLeft},
       {S::aadcGroups, kIfLeft},
       {S::aadcSort, kIfLeft},
       {S::emptyPackages, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::trayShuffle}}}},
    {P::FirstClassMachinableLetters,
     {{},
      {{S::dSort},
       {S::emptyPackages},
       {S::threeSort, kIfLeft},
       {S::aadcSort, kIfLeft},
       {S::emptyPackages, kIfLeft},
       {S::aadcGroups, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::trayShuffle}}}},
    {P::FirstClassAutomationFlats,
     {{},
      {{S::dSort},
       {S::flattray5DGlimit},
       {S::threeSort, kIfLeft},
       {S::adcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle},
       {S::columnsplit, false, flatTrayInColumns}}}},
    {P::FirstClassNonautomationFlats,
     {{},
      {{S::dSort},
       {S::threeSort, kIfLeft},
       {S::adcSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle},
       {S::columnsplit, false, flatTrayInColumns}}}},
    {P::FirstClassParcels, {{}, {{S::dSort}, {S::lastBagSort, false, anyAccepted}, {S::bagShuffle}}}},
    {P::PeriodicalAutomationLetters,
     {{},
      {{S::dSort},
       {S::emptyPackages},
       {S::threeSchemeSortTray, kIfLeft},
       {S::aadcSort, kIfLeft},
       {S::emptyPackages, kIfLeft},
       {S::aadcGroups, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::trayShuffle}}}},
    {P::PeriodicalNonautomationLetters,
     {{}, {{S::dSort}, {S::threeSort, kIfLeft}, {S::adcSort, kIfLeft}, {S::lastBagSort, kIfLeft}, {S::trayShuffle}}}},
    {P::PeriodicalSacks,
     {{},
      {{S::dSort},
       {S::fsfSort, kIfLeft, facilitySacks},
       {S::threeSort, kIfLeft},
       {S::scfSort, kIfLeft},
       {S::adcSort, kIfLeft},
       {S::omxSort, kIfLeft},
       {S::lastBagSort, kIfLeft},
       {S::bagShuffle}}}},
};

}  // namespace

// Finds the type's pipeline through mailTypeRow. If no table row matches, it returns an empty
// pipeline, and SortSequence then applies no footnotes and runs no steps.
Pipeline pipelineFor(MailType type) {
    const PresortPipeline wanted = mailTypeRow(type).pipeline;
    for (const PipelineRow& row : kPipelines)
        if (row.pipeline == wanted) return row.value;
    return {};
}

void runPipeline(PresortLayer& s, const Pipeline& pipeline, const std::function<void(Step)>& afterEach) {
    for (const PipelineStep& step : pipeline.steps) {
        // The pieces-left test comes before the step's own condition. Because piecesLeft is read
        // afresh before each step, a step that containerizes the last piece causes every later
        // ifLeft step to be skipped.
        if (step.ifLeft && !piecesLeft(s)) continue;
        if (step.when && !step.when(s)) continue;
        stepRoutine(step.step)(s);
        // afterEach sees only steps that actually ran.
        if (afterEach) afterEach(step.step);
    }
}

bool SortSequence(PresortLayer& s) {
    common::ProgressDisplay* display = s.services.progress;
    // A busy cursor while the sort works.
    if (display) {
        display->busyCursor = true;
        display->refresh();
    }
    PresortState& ps = s.presort;

    try {
        // Mailing date.
        const QDate today = s.services.clock ? s.services.clock->now().date() : QDate::currentDate();
        ps.mailingDate = mailingDateFor(s.settings.StatementInfo.mailingDate(), today);

        // Table edition.
        const std::string first = s.folders.ResourcesFolder + "firsttables/";
        const std::string second = s.folders.ResourcesFolder + "secondtables/";
        const QDate switchDate = s.tablesSwitchDate.date();
        std::string edition;
        // Switches only between the two known editions, by comparing the mailing date with the
        // switch date. For example, a mailing dated before the switch while the second tables are
        // loaded goes back to the first tables. A TableFolder that is neither folder never
        // changes.
        if (ps.mailingDate < switchDate && s.folders.TableFolder == second) edition = first;
        if (ps.mailingDate >= switchDate && s.folders.TableFolder == first) edition = second;
        if (!edition.empty()) {
            const std::string previous = s.folders.TableFolder;
            s.folders.TableFolder = edition;
            try {
                reloadlabellists(s);
            } catch (const common::platform::FileError&) {
                // Tables that could not be read leave the edition in use as it was.
                if (s.sortingTables.loadedFrom() != edition) s.folders.TableFolder = previous;
                throw;
            }
        }

        // The mailing's code, and settings a sort cannot work with.
        if (const auto why = sortRefusal(s)) {
            showWarning(s.ui(), *why);
            return false;
        }
        ps.mailType = mailTypeFor(s.settings.MailTypeSettings);

        // Counters, on tables that hold their row 0 only.
        s.sort.reset();
        ps.zipGroupCount = 0;
        ps.nextPackage = 1;
        ps.nextContainer = 1;
        // Rejects count as already packaged for the progress picture. containerizedPieces starts
        // at 0 because piecesLeft subtracts rejectCount separately.
        ps.packagedPieces = s.counters.rejectCount;
        ps.containerizedPieces = 0;

        // The level pipeline, on chart edits made for this sort only.
        FootnoteUndo undo(s);
        const Pipeline pipeline = pipelineFor(*ps.mailType);
        // The footnotes edit the charts and entry before any step reads them.
        for (const std::string& k : pipeline.footnotes) ndcasffootnotes(s, k);
        runPipeline(s, pipeline);

        // Package cap.
        packageCap(s);
        s.sort.markFilled();
        // The sort's tables and print file, then the charts as they were.
        saveTables(s);
        // The charts and entry are restored before the parcel stamp.
        undo.restore();
        // The parcel hand-off stamp, for the types prepared as parcels in sacks (Periodicals
        // parcels are bundles).
        if (inLooseParcelSacks(*ps.mailType) && ps.savetransaction)
            ps.savetransaction(s);
    } catch (const common::platform::FileError& e) {
        // Write and read failures show an error box; damaged settings show a warning.
        showError(s.ui(), e.what());
        return false;
    } catch (const common::SettingsDamaged& e) {
        showWarning(s.ui(), e.what());
        return false;
    }

    // The envelope done, its sticker away.
    if (display) {
        // The finished picture is shown only when the sort succeeded.
        display->Image2.fill(common::kTeal);
        display->Stckr.visible = false;
        display->refresh();
    }
    return true;
}

}  // namespace tallymark
