// Prints one computed price line into its row of a lettered back-page section, fitting each value.
#include "tallymark/statements/back_lines.h"

#include <algorithm>
#include <map>

#include "common/fit_text.h"
#include "common/print_text.h"
#include "common/text.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/statements/form3541_layout.h"

namespace tallymark {

namespace {

using LineYs = std::map<int, double>;

// Builds a line-to-y map from a braced list, keyed by the form's line number.
LineYs ys(std::initializer_list<std::pair<const int, double>> l) { return LineYs(l); }

// Picks the y table for a section letter and class letter. The statics are built on the first
// call, and any combination not listed gets the empty table, so every y lookup for it is 0.
const LineYs& table(std::string_view part, char cls) {
    static const LineYs firstA = ys({{1, 125}, {2, 139}, {3, 153}, {4, 167}, {5, 234}, {6, 248}, {7, 262}, {8, 276},
                                     {9, 353}, {10, 367}, {11, 381}, {12, 395}});
    static const LineYs stdA = ys({{1, 120}, {2, 134}, {3, 148}, {4, 162}, {5, 176}, {6, 190}, {7, 204}, {8, 217},
                                   {9, 230}, {10, 244}, {11, 258}, {12, 327}, {13, 340}, {14, 355}, {15, 373},
                                   {16, 390}, {17, 403}, {18, 417}, {19, 434}, {20, 452}, {21, 466}, {22, 479}});
    static const LineYs stdD = ys({{1, 104},  {2, 118},  {3, 132},  {4, 146},  {5, 159},  {6, 172},  {7, 186},
                                   {8, 200},  {9, 214},  {10, 227}, {11, 241}, {12, 254}, {13, 270}, {14, 284},
                                   {15, 298}, {16, 311}, {17, 324}, {18, 338}, {19, 352}, {20, 399}, {21, 412},
                                   {22, 426}, {23, 441}, {24, 455}, {25, 468}, {26, 484}, {27, 497}, {28, 510},
                                   {29, 523}, {30, 536}, {31, 549}, {32, 564}, {33, 577}, {34, 591}, {35, 603},
                                   {36, 616}, {37, 628}, {38, 642}});
    static const LineYs stdE = ys({{1, 111},  {2, 125},  {3, 139},  {4, 153},  {5, 166},  {6, 180},  {7, 195},
                                   {8, 209},  {9, 223},  {10, 236}, {11, 249}, {12, 262}, {13, 277}, {14, 291},
                                   {15, 305}, {16, 318}, {17, 331}, {18, 345}, {19, 359}, {20, 424}, {21, 437},
                                   {22, 451}, {23, 464}, {24, 476}, {25, 490}, {26, 509}, {27, 522}, {28, 535},
                                   {29, 548}, {30, 561}, {31, 574}, {32, 589}, {33, 602}, {34, 615}, {35, 628},
                                   {36, 641}, {37, 653}, {38, 667}});
    static const LineYs lightE = ys({{1, 112}, {2, 127}, {3, 141}, {4, 156}, {5, 170}, {7, 252}, {8, 267}, {9, 282},
                                     {10, 297}, {11, 311}, {12, 326}, {13, 341}});
    static const LineYs firstB = ys({{1, 122}, {3, 177}, {14, 497}});
    static const LineYs stdB = ys({{1, 119},  {2, 133},  {3, 147},  {4, 161},  {5, 175},  {6, 233},  {7, 247},
                                   {8, 261},  {9, 274},  {10, 288}, {11, 302}, {12, 315}, {13, 329}, {14, 342},
                                   {15, 355}, {16, 369}, {17, 437}, {18, 450}, {19, 464}, {20, 482}, {21, 499},
                                   {22, 513}, {23, 527}, {24, 544}, {25, 561}, {26, 575}, {27, 588}});
    static const LineYs firstC = ys({{1, 115}, {2, 129}});
    static const LineYs G = ys({{1, 126}, {2, 140}, {3, 155}, {4, 169}, {5, 183}, {6, 197}, {7, 211}, {9, 239},
                                {10, 315}, {11, 334}, {12, 353}, {13, 367}, {14, 381}, {15, 395}, {16, 410}, {18, 443}});
    static const LineYs I = ys({{1, 146}, {2, 165}, {3, 183}, {4, 197}, {5, 212}, {6, 226}, {7, 247}});
    static const LineYs J = ys({{1, 376},  {2, 390},  {3, 404},  {4, 418},  {5, 431},  {6, 443},
                                {7, 457},  {9, 483},  {10, 551}, {11, 569}, {12, 585}, {13, 599},
                                {14, 613}, {15, 627}, {16, 640}, {17, 655}, {18, 672}});
    static const LineYs stdS = ys({{4, 398}, {5, 411}, {31, 476}, {34, 488}});
    static const LineYs bpmS = ys({{5, 149}, {7, 162}, {8, 174}, {9, 187}, {11, 199}, {23, 325}, {31, 388}, {34, 414}});
    static const LineYs firstS = ys({{2, 131}, {5, 174}, {6, 189}, {7, 204}, {8, 218}, {9, 233}, {10, 247}, {11, 263},
                                     {23, 422}, {30, 509}, {31, 523}});
    static const LineYs P = ys({{1, 107},  {2, 121},  {3, 133},  {4, 145},  {5, 158},  {6, 171},  {7, 183},
                                {8, 196},  {9, 208},  {10, 221}, {11, 246}, {12, 259}, {13, 271}, {14, 284},
                                {15, 297}, {16, 309}, {17, 321}, {18, 334}, {19, 359}, {20, 372}, {21, 385},
                                {22, 397}, {23, 421}, {24, 434}, {25, 446}, {26, 459}, {27, 471}, {28, 484},
                                {29, 497}, {30, 509}, {35, 595}, {36, 609}, {37, 635}, {38, 662}, {39, 687}});
    static const LineYs PA = ys({{2, 142},  {3, 158},  {4, 222},  {5, 236},  {6, 250},  {7, 264},  {8, 278}, {9, 292},
                                 {10, 306}, {11, 320}, {12, 336}, {16, 393}, {17, 410}, {18, 440}, {19, 483}, {20, 497},
                                 {24, 665}});
    static const LineYs BA = ys({{37, 111}, {38, 123}, {39, 136}, {40, 149}, {41, 161}, {42, 174}, {43, 186},
                                 {44, 199}, {45, 211}, {46, 223}, {47, 236}, {48, 249}, {49, 261}, {50, 274},
                                 {51, 286}, {52, 299}, {53, 311}, {54, 324}, {55, 336}, {56, 349}, {57, 361},
                                 {58, 374}, {59, 386}, {60, 399}, {61, 411}, {62, 424}, {91, 475}, {92, 487},
                                 {93, 500}, {94, 513}, {95, 525}, {96, 538}, {97, 550}, {98, 563}, {99, 575},
                                 {100, 588}, {101, 600}, {102, 613}, {103, 625}});
    static const LineYs none;
    // F and L pick the class-specific tables; other class letters share the standard ones, except
    // B in section S.
    const bool F = cls == 'F', L = cls == 'L';
    if (part == "A" || part == "D" || part == "E") {
        if (F) return firstA;
        // For class F, A, D and E all use firstA; only E has a separate table for L.
        if (part == "E" && L) return lightE;
        return part == "A" ? stdA : part == "D" ? stdD : stdE;
    }
    if (part == "B") return F ? firstB : stdB;
    // C exists only for class F; other classes print nothing there.
    if (part == "C") return F ? firstC : none;
    if (part == "G") return G;
    if (part == "I") return I;
    if (part == "J") return J;
    // In S, class B and class L share one table.
    if (part == "S") return F ? firstS : (cls == 'B' || L) ? bpmS : stdS;
    if (part == "P") return P;
    if (part == "PA") return PA;
    if (part == "BA") return BA;
    return none;
}

}  // namespace

double backLineY(std::string_view part, char cls, int line) {
    const LineYs& t = table(part, cls);
    auto it = t.find(line);
    return it == t.end() ? 0 : it->second;
}

// Gives the right edges of the value columns for one line. A brace list fills BackColumns' leading
// fields in declaration order; pp then sets price, pieces, piece charge, pounds and pound charge,
// so in branches that call pp those five take pp's values.
BackColumns backColumns(std::string_view part, char cls, int line, bool piecePound) {
    BackColumns c;
    const bool F = cls == 'F', L = cls == 'L';
    auto pp = [&](double price, double pieces, double pieceCharge, double pounds, double poundCharge) {
        c.price = price;
        c.pieces = pieces;
        c.pieceCharge = pieceCharge;
        c.pounds = pounds;
        c.poundCharge = poundCharge;
    };
    if ((part == "A" || part == "D" || part == "E") && F) {
        c = {200, 270, 347, 414, 547};
    } else if (part == "E" && L) {
        c = {230, 300, 365, 432, 559};
    } else if (part == "A") {
        c = {196, 294, line <= 11 ? 367.0 : 441.0, line <= 11 ? 429.0 : 478.0, 556};
        pp(196, 236, 283, 362, 401);
    } else if (part == "D") {
        c = {216, 294, line <= 19 ? 367.0 : 450.0, line <= 19 ? 429.0 : 486.0, 561};
        pp(216, 257, 299, 373, 412);
    } else if (part == "E") {
        c = {216, 294, line <= 19 ? 367.0 : 452.0, line <= 19 ? 429.0 : 486.0, 561};
        pp(216, 253, 297, 373, 412);
    } else if (part == "B" && F) {
        c = {245, 310, 376, 0, 550};
    } else if (part == "C" && F) {
        c = {250, 315, 377, 414, 549};
    } else if ((part == "B" || part == "G" || part == "J") && !piecePound) {
        // A first value of 0 drops that column, because gridColumns adds only x > 0.
        c = {0, 300, 367, 432, 559};
    } else if (part == "B" || part == "G") {
        c = {196, 300, 442, 478, 559};
        pp(196, 245, 285, 362, 403);
    } else if (part == "J") {
        c = {196, 300, 443, 478, 559};
        pp(196, 246, 285, 364, 405);
    } else if (part == "I") {
        c = {196, 0, 442, 478, 559};
        pp(196, 244, 284, 362, 403);
    } else if (part == "S") {
        if (F) c = {294, 360, 422, 0, 544};
        else if (cls == 'B' || L) c = {300, 360, 437, 0, 559};
        else c = {331, 380, 454, 0, 561};
    } else if (part == "P") {
        const OutsidePieceColumns& o = kOutsidePieceColumns;
        c.count = line == 36 ? o.nonadvertisingPercent : line == 38 ? o.fullServiceCopies : o.copies;
        c.postage = line == 36 ? o.adjustment : o.postage;
    } else if (part == "PA") {
        const InCountyColumns& k = kInCountyColumns;
        c.count = line == 2 ? k.totalCopies : line == 19 ? k.fullServiceCopies : k.pieces;
        c.postage = k.postage;
    } else if (part == "BA") {
        // BA's lines up to 62 and its later lines (91-103) sit in blocks with different x's; this
        // eleven-value list reaches further into BackColumns.
        if (line <= 62) {
            c = {0, 0, 455, 489, 559, 253, 300, 376, 415, 216, 330};
        } else {
            c = {0, 0, 432, 466, 559, 213, 260, 348, 389, 176, 304};
        }
    }
    return c;
}

// Builds the columns actually shown on a line, skipping each x of 0, so right() can bound a cell
// by its neighbours. P and PA have their own layouts. Without pound columns, a piece/pound line
// shows price, pieces and the per-piece and per-pound prices, then amount, discount and postage.
GridLine gridColumns(std::string_view part, char cls, int line, bool piecePound, bool poundColumns) {
    if (part == "P") return outsidePieceLine(line);
    if (part == "PA") return inCountyLine(line);
    const BackColumns c = backColumns(part, cls, line, piecePound);
    GridLine out;
    auto add = [&](double x, std::string_view head, bool amount = false) {
        if (x > 0) out.push_back({x, head, amount});
    };
    if (piecePound) {
        add(c.price, "Price");
        add(c.pieces, "Pieces");
        if (poundColumns) {
            add(c.pieceCharge, "Piece Chg.", true);
            add(c.pounds, "Pounds");
            add(c.poundCharge, "Pound Chg.", true);
        }
        add(c.piecePrice, "Pc. Price");
        add(c.poundPrice, "Lb. Price");
    } else {
        // Per piece, only First-Class, Lightweight and extra services lines show a price.
        if (cls == 'F' || cls == 'L' || part == "S") add(c.price, "Price");
        add(c.count, "Pieces");
    }
    add(c.amount, "Amount", true);
    add(c.discount, "Discount", true);
    add(c.postage, "Postage", true);
    // Ordered left to right by right edge, whatever order they were added in.
    std::sort(out.begin(), out.end(), [](const GridColumn& a, const GridColumn& b) { return a.right < b.right; });
    return out;
}

bool piecePoundLayout(std::string_view part, const BackLineContext& c) {
    if (part == "I" || part == "BA") return true;
    if (!c.weightOver3_3) return false;
    const bool F = c.classLetter == 'F', L = c.classLetter == 'L';
    if (part == "A" || part == "D" || part == "E") return !F && !L;
    if (part == "B" || part == "G" || part == "J") return !F;
    return false;
}

bool piecePoundLine(std::string_view part, char cls, int line) {
    if (cls == 'F' || cls == 'L') return true;
    if (part == "A") return line > 11;
    if (part == "D" || part == "E") return line > 19;
    return true;
}

// amount divided by count, 9 wide with 3 decimals. For example, "12.50" over "50" gives 0.25; the
// result is empty when either text is not a number or the count is 0.
std::string perPiecePrice(const std::string& amount, const std::string& count) {
    const std::optional<double> a = common::parseDecimal(amount), n = common::parseDecimal(count);
    if (!a || !n || *n == 0) return "";
    return fixedText(*a / *n, 9, 3);
}

namespace {

// Right-aligned at the column; a value wider than its cell is drawn smaller, then cut,
// so that it never runs into the column on its left.
void right(const BackLineContext& c, const GridLine& grid, double column, double y, const std::string& text) {
    // Turns the form column and line y into device x and the text's top.
    const auto [x, top] = c.g.fixed(column, y);
    // The grid gives the room in points; it is scaled to device dots before fitting.
    const double room = cellRoom(grid, column) * c.g.dotsPerPointX;
    const common::FittedText fit = common::fitText(c.canvas, text, room);
    // A fit at the font's own size means the text fits, so it is drawn at full size, right-aligned
    // by subtracting its width.
    if (fit.size == c.canvas.font().pointSize) {
        common::textOut(c.canvas, x - common::RndTextWidth(c.canvas, text), top, text);
        return;
    }
    drawFittedOnLine(c.canvas, x, top, fit, common::FitAlign::Right);
}

// True for a zero, for "" and for any text that is not a number.
bool zeroText(const std::string& s) { return common::parseDecimal(s).value_or(0) == 0; }

}  // namespace

// Prints one row of the computed lines into its form line. The piece/pound triple rows are handled
// first, and some of them return early; BA's triples follow, and the rest fall through to the
// common price, count, amount, discount and postage cells.
void backlines(LineTexts l, int row, int line, std::string_view part, const BackLineContext& c) {
    const double y = backLineY(part, c.classLetter, line);
    const bool piecePound = piecePoundLayout(part, c);
    const BackColumns col = backColumns(part, c.classLetter, line, piecePound);
    const auto r = static_cast<std::size_t>(row);
    const bool F = c.classLetter == 'F', L = c.classLetter == 'L';
    // The cells of this line's values, which bound each other's room.
    const GridLine shown = gridColumns(part, c.classLetter, line, piecePound, c.permitImprint || part == "BA");
    // A missing vector or a row past its end reads as "".
    auto text = [&](std::vector<std::string>* v) { return v && r < v->size() ? (*v)[r] : std::string(); };
    const std::string count = text(l.lineCount), amount = text(l.lineAmount), postage = text(l.linePostage);

    if (piecePound && part != "BA") {
        // Up to these rows, rows come in threes. For example, in B with a permit imprint, row 30
        // (30 % 3 == 0) prints pieces and piece charge, row 31 prints pounds and pound charge, and
        // row 32 is past 31, so it falls through.
        const int limit = part == "B" ? 31 : (part == "G" || part == "J") ? 48 : part == "I" ? 22 : 82;
        if (c.permitImprint) {
            if (row <= limit && row % 3 == 0) {
                right(c, shown, col.pieces, y, count);
                right(c, shown, col.pieceCharge, y, amount);
                return;
            }
            if (row <= limit && row % 3 == 1) {
                right(c, shown, col.pounds, y, count);
                right(c, shown, col.poundCharge, y, postage);
                return;
            }
        } else if (!zeroText(count)) {
            const bool parcels = part == "G" || part == "I" || part == "J";
            // A per-piece price only where both texts are numbers (a surcharge count row has no amount).
            right(c, shown, col.price, y, parcels && postage.empty() ? "" : perPiecePrice(amount, count));
            right(c, shown, col.pieces, y, count);
        }
    }
    if (part == "BA" && row <= 122) {
        // The piece row is skipped only for the exact text "0", while the pound row below skips
        // any zero or non-number.
        if (row % 3 == 0) {
            if (count != "0") {
                right(c, shown, col.piecePrice, y, perPiecePrice(amount, count));
                right(c, shown, col.pieces, y, count);
                right(c, shown, col.pieceCharge, y, amount);
            }
            return;
        }
        if (row % 3 == 1) {
            if (!zeroText(count)) {
                right(c, shown, col.poundPrice, y, perPiecePrice(amount, count));
                right(c, shown, col.pounds, y, count);
                right(c, shown, col.poundCharge, y, amount);
            }
            return;
        }
        // The combined row of a pound row without pounds is left empty too.
        const std::string before = r >= 1 && l.lineCount && r - 1 < l.lineCount->size() ? (*l.lineCount)[r - 1] : "";
        if (zeroText(before)) return;
    }
    BackColumns use = col;
    // P's lines up to 35 also print their count in the pieces column.
    if (part == "P" && line <= 35) right(c, shown, kOutsidePieceColumns.pieces, y, count);
    if (part == "PA") {
        if (line == 2 && !count.empty()) {
            use.postage = kInCountyColumns.pounds;
            if (c.allSubscribers) {
                right(c, shown, kInCountyColumns.subscriberCopies, y, count);
                right(c, shown, kInCountyColumns.otherCopies, y, "0");
            }
        }
        if (line >= 4 && line <= 17) right(c, shown, kInCountyColumns.copies, y, count);
        if ((line == 17 || line == 18) && l.lineCount && r < l.lineCount->size()) (*l.lineCount)[r] = "";
    }
    const std::string shownCount = text(l.lineCount);
    if (F || L) right(c, shown, use.price, y, text(l.linePrice));
    // The count column is left out in the piece/pound layout and for class B.
    if (!piecePound && c.classLetter != 'B') right(c, shown, use.count, y, shownCount);
    // Class P prints neither amount nor discount.
    if (c.classLetter != 'P') {
        right(c, shown, use.amount, y, amount);
        const std::string d = text(l.lineDiscount);
        // A discount prints only when there is text and the line has a discount column.
        if (!d.empty() && use.discount > 0) right(c, shown, use.discount, y, d);
    }
    right(c, shown, use.postage, y, postage);
}

// Prints one extra-services row into section S: price, count, and the amount, which goes into both
// the amount and postage columns.
void backlineExtras(const std::array<std::string, 3>& row, int line, const BackLineContext& c) {
    const double y = backLineY("S", c.classLetter, line);
    const BackColumns col = backColumns("S", c.classLetter, line, false);
    const GridLine shown = gridColumns("S", c.classLetter, line, false, false);
    right(c, shown, col.price, y, row[0]);
    right(c, shown, col.count, y, row[1]);
    right(c, shown, col.amount, y, row[2]);
    right(c, shown, col.postage, y, row[2]);
}

}  // namespace tallymark
