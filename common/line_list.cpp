#include "common/line_list.h"

#include <algorithm>

#include "common/platform/files.h"

namespace common {

void LineList::set(std::size_t i, std::string value) {
    if (i >= lines_.size()) lines_.resize(i + 1);
    lines_[i] = std::move(value);
}

void LineList::padTo(std::size_t n, const std::string& filler) {
    while (lines_.size() < n) lines_.push_back(filler);
}

LineList LineList::fromText(const std::string& text) {
    // The tables are read at every start: each line is made once at its size.
    LineList list;
    list.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            list.lines_.emplace_back(text, start);
            break;
        }
        list.lines_.emplace_back(text, start, end - start);
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return list;
}

std::string LineList::toText() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 1;
    out.reserve(size);
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

void LineList::load(const std::string& path) { *this = fromText(platform::readFile(path)); }

void LineList::save(const std::string& path) const { platform::writeFileAtomic(path, toText()); }

}  // namespace common
