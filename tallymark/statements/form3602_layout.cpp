// Holds where the Standard Mail statement's back pages put each section's marks and totals.
#include "tallymark/statements/form3602_layout.h"

namespace tallymark {

namespace {

constexpr PartTotal total(double right, double top, std::string_view caption) { return {right, top, caption}; }

// The commercial and nonprofit forms share their pages but for the parcels and extra
// services: the nonprofit page 14 holds Parts I and J, its page 15 the extra services
// that the commercial form has on 14.
#define LETTERS_AND_FLATS(form)                                                                                  \
    {form "p2", "A", "A", "Part A: Automation Letters", {31, 55}, total(532, 539, "Total Part A Postage"), {},      \
     FullServiceLine{{362, 588}, total(532, 590, "Full-Service Discount")}},                                   \
        {form "p3", "B", "B", "Part B: Nonautomation Letters", {30, 58}, total(540, 633, "Total Part B Postage")},    \
        {form "p7", "D", "D", "Part D: Automation Flats", {31, 57}, total(556, 670, "Total Part D Postage"), {},     \
         FullServiceLine{{380, 699}, total(556, 701, "Full-Service Discount")}},                               \
        {form "p8", "E", "E", "Part E: Nonautomation Flats", {31, 57}, total(559, 706, "Total Part E Postage")},      \
        {form "p12", "G", "G", "Part G: Marketing Parcels", {32, 56}, total(559, 497, "Total Part G Postage")}

constexpr PartPlaces kParts[] = {
    LETTERS_AND_FLATS("3602r_"),
    LETTERS_AND_FLATS("3602n_"),
    {"3602n_p14", "I", "I", "Part I: Machinable Parcels and Part J: Irregular Parcels", {33, 75},
     total(559, 287, "Total Part I Postage")},
    {"3602n_p14", "J", "J", "", {35, 313}, total(559, 710, "Total Part J Postage")},
    {"3602r_p14", "S", "S", "Part S: Extra Services", {31, 330}, total(561, 516, "Total Part S")},
    {"3602n_p15", "S", "S", "Part S: Extra Services", {31, 330}, total(561, 540, "Total Part S")},
};

#undef LETTERS_AND_FLATS

}  // namespace

std::span<const PartPlaces> form3602Parts() { return kParts; }

const OnePartMark* onePartMark(MailType type) {
    const OnePartMark& m = statementRules(type).onePart;
    return m.part ? &m : nullptr;
}

}  // namespace tallymark
