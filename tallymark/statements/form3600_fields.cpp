// Lists the First-Class statement dialog's edit fields in order down the front page.
#include "tallymark/statements/form3600_fields.h"

namespace tallymark {

namespace {

// Short aliases keep each row on one line. Every Computed row is purple and has -1 and 0 in its
// two index columns, while ssf is the one purple text edit.
constexpr EditStyle P = EditStyle::Pink, B = EditStyle::SkyBlue, U = EditStyle::Purple;
constexpr EditKind T = EditKind::Text, M = EditKind::Mark, Y = EditKind::YesNo, S = EditKind::Single,
                   C = EditKind::Computed;

// Rows are sorted by y, then by x, so new rows must keep that order. Mark and YesNo edits of one
// question share their second index and differ by their value string: the postage marks share 6,
// the affixed marks 8, the move marks 17, the political pair 52 and the election pair 53.
constexpr EditField kFields[] = {
    {"holder_phone", 243, 124, 89, 11, P, 10, 6, 4, T, {}, 5},
    {"agent_phone", 443, 124, 89, 11, B, 10, 11, 25, T, {}, 5},
    {"holder_name", 72, 141, 260, 11, P, 10, 0, 1, T},
    {"holder_address", 72, 154, 260, 11, P, 10, 1, 2, T},
    {"agent_name", 344, 154, 190, 11, B, 10, 7, 21, T, {}, 5},
    {"owner_name", 544, 154, 176, 11, B, 10, 12, 26, T, {}, 5},
    {"holder_citystzip", 72, 167, 260, 11, P, 10, 2, 3, T},
    {"agent_address", 344, 167, 190, 11, B, 10, 8, 22, T},
    {"owner_address", 544, 167, 176, 11, B, 10, 13, 27, T},
    {"holder_email_long", 72, 180, 260, 11, B, 10, 3, 18, T},
    {"agent_citystzip", 344, 180, 190, 11, B, 10, 9, 23, T},
    {"owner_citystzip", 544, 180, 176, 11, B, 10, 14, 28, T},
    {"holder_caps", 160, 200, 89, 11, B, 10, 4, 19, T},
    {"holder_crid", 100, 220, 89, 11, B, 10, 5, 20, T},
    {"agent_crid", 377, 220, 89, 11, B, 10, 10, 24, T},
    {"owner_crid", 577, 220, 89, 11, B, 10, 15, 30, T},
    {"mailing_date", 312, 250, 79, 11, P, 10, 17, 14, T},
    {"fedcode", 408, 250, 77, 11, B, 10, 18, 31, T},
    {"seq_no", 532, 250, 67, 11, B, 10, 19, 32, T},
    {"postoffice", 72, 252, 102, 11, P, 10, 16, 5, T},
    {"sacks", 618, 260, 20, 11, U, 10, -1, 0, C},
    {"cat_letter", 186, 265, 9, 8, U, 7, -1, 0, C},
    {"postage_imprint", 100, 269, 9, 9, P, 8, -1, 6, M, "imprint"},
    {"ssf", 488, 273, 111, 11, U, 10, 64, 39, T},
    {"postage_precancel", 100, 280, 9, 9, P, 8, -1, 6, M, "precancel"},
    {"cat_flat", 186, 280, 9, 8, U, 7, -1, 0, C},
    {"one_foot_trays", 618, 281, 20, 11, U, 10, -1, 0, C},
    {"pc_wt", 331, 288, 39, 11, U, 10, -1, 0, C},
    {"pc_total", 532, 289, 60, 11, U, 10, -1, 0, C},
    {"postage_meter", 100, 291, 9, 9, P, 8, -1, 6, M, "meter"},
    {"cat_parcel", 186, 294, 9, 8, U, 7, -1, 0, C},
    {"two_foot_trays", 618, 302, 20, 11, U, 10, -1, 0, C},
    {"permit_no", 76, 318, 81, 11, P, 10, 20, 7, T},
    {"emm_trays", 618, 322, 20, 11, U, 10, -1, 0, C},
    {"wt_total", 520, 344, 72, 11, U, 10, -1, 0, C},
    {"move_ancillary", 236, 345, 10, 11, P, 10, -1, 17, M, "ancillary"},
    {"move_onecode", 363, 345, 10, 11, P, 10, -1, 17, M, "onecode"},
    {"move_ncoa", 442, 345, 10, 11, P, 10, -1, 17, M, "ncoa"},
    {"flat_trays", 618, 346, 20, 11, U, 10, -1, 0, C},
    {"cass_month", 76, 358, 25, 11, P, 10, 21, 9, T},
    {"cass_day", 114, 358, 25, 11, P, 10, 22, 10, T},
    {"cass_year", 160, 358, 41, 11, P, 10, 23, 11, T},
    {"move_alternative", 282, 359, 10, 11, P, 10, -1, 17, M, "alternative"},
    {"move_multiple", 382, 359, 10, 11, P, 10, -1, 17, M, "multiple"},
    {"move_na", 443, 359, 10, 11, P, 10, -1, 17, M, "na"},
    {"move_acs", 236, 360, 10, 11, P, 10, -1, 17, M, "acs"},
    {"part_a", 456, 380, 10, 11, U, 10, -1, 0, C},
    {"part_b", 481, 380, 10, 11, U, 10, -1, 0, C},
    {"part_c", 509, 380, 10, 11, U, 10, -1, 0, C},
    {"part_s", 561, 380, 10, 11, U, 10, -1, 0, C},
    {"dvd", 69, 392, 10, 11, B, 10, -1, 38, S},
    {"political_yes", 244, 409, 9, 9, B, 8, -1, 52, Y, "y"},
    {"political_no", 280, 409, 9, 9, B, 8, -1, 52, Y, "n"},
    {"subtotal", 636, 424, 85, 11, U, 10, -1, 0, C},
    {"election_yes", 244, 425, 9, 9, B, 8, -1, 53, Y, "y"},
    {"election_no", 280, 425, 9, 9, B, 8, -1, 53, Y, "n"},
    {"affixed_pc", 284, 458, 41, 11, U, 10, -1, 0, C},
    {"affixed_per", 399, 458, 54, 11, P, 10, 25, 15, T},
    {"affixed_total", 636, 458, 85, 11, U, 10, -1, 0, C},
    {"affixed_correct", 105, 463, 10, 11, P, 10, -1, 8, M, "correct"},
    {"affixed_lowest", 164, 463, 10, 11, P, 10, -1, 8, M, "lowest"},
    {"affixed_neither", 222, 463, 10, 11, P, 10, -1, 8, M, "neither"},
    {"incentive_amt", 636, 482, 85, 11, B, 10, 27, 40, T},
    {"fee_amt", 636, 504, 85, 11, B, 10, 28, 41, T},
    {"permit_due", 175, 525, 53, 11, B, 10, 26, 50, T},
    {"net_due", 636, 525, 85, 11, U, 10, -1, 0, C},
    {"incentive_type", 193, 620, 121, 11, B, 10, 29, 42, T},
    {"fee_type", 588, 620, 101, 11, B, 10, 30, 43, T},
    {"signature_name", 364, 721, 149, 11, P, 10, 31, 12, T},
    {"signature_phone", 620, 721, 101, 11, P, 10, 32, 13, T},
    {"version", 388, 953, 352, 11, U, 10, -1, 0, C},

};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const EditField> form3600Fields() { return kFields; }

}  // namespace tallymark
