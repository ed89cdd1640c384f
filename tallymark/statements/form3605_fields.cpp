// Lists the Bound Printed Matter and Lightweight statement dialog's edit fields down the front page.
#include "tallymark/statements/form3605_fields.h"

namespace tallymark {

namespace {

// These one-letter aliases keep each row below on one line. P, B and U pick an edit's colour, and
// T, M, Y, S and C pick its kind.
constexpr EditStyle P = EditStyle::Pink, B = EditStyle::SkyBlue, U = EditStyle::Purple;
constexpr EditKind T = EditKind::Text, M = EditKind::Mark, Y = EditKind::YesNo, S = EditKind::Single,
                   C = EditKind::Computed;

// Each row starts with the edit's name, its x, y, width and height in dialog units, its colour and
// its font size. Rows are sorted by y, so the table runs down the page. Their sizes choose their
// outlines when drawn. Edits up to 10 wide and 8 high (the categories and price bases, 9×8) get a
// 10×10 square. Edits up to 10×11 (the postage and affixed marks, DC, SC and the parts) get a
// 14×13 square. Wider edits get text boxes. Each money edit sits at x 676 and is 70 wide, so it
// ends at 746.
constexpr EditField kFields[] = {
    {"holder_phone", 229, 106, 89, 11, P, 10, 6, 4, T, {}, 5},
    {"agent_phone", 443, 106, 89, 11, B, 10, 11, 25, T, {}, 5},
    {"holder_name", 50, 119, 260, 11, P, 10, 0, 1, T},
    {"agent_name", 331, 131, 203, 11, B, 10, 7, 21, T, {}, 5},
    {"owner_name", 553, 131, 176, 11, B, 10, 12, 26, T, {}, 5},
    {"holder_address", 50, 132, 260, 11, P, 10, 1, 2, T},
    {"holder_citystzip", 50, 145, 260, 11, P, 10, 2, 3, T},
    {"agent_address", 331, 145, 203, 11, B, 10, 8, 22, T},
    {"owner_address", 553, 145, 176, 11, B, 10, 13, 27, T},
    {"agent_citystzip", 331, 158, 203, 11, B, 10, 9, 23, T},
    {"owner_citystzip", 553, 158, 176, 11, B, 10, 14, 28, T},
    {"holder_caps", 141, 162, 53, 11, B, 10, 4, 19, T},
    {"holder_crid", 76, 180, 56, 11, B, 10, 5, 20, T},
    {"holder_email_short", 138, 180, 185, 11, B, 10, 3, 18, T},
    {"agent_crid", 364, 180, 89, 11, B, 10, 10, 24, T},
    {"owner_crid", 581, 180, 89, 11, B, 10, 15, 30, T},
    {"postoffice", 50, 214, 124, 11, P, 10, 16, 5, T},
    {"mailing_date", 331, 214, 78, 11, P, 10, 17, 14, T},
    {"fedcode", 442, 214, 77, 11, B, 10, 18, 31, T},
    {"seq_no", 553, 214, 67, 11, B, 10, 19, 32, T},
    {"sacks", 650, 218, 20, 11, U, 10, -1, 0, C},
    {"cat_flat", 197, 220, 9, 8, U, 7, -1, 0, C},
    {"postage_imprint", 98, 231, 9, 9, P, 8, -1, 6, M, "imprint"},
    {"cat_irreg", 197, 235, 9, 8, U, 7, -1, 0, C},
    {"postage_precancel", 98, 242, 9, 9, P, 8, -1, 6, M, "precancel"},
    {"pc_wt", 347, 248, 39, 11, U, 10, -1, 0, C},
    {"pc_total", 553, 248, 60, 11, U, 10, -1, 0, C},
    {"cat_mach", 197, 250, 9, 8, U, 7, -1, 0, C},
    {"postage_meter", 98, 253, 9, 9, P, 8, -1, 6, M, "meter"},
    {"hpu", 497, 279, 37, 11, B, 10, 56, 57, T},
    {"permit_no", 73, 283, 81, 11, P, 10, 20, 7, T},
    {"wt_total", 553, 283, 72, 11, U, 10, -1, 0, C},
    {"pkg_based_pc", 195, 284, 9, 8, U, 7, -1, 0, C},
    {"pkg_based_wt", 250, 284, 9, 8, U, 7, -1, 0, C},
    {"pkg_based_both", 290, 284, 9, 8, U, 7, -1, 0, C},
    {"ssf", 553, 313, 67, 11, U, 10, -1, 39, C},
    {"cass_month", 69, 318, 25, 11, B, 10, 21, 9, T},
    {"cass_day", 107, 318, 25, 11, B, 10, 22, 10, T},
    {"cass_year", 153, 318, 41, 11, B, 10, 23, 11, T},
    {"del_con", 265, 319, 10, 11, B, 10, -1, 55, S},
    {"sig_con", 320, 319, 10, 11, B, 10, -1, 56, S},
    {"part_a", 275, 338, 10, 11, U, 10, -1, 0, C},
    {"part_e", 384, 338, 10, 11, U, 10, -1, 0, C},
    {"part_s", 413, 338, 10, 11, U, 10, -1, 0, C},
    {"subtotal", 676, 357, 70, 11, U, 10, -1, 0, C},
    {"affixed_pc", 368, 386, 41, 11, U, 10, -1, 0, C},
    {"affixed_per", 465, 386, 54, 11, P, 10, 25, 15, T},
    {"affixed_total", 676, 386, 70, 11, U, 10, -1, 0, C},
    {"affixed_correct", 77, 391, 10, 11, P, 10, -1, 8, M, "correct"},
    {"affixed_lowest", 134, 391, 10, 11, P, 10, -1, 8, M, "lowest"},
    {"affixed_neither", 198, 391, 10, 11, P, 10, -1, 8, M, "neither"},
    {"incentive_amt", 676, 410, 70, 11, B, 10, 27, 40, T},
    {"fee_amt", 676, 428, 70, 11, B, 10, 28, 41, T},
    {"permit_due", 141, 446, 53, 11, B, 10, 26, 50, T},
    {"net_due", 676, 448, 70, 11, U, 10, -1, 0, C},
    {"incentive_type", 160, 596, 121, 11, B, 10, 29, 42, T},
    {"fee_type", 636, 596, 101, 11, B, 10, 30, 43, T},
    {"signature_name", 364, 705, 149, 11, P, 10, 31, 12, T},
    {"signature_phone", 620, 705, 101, 11, P, 10, 32, 13, T},
    {"version", 388, 953, 352, 11, U, 10, -1, 0, C},

};

}  // namespace

// The span views a constant table that has static storage, so callers may keep it.
std::span<const EditField> form3605Fields() { return kFields; }

}  // namespace tallymark
