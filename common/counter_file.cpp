// Reads and writes the files that keep a counter under the data folder's hold.
#include "common/counter_file.h"

#include "common/platform/files.h"
#include "common/platform/user_error.h"

namespace common {

std::optional<std::string> counterOnDisk(const CounterFile& f) {
    if (!platform::fileExists(f.path)) return std::nullopt;
    const LineList saved = LineList::fromText(platform::readFile(f.path));
    // An older layout (too few lines) or a file without line `line` gives nothing, so get is never
    // asked for a line the file lacks.
    if (saved.count() < f.layoutLines || saved.count() <= f.line) return std::nullopt;
    return saved.get(f.line);
}

// hold_ is declared after file_, so it is built from the moved-in file's folder; the hold lasts as
// long as the object.
CounterHold::CounterHold(CounterFile file) : file_(std::move(file)), hold_(file_.holdFolder) {}

void CounterHold::save(LineList& lines, const std::optional<std::string>& counter) const {
    if (counter) {
        lines.set(file_.line, *counter);
    } else if (const auto saved = onDisk()) {
        lines.set(file_.line, *saved);
    }
    lines.save(file_.path);
}

bool CounterHold::install(const LineList& defaults) const {
    if (platform::fileExists(file_.path)) return false;
    defaults.save(file_.path);
    return true;
}

void saveCounterFile(const CounterFile& f, LineList& lines, const std::optional<std::string>& counter) {
    // The hold is taken and released within this one call.
    CounterHold(f).save(lines, counter);
}

void showCurrentCounter(const CounterFile& f, LineList& lines) {
    // Only a read error is swallowed; `lines` then stays as it was.
    try {
        if (const auto saved = counterOnDisk(f)) lines.set(f.line, *saved);
    } catch (const platform::FileError&) {
    }
}

}  // namespace common
