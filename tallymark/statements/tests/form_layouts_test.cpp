// The forms' tables of back-page places against the pages every code prints: a page the
// statement begins must have its row, or its marks and totals have nowhere to go.

#include <gtest/gtest.h>

#include <set>

#include "tallymark/statements/edit_field.h"
#include "tallymark/statements/form3602_layout.h"
#include "tallymark/statements/statement_plan.h"
#include "tallymark/statements/statement_print.h"
#include "tallymark/tables/statement_rules.h"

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

// The boxes and parts the statement table names are on the forms that print them: a name
// the form lacks would leave its box or total unprinted.
TEST(FormLayouts, TheStatementTablesBoxesAndPartsAreOnTheirForms) {
    for (const MailTypeRow& row : mailTypeTable()) {
        const StatementRules& rules = statementRules(row.type);
        const StatementForm& form = statementFormFor(row.type);
        for (const PriceCategory category : {PriceCategory::Commercial, PriceCategory::Nonprofit}) {
            SCOPED_TRACE(std::string(codeText(row.type)) + (category == PriceCategory::Commercial ? " 0" : " 1"));
            const StatementPages pages = statementPagesFor(row.type, category);
            if (row.statementForm == StatementFormKind::Form3602 || row.statementForm == StatementFormKind::Form3605)
                EXPECT_NE(findEdit(form.fields(), rules.categoryMark), nullptr) << rules.categoryMark;
            if (row.pieceSection == StatementSection::StandardParcels ||
                row.poundSection == StatementSection::StandardParcels)
                EXPECT_NE(findPart(form.parts(), pages.part, rules.parcelPart.part), nullptr) << pages.part;
            if (const std::string second = secondPartPage(row.type, category); !second.empty()) {
                EXPECT_TRUE(form.drawsPage(second)) << second;
                EXPECT_NE(findPart(form.parts(), second, "E"), nullptr) << second;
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
