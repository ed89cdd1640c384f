// Where the sheet's first row of tags lies for printers whose printable area starts at,
// just above or just below the row's top, at the dots per point each program keeps.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <cmath>

#include "common/tag_sheet.h"

using common::platform::RecordingPrinter;

TEST(TagSheet, FirstRowIsUsedWheneverThePrinterCanPrintThatHigh) {
    for (const int dpi : {300, 600, 1200}) {
        const double dot = 72.0 / dpi;  // one dot in points
        const struct {
            double margin;  // the printable area's top below the paper's, points
            bool lower;     // the first row is left empty
        } margins[] = {{18, false}, {36 - dot, false}, {36, false}, {36 + dot, true}, {40, true}};
        // Tallymark keeps the dots per point in single precision, Ostrand in double.
        for (const double dpp : {static_cast<double>(dpi / 72.0f), dpi / 72.0}) {
            for (const auto& m : margins) {
                // The page format as Qt gives it, on Letter paper.
                const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(18, m.margin, 18, 36), QPageLayout::Point);
                RecordingPrinter printer;
                printer.pageRect = layout.paintRect(QPageLayout::Point);
                printer.paperRect = layout.fullRect(QPageLayout::Point);
                EXPECT_EQ(common::tagsMoveOneCardDown(printer, dpp), m.lower) << dpi << " dpi, top " << m.margin;
                // The row's top on the paper, the printable area's top taken at the exact resolution.
                const auto printableTop = static_cast<int>(std::lround(m.margin * dpi / 72));
                const int rowOnPaper = common::firstTagRowTop(printer, dpp) + printableTop;
                EXPECT_EQ(rowOnPaper, (m.lower ? 180 : 36) * dpi / 72) << dpi << " dpi, top " << m.margin;
            }
        }
    }
}
