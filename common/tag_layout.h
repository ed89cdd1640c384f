#pragma once
// Where the tray and sack tags of both programs put their texts and barcodes: one table
// of positions, and the font sizes it has room for. Where the two programs place an
// element differently, the table holds a value for each; everything else is one value.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "common/tag_font_sizes.h"

namespace common {

enum class TagProgram { Tallymark, Ostrand };
enum class TagLayout { Traditional, OneInchSack, Intelligent };

// A distance in points from the tag's origin as a layout adds it up: each term is
// rounded to whole dots by itself, so the same points added in other steps can land a
// dot apart, and each program keeps its own steps.
struct TagSpan {
    std::array<double, 6> terms{};
    std::size_t count = 0;

    constexpr TagSpan(std::initializer_list<double> t) {
        for (double v : t) terms[count++] = v;
    }
    constexpr double points() const {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += terms[i];
        return sum;
    }
    int dots(double dotsPerPoint) const;
};

// One position of the table: the same for both programs, or each its own.
template <class T>
struct PerProgram {
    T tallymark, ostrand;
    constexpr PerProgram(T both) : tallymark(both), ostrand(both) {}
    constexpr PerProgram(T t, T o) : tallymark(t), ostrand(o) {}
    constexpr const T& operator()(TagProgram p) const { return p == TagProgram::Tallymark ? tallymark : ostrand; }
};

// Positions in points from the tag's origin (x0, y0): x to the right, y down.
struct TagPositions {
    // The sheet of cards, from the paper's edges: two columns, rows a card high, the first
    // row a card lower when the printer cannot print that near the top.
    double leftColumnX = 58, rightColumnX = 310, firstRowY = 36, lowerFirstRowY = 180;
    // The card: the cutting box and the picture's frame.
    double cardLeft = -4, cardRight = 248, cardBottom = 144, oneInchCardBottom = 69.12;

    struct Traditional {
        // The destination and ZIP row. Tallymark's picture of a tag leaves out the 4.
        PerProgram<TagSpan> top{TagSpan{7, 4}, TagSpan{11}};
        TagSpan pictureTop{7};
        double textX = 14.4, zipRight = 239.04;
        // Each further row is a step below the one before it.
        double contentStep = 15;
        double barcodeStep = 27, barcodeX = 15.48;
        PerProgram<double> keyStep{63, 65};
        double keyX = 28.8, originCentre = 162;
        double trayLineStep = 14, trayLineX = 15.48;  // Tallymark's tags only
    } traditional;

    struct OneInchSack {
        TagSpan barcodeY{9};
        double barcodeX = 12.24;
        double textX = 105.84, zipRight = 241.2;
        PerProgram<TagSpan> destination{TagSpan{9, 4}, TagSpan{13}};
        PerProgram<TagSpan> content{TagSpan{9, 4, 13}, TagSpan{26}};
        PerProgram<TagSpan> origin{TagSpan{9, 4, 13, 13}, TagSpan{53}};
        TagSpan trayLine{9, 4, 13, 13, 13};  // Tallymark's tags only
    } oneInch;

    struct Intelligent {
        double textX = 15.7536;
        // Vertical centres of the left lines; the Mailer ID shares the origin's.
        double destinationY = 18.1008, contentY = 26.1072, originY = 34.1136;
        double mailerIdX = 137.2536;
        double originWidth = 117.9;  // the company and place stay narrower than this
        double cornerX = 204.7536, zipY = 16.0992, belowY = 31.1112;
        PerProgram<double> barcodeX{38.88, 42.48};
        double barcodeY = 48.9168;
        double numberX = 126, numberY = 114.9156;
        double trayLineStep = 14, trayLineX = 15.48;  // Tallymark's tags only
    } intelligent;
};

inline constexpr TagPositions kTagPositions{};

// The largest font size (points, as fonts.dat keeps them, lines 2 to 6) whose lines fit
// the tag: a line is as high as its size, and each must end by the top of what lies
// below it on the card (the next line, the barcode or the card's edge), in either
// program's layout. The dialogs refuse larger and the settings check holds to it.
inline constexpr std::array<double, TagFontLines::kSizes> kLargestTagFontSizes = [] {
    constexpr TagPositions p{};
    constexpr double oneStep = 4.0 / 3;  // the tray line is drawn one step smaller
    auto least = [](std::initializer_list<double> rooms) {
        double m = *rooms.begin();
        for (double r : rooms) m = r < m ? r : m;
        return m;
    };
    const auto& t = p.traditional;
    auto keyTop = [&](TagProgram g) { return t.top(g).points() + t.contentStep + t.barcodeStep + t.keyStep(g); };
    const double trayLineTop = keyTop(TagProgram::Tallymark) + t.trayLineStep;
    const auto& o = p.oneInch;
    const double trayLeft = least({t.contentStep, t.barcodeStep});
    const double trayRight = t.contentStep;  // the ZIP shares the destination's row
    const double trayBottom = least({t.trayLineStep, p.cardBottom - trayLineTop + oneStep,
                                     p.cardBottom - keyTop(TagProgram::Ostrand)});
    const double sackLeft = least({o.content.tallymark.points() - o.destination.tallymark.points(),
                                   o.origin.tallymark.points() - o.content.tallymark.points(),
                                   o.trayLine.points() - o.origin.tallymark.points(),
                                   p.oneInchCardBottom - o.trayLine.points() + oneStep,
                                   o.content.ostrand.points() - o.destination.ostrand.points(),
                                   o.origin.ostrand.points() - o.content.ostrand.points(),
                                   p.oneInchCardBottom - o.origin.ostrand.points()});
    const double sackRight = o.content.ostrand.points() - o.destination.ostrand.points();
    auto whole = [](double points) { return static_cast<double>(static_cast<int>(points)); };
    return std::array<double, TagFontLines::kSizes>{whole(trayLeft), whole(trayRight), whole(trayBottom),
                                                    whole(sackLeft), whole(sackRight)};
}();

// Whether a tag font size (fonts.dat line 2 + i, in points) is one the tag has room for.
constexpr bool tagFontSizeFits(std::size_t i, double points) {
    return points >= 1 && i < kLargestTagFontSizes.size() && points <= kLargestTagFontSizes[i];
}
// What the Tag Fonts dialogs say when a size does not fit, with the largest of each.
std::string tagFontSizeRangeMessage();

}  // namespace common
