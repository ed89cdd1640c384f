/*
 * Builds sort tables by hand for the writers' tests. makeTables clears s.sort, appends the given
 * containers, packages and ZIP groups in the order given, and sets the presort counters to match
 * them. container and package fill a row with a fixed destination and defaults, so a test names
 * only the fields it checks. WriterFixture extends ListFixture: it points the state's launcher at
 * a RecordingLauncher and creates a data folder, so a writer can start programs and write files
 * there.
 */
#pragma once
// Sort tables made by hand for the list writers' tests: containers, packages and ZIP
// groups as a presort would leave them, over a piece table read from a real list.

#include <string>
#include <vector>

#include "common/platform/programs.h"
#include "tallymark/listio/tests/list_fixture.h"

namespace tallymark::testing {

// Passed to appendZipGroup in field order: zip, pieces, inCounty, package.
struct GroupRow {
    int zip, pieces, inCounty, package;
};

// Starts nothing; remembers what it was asked to start.
class RecordingLauncher : public common::platform::ProgramLauncher {
public:
    bool startProgram(const std::string& name) override {
        started.push_back(name);
        return present;
    }
    std::vector<std::string> started;
    // What startProgram reports; set it to false to act as if the program were absent.
    bool present = true;
};

inline void makeTables(State& s, const std::string& mailTypeCode, const std::vector<ContainerRow>& containers,
                       const std::vector<PackageRow>& packages, const std::vector<GroupRow>& groups) {
    s.sort.reset();
    for (const auto& c : containers) s.sort.appendContainer(c);
    for (const auto& p : packages) s.sort.appendPackage(p);
    for (const auto& g : groups) s.sort.appendZipGroup(g.zip, g.pieces, g.inCounty, g.package);
    s.presort.mailType = mailTypeOf(mailTypeCode);
    // Each next number is one past the last row, so three containers leave nextContainer at 4. A
    // writer's progress takes nextContainer - 1 as its container count.
    s.presort.nextContainer = static_cast<int32_t>(containers.size()) + 1;
    s.presort.nextPackage = static_cast<int32_t>(packages.size()) + 1;
    s.presort.zipGroupCount = static_cast<int32_t>(groups.size());
    s.presort.firstTrayNumber = 1;
}

inline ContainerRow container(const std::string& level, const std::string& label, int pieces,
                              const std::string& type = "1") {
    ContainerRow c;
    c.level = level;
    c.destination = "43215";
    c.type = type;
    c.label = label;
    c.pieces = pieces;
    c.entryLevel = "None";
    return c;
}

inline PackageRow package(int containerNo, const std::string& label, int pieces, const std::string& level = "5DG",
                          const std::string& nonbarcoded = "") {
    PackageRow p;
    p.level = level;
    p.destination = "43201";
    p.label = label;
    p.pieces = pieces;
    p.container = containerNo;
    p.rateLevel = "5D";
    p.nonbarcoded = nonbarcoded;
    return p;
}

class WriterFixture : public ListFixture {
protected:
    WriterFixture() {
        s.services.launcher = &launcher;
        s.folders.DataFolder = path("data/");
        // Creates the folder that DataFolder names, so files written under it have a place to go.
        std::filesystem::create_directories(path("data"));
    }
    RecordingLauncher launcher;
};

}  // namespace tallymark::testing
