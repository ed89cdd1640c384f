#pragma once
// Settings files that keep a counter every run on one data folder advances (Tallymark's next
// tray serial, Ostrand's next piece serial). Every write of such a file goes through here:
// under the data folder's hold, with the counter line as the file on disk holds it at that
// moment, unless the write sets the counter itself. So a run that loaded the file before
// another run advanced its counter never puts the counter back.

#include <cstddef>
#include <optional>
#include <string>

#include "common/line_list.h"
#include "common/platform/file_holds.h"

namespace common {

struct CounterFile {
    std::string path;        // the file
    std::string holdFolder;  // the data folder held while the file is written
    std::size_t line = 0;    // the counter's line
    // A file of fewer lines is of an older layout, whose line `line` is not the counter.
    std::size_t layoutLines = 0;
};

// The counter line as the file holds it now; nothing when there is no file or it is of an
// older layout. Throws FileError when the file cannot be read.
std::optional<std::string> counterOnDisk(const CounterFile& f);

// The data folder held for reading, advancing and saving a counter file. Waits while
// another run holds it. One run takes one hold at a time: a second in the same run waits
// for ever.
class CounterHold {
public:
    explicit CounterHold(CounterFile file);

    const CounterFile& file() const { return file_; }
    std::optional<std::string> onDisk() const { return counterOnDisk(file_); }
    // Saves `lines` whole. Its counter line becomes `counter` when given (advanced under this
    // hold, or typed by the user on purpose), else the file's on disk (the list's own when
    // the file has none); `lines` keeps what was written. Throws FileError.
    void save(LineList& lines, const std::optional<std::string>& counter = std::nullopt) const;
    // Saves `defaults` when there is no file yet (a first start); false when there is one,
    // which is never replaced. Throws FileError.
    bool install(const LineList& defaults) const;

private:
    CounterFile file_;
    platform::FolderHold hold_;
};

// One save under a hold of its own: CounterHold::save.
void saveCounterFile(const CounterFile& f, LineList& lines, const std::optional<std::string>& counter = std::nullopt);

// What a dialog shows of the counter: `lines` takes the counter the file holds now, so the
// user sees the serial another run left. A file that cannot be read leaves `lines` as it
// is; the save reports it.
void showCurrentCounter(const CounterFile& f, LineList& lines);

}  // namespace common
