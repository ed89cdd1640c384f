#pragma once
// An ordered list of text lines numbered from 0: every settings file, sorting table
// and text work table of both programs is kept as one.

#include <cstddef>
#include <string>
#include <vector>

namespace common {

class LineList {
public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }

    // Reading past the end is a programming error and throws std::out_of_range.
    const std::string& at(std::size_t i) const { return lines_.at(i); }
    const std::string& operator[](std::size_t i) const { return lines_.at(i); }
    // Lenient read for files that may be short: a missing line reads as "".
    std::string get(std::size_t i) const { return i < lines_.size() ? lines_[i] : std::string(); }

    // Replaces line i, padding with empty lines when i lies beyond the end.
    void set(std::size_t i, std::string value);
    void append(std::string value) { lines_.push_back(std::move(value)); }
    void clear() { lines_.clear(); }
    // Appends empty lines until the list has at least n lines.
    void padTo(std::size_t n, const std::string& filler = std::string());

    // One line per text line; LF, CRLF and CR all end a line, and a final line
    // break adds no extra line. Throws FileError when the file cannot be read.
    void load(const std::string& path);
    // Writes every line followed by LF, to a file beside the target that is then
    // renamed over it, so a failure never leaves a half-written file.
    void save(const std::string& path) const;

    static LineList fromText(const std::string& text);
    std::string toText() const;

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string>& lines() { return lines_; }

    bool operator==(const LineList& other) const = default;

private:
    std::vector<std::string> lines_;
};

}  // namespace common
