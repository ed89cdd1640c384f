#include "common/platform/pdf_objects.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace common::platform::pdf {

void appendNumber(std::string& out, double v) {
    char buf[32];
    char* p = buf;
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<uint32_t>::max()) {
        out += '0';
        return;
    }
    if (v < 0) {
        *p++ = '-';
        v = -v;
    }
    double whole = 0;
    const double frac = std::modf(v, &whole);
    auto ival = static_cast<uint32_t>(whole);
    auto ifrac = static_cast<int>(frac * 1000000000);
    if (ifrac == 1000000000) {
        ++ival;
        ifrac = 0;
    }
    char digits[12];
    int n = 0;
    for (uint32_t i = ival; i; i /= 10) digits[n++] = static_cast<char>('0' + i % 10);
    if (n == 0) *p++ = '0';
    for (int i = n; i > 0;) *p++ = digits[--i];
    // Nine digits in all: each digit of the whole part takes one from the fraction, whose
    // digits are all written (trailing zeros too) unless none is left.
    static constexpr int kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    const int places = n >= 9 ? 0 : 9 - n;
    auto f = static_cast<uint32_t>(n >= 9 ? 0 : ifrac / kPow10[n]);
    if (f) {
        *p++ = '.';
        for (int i = places; i > 0; --i) {
            p[i - 1] = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        p += places;
    }
    out.append(buf, static_cast<std::size_t>(p - buf));
}

std::string number(double v) {
    std::string s;
    appendNumber(s, v);
    return s;
}

std::string deflate(std::string_view data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

File::File() : offsets_(1, 0) {
    // The second line's high bytes tell transfer programs that the file is binary.
    out_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
}

int File::reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void File::object(int id, std::string_view body) {
    offsets_[static_cast<std::size_t>(id)] = out_.size();
    out_ += std::to_string(id);
    out_ += " 0 obj\n";
    out_ += body;
    out_ += "\nendobj\n";
}

void File::stream(int id, std::string_view dict, std::string_view data, bool deflated) {
    offsets_[static_cast<std::size_t>(id)] = out_.size();
    out_ += std::to_string(id);
    out_ += " 0 obj\n<<";
    out_ += dict;
    out_ += "/Length ";
    out_ += std::to_string(data.size());
    if (deflated) out_ += "/Filter/FlateDecode";
    out_ += ">>\nstream\n";
    out_ += data;
    out_ += "\nendstream\nendobj\n";
}

const std::string& File::finish(int root, int info) {
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets_[i]);
        out_ += line;
    }
    out_ += "trailer\n<</Size " + std::to_string(offsets_.size()) + "/Root " + std::to_string(root) +
            " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out_;
}

std::string textString(const std::u16string& text) {
    std::string out = "<FEFF";
    char hex[8];
    for (char16_t c : text) {
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
        out += hex;
    }
    return out + ">";
}

}  // namespace common::platform::pdf
