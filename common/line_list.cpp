// Sets, pads, loads and saves a numbered list of text lines.
#include "common/line_list.h"

#include "common/platform/files.h"
#include "common/text_records.h"

namespace common {

void LineList::set(std::size_t i, std::string value) {
    if (i >= lines_.size()) lines_.resize(i + 1);
    lines_[i] = std::move(value);
}

// The list only grows, and a list already n lines or longer is left as it is.
void LineList::padTo(std::size_t n, const std::string& filler) {
    while (lines_.size() < n) lines_.push_back(filler);
}

LineList LineList::fromText(const std::string& text) { return LineList(splitLines(text)); }

std::string LineList::toText() const {
    std::string out;
    std::size_t size = 0;
    // Each line's length plus one for its LF, so the text is built in a single allocation.
    for (const auto& l : lines_) size += l.size() + 1;
    out.reserve(size);
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

// The list is replaced only once the file has been read and split, so a throwing readFile leaves
// it unchanged.
void LineList::load(const std::string& path) { *this = fromText(platform::readFile(path)); }

void LineList::save(const std::string& path) const { platform::writeFileAtomic(path, toText()); }

}  // namespace common
