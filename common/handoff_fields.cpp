// Escapes, joins and splits the fields of a hand-off line between the two programs.
#include "common/handoff_fields.h"

namespace common {

namespace {

// ESC is itself a control byte (0x1B), so the encoder escapes it too, and a field holding no
// control byte comes out unchanged, byte for byte.
constexpr char kEscape = '\x1B';

// The byte is taken as unsigned, so bytes of 0x80 and above, such as those of UTF-8 characters,
// never count as controls and pass through.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string encodeHandoffField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (isControl(static_cast<unsigned char>(c))) {
            out += kEscape;
            // XOR with 0x40 turns each control into a printable byte: TAB 0x09 becomes 'I', LF
            // 0x0A becomes 'J', ESC 0x1B becomes '[', DEL 0x7F becomes '?'.
            out += static_cast<char>(c ^ 0x40);
        } else {
            out += c;
        }
    }
    return out;
}

std::string decodeHandoffField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != kEscape) {
            out += field[i];
        } else if (i + 1 < field.size()) {
            // The same XOR undoes itself, applied to whatever byte follows an ESC.
            out += static_cast<char>(field[++i] ^ 0x40);
        }
        // An escape at the very end stands for nothing.
    }
    return out;
}

std::string joinHandoffFields(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        out += encodeHandoffField(fields[i]);
    }
    return out;
}

std::vector<std::string> splitHandoffFields(std::string_view line, std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t field = 0, start = 0;
    while (field < count) {
        const std::size_t tab = line.find('\t', start);
        // On the last field, npos takes the rest of the line. With "a\tb", a count of 3 gives "a",
        // "b" and "", and a count of 1 gives "a" alone.
        fields[field++] = decodeHandoffField(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

}  // namespace common
