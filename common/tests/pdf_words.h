#pragma once
// Reads a printed PDF back as a reader sees it: every word with its box in points from the
// paper's top-left corner (pdftotext -bbox, a test tool of the project), and the checks
// that no word overprints another or leaves its page or card.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

namespace common::testing {

struct PdfWord {
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

struct PdfWords {
    std::vector<std::pair<double, double>> pages;  // width, height in points
    std::vector<PdfWord> words;
    std::string failure;  // why the PDF could not be read, empty when it was
};

inline PdfWords readPdfWords(const std::string& pdf) {
    PdfWords out;
    QProcess p;
    p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        out.failure = "pdftotext failed on " + pdf;
        return out;
    }
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        PdfWord w;
        w.page = static_cast<int>(out.pages.size());
        w.xMin = m.captured(3).toDouble();
        w.yMin = m.captured(4).toDouble();
        w.xMax = m.captured(5).toDouble();
        w.yMax = m.captured(6).toDouble();
        w.text = m.captured(7).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").toStdString();
        out.words.push_back(w);
    }
    if (out.pages.empty()) out.failure = "no page in " + pdf;
    return out;
}

inline std::string describe(const PdfWord& w) {
    return "\"" + w.text + "\" p" + std::to_string(w.page) + " (" + std::to_string(static_cast<int>(w.xMin)) + "," +
           std::to_string(static_cast<int>(w.yMin)) + ")-(" + std::to_string(static_cast<int>(w.xMax)) + "," +
           std::to_string(static_cast<int>(w.yMax)) + ")";
}

// Pairs of words on one page whose letters meet: their boxes share more than `slack`
// points across, and the bands their capitals and digits fill share more than `slack`
// points down. pdftotext's box runs from the font's ascent to its descent: about a sixth
// of it lies above the capitals and a fifth below the baseline, so lines set close
// together touch with their boxes without their letters meeting.
inline std::vector<std::string> overprintedWords(const PdfWords& pdf, double slack = 0.5) {
    std::vector<std::string> out;
    const auto& w = pdf.words;
    auto capTop = [](const PdfWord& x) { return x.yMin + (x.yMax - x.yMin) * 0.17; };
    auto baseline = [](const PdfWord& x) { return x.yMax - (x.yMax - x.yMin) * 0.19; };
    for (std::size_t i = 0; i < w.size(); ++i)
        for (std::size_t k = i + 1; k < w.size(); ++k) {
            if (w[i].page != w[k].page) continue;
            const double across = std::min(w[i].xMax, w[k].xMax) - std::max(w[i].xMin, w[k].xMin);
            const double down = std::min(baseline(w[i]), baseline(w[k])) - std::max(capTop(w[i]), capTop(w[k]));
            if (across > slack && down > slack) out.push_back(describe(w[i]) + " on " + describe(w[k]));
        }
    return out;
}

// Words that reach past their page's edges.
inline std::vector<std::string> wordsOffPage(const PdfWords& pdf) {
    std::vector<std::string> out;
    for (const PdfWord& w : pdf.words) {
        const auto& [width, height] = pdf.pages.at(static_cast<std::size_t>(w.page - 1));
        if (w.xMin < 0 || w.yMin < 0 || w.xMax > width || w.yMax > height) out.push_back(describe(w));
    }
    return out;
}

// Words that are not inside one card of a sheet of cards: columns starting at the given
// x positions, rows from `top`, each card width x height points; `slack` as above.
inline std::vector<std::string> wordsOffCards(const PdfWords& pdf, const std::vector<double>& columns, double top,
                                              double width, double height, double slack = 2.0) {
    std::vector<std::string> out;
    for (const PdfWord& w : pdf.words) {
        bool inside = false;
        for (double left : columns) {
            const int row = static_cast<int>((w.yMin - top + slack) / height);
            const double cardTop = top + row * height;
            inside = inside || (w.xMin >= left - slack && w.xMax <= left + width + slack &&
                                w.yMin >= cardTop - slack && w.yMax <= cardTop + height + slack);
        }
        if (!inside) out.push_back(describe(w));
    }
    return out;
}

// What every printed sheet of two-column tags (cards of 252 x 144 points from 54 and
// 306 points, rows from 36 points down) must show: no word over another, none off its
// card, and each of the expected words printed.
inline void expectTagSheetReadable(const PdfWords& words, const std::string& layout,
                                   const std::vector<std::string>& expected) {
    ASSERT_EQ(words.failure, "") << layout;
    EXPECT_EQ(overprintedWords(words), std::vector<std::string>()) << layout;
    EXPECT_EQ(wordsOffCards(words, {54, 306}, 36, 252, 144), std::vector<std::string>()) << layout;
    std::string printed;
    for (const auto& w : words.words) printed += w.text + " ";
    for (const std::string& word : expected) EXPECT_NE(printed.find(word), std::string::npos) << layout << ": " << word;
}

}  // namespace common::testing
