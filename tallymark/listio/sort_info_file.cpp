// Writes the sort order, endorsements, trays and groups to a separate sort information file.
#include <unordered_map>

#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"

namespace tallymark {

namespace {

std::string defaultSortInfoPath(const ListLayer& s) { return s.folders.DocumentsFolder + "TMSort1.txt"; }

}  // namespace

// The save dialog opens at the default path. If it gives no name back, the default path is used.
std::string openOutputFile(ListLayer& s) {
    std::string path = defaultSortInfoPath(s);
    if (s.settings.PrefsSettings.askForName()) {
        common::platform::FileDialogRequest r;
        r.title = "Choose or name a file for the sorting information";
        r.filter = "text files|*.txt";
        r.directory = path;
        r.defaultSuffix = "txt";
        r.confirmOverwrite = true;
        if (auto chosen = s.ui().saveFileName(r)) path = *chosen;
    }
    return path;
}

WriteOutcome writeSortInfoFile(ListLayer& s) {
    startWriterProgress(s, "Sort Order and Endorsements");
    const std::string path = openOutputFile(s);

    const auto& T = s.sort;
    const auto& P = s.pieces;
    // The setting picks between the four fields quoted and comma-separated, or tab-separated.
    const bool quotedForm = s.settings.PrefsSettings.commaDelimited();
    // For automation letters the endorsement field of every line is left empty.
    const bool blankEndorsement = automationLetters(s.presort.mailType);
    auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
        if (quotedForm) return "\"" + a + "\",\"" + b + "\",\"" + c + "\",\"" + d + "\"\n";
        return a + "\t" + b + "\t" + c + "\t" + d + "\n";
    };

    // The groups of each signed ZIP, in table order, with what each can still take; a
    // cursor skips the full ones at the front.
    const std::int32_t groups = s.presort.zipGroupCount;
    // Both arrays are indexed by group from 1. They count how many pieces, and how many in-county
    // pieces, each group can still take.
    std::vector<std::int32_t> left(static_cast<std::size_t>(groups) + 1, 0), leftInCounty(left.size(), 0);
    struct ZipGroups {
        std::vector<std::int32_t> groups;
        std::size_t first = 0;
    };
    std::unordered_map<std::int32_t, ZipGroups> groupsOf;
    // Groups are keyed by their ZIP exactly as stored, sign included, in table order.
    for (std::int32_t g = 1; g <= groups && g < static_cast<std::int32_t>(T.zipGroupZip.size()); ++g) {
        left[static_cast<std::size_t>(g)] = T.zipGroupPieces[static_cast<std::size_t>(g)];
        leftInCounty[static_cast<std::size_t>(g)] = T.zipGroupInCountyPieces[static_cast<std::size_t>(g)];
        groupsOf[T.zipGroupZip[static_cast<std::size_t>(g)]].groups.push_back(g);
    }

    std::string out;
    const std::int32_t pieces = s.counters.pieceCount;
    WriterProgress progress(pieces, [&](int stage) { writerEnvelope(s, stage); });
    for (std::int32_t j = 1; j <= pieces; ++j) {
        const std::int32_t key = P.pieceZipKey[static_cast<std::size_t>(j)];
        std::int32_t found = 0;
        if (key >= -99999) {
            const bool inCounty = P.pieceInCounty[static_cast<std::size_t>(j)] != 0;
            // The % operator keeps the sign of the key and drops any digits above the fifth. For
            // example, 123456 looks up 23456 and -2134 looks up -2134.
            auto it = groupsOf.find(key % 100000);
            if (it != groupsOf.end()) {
                ZipGroups& z = it->second;
                while (z.first < z.groups.size() && left[static_cast<std::size_t>(z.groups[z.first])] <= 0) ++z.first;
                for (std::size_t i = z.first; i < z.groups.size(); ++i) {
                    const auto gi = static_cast<std::size_t>(z.groups[i]);
                    if (left[gi] <= 0) continue;
                    // A piece that is not in county only fits where the room left is more than the
                    // in-county count still owed. Example: left 5 and leftInCounty 2 admit 3 such
                    // pieces, keeping 2 places for in-county ones.
                    if (inCounty ? leftInCounty[gi] > 0 : leftInCounty[gi] < left[gi]) {
                        found = z.groups[i];
                        break;
                    }
                }
            }
        }
        // A piece no group takes gets the rejected line, so that every line still
        // matches its record.
        if (found == 0) {
            out += line("00000", "00000", "00000", "");
        } else {
            const auto gi = static_cast<std::size_t>(found);
            // Decrementing here fills the group, so the cursor and the test above move on to the
            // group's next rows for later pieces.
            --left[gi];
            if (P.pieceInCounty[static_cast<std::size_t>(j)]) --leftInCounty[gi];
            const std::int32_t k = T.zipGroupPackage[gi];
            // A group with no valid package writes container 0, and its package field comes from
            // std::max(k, 0), so a negative k is written as 00000.
            const bool package = k >= 1 && k < static_cast<std::int32_t>(T.packageContainer.size());
            const std::int32_t container = package ? T.packageContainer[static_cast<std::size_t>(k)] : 0;
            const std::string label = package && !blankEndorsement
                                          ? endorsementText(T.packageLabel[static_cast<std::size_t>(k)])
                                          : std::string();
            // The fields are tray (container), package, ZIP group and endorsement, each number
            // padded to five digits.
            out += line(zeroPad(container, 5), zeroPad(std::max(k, 0), 5), zeroPad(found, 5), label);
        }
        // The progress envelope is stepped once per input record, rejected records included.
        progress.after(j);
    }
    progress.finish();

    try {
        // On a FileError the cause is kept in s.list.writeFailure, a warning is shown and Failed
        // is returned.
        common::platform::writeFileAtomic(path, out);
    } catch (const common::platform::FileError& e) {
        s.list.writeFailure = e.cause();
        common::platform::showWarning(s.ui(), "Tallymark could not create this output file." +
                                                  (e.cause().empty() ? std::string() : " " + e.cause()));
        return WriteOutcome::Failed;
    }
    // The confirmation is shown only when s.arguments has fewer than two entries.
    if (s.arguments.size() < 2)
        common::platform::showInformation(s.ui(),
                                          "Tallymark has saved sorting information in the file \"" + path + "\".");
    return WriteOutcome::Written;
}

}  // namespace tallymark
