// The forms' tables of back-page places against the pages every code prints: a page the
// statement begins must have its row, or its marks and totals have nowhere to go.

#include <gtest/gtest.h>

#include <set>

#include "tallymark/statements/form3602_layout.h"
#include "tallymark/statements/statement_plan.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark::testing {
namespace {

TEST(FormLayouts, EveryPartAndExtrasPageHasItsRow) {
    for (const MailTypeRow& row : mailTypeTable()) {
        for (const char* category : {"0", "1"}) {
            SCOPED_TRACE(std::string(codeText(row.type)) + " " + category);
            const StatementForm& form = statementFormFor(row.type);
            const StatementPages pages = statementPagesFor(row.type, static_cast<PriceCategory>(category[0] - '0'));
            bool partRow = false;
            for (const PartPlaces& p : form.parts()) partRow = partRow || p.page == pages.part;
            EXPECT_TRUE(partRow) << pages.part;
            if (!pages.extras.empty()) EXPECT_NE(findPart(form.parts(), pages.extras, "S"), nullptr) << pages.extras;
            // Letters and flats alone mark their one part.
            const StatementSection section = row.pieceSection;
            if (section == StatementSection::StandardLetters || section == StatementSection::StandardFlats) {
                const OnePartMark* mark = onePartMark(row.type);
                ASSERT_NE(mark, nullptr);
                EXPECT_NE(findPart(form.parts(), pages.part, mark->part), nullptr) << pages.part;
            }
        }
    }
}

TEST(FormLayouts, NoPageListsAPartTwice) {
    for (MailType type : {MailType::SAL, MailType::FAL, MailType::BMP, MailType::PAL}) {
        std::set<std::pair<std::string_view, std::string_view>> seen;
        for (const PartPlaces& p : statementFormFor(type).parts())
            EXPECT_TRUE(seen.insert({p.page, p.part}).second) << p.page << " " << p.part;
    }
}

}  // namespace
}  // namespace tallymark::testing
