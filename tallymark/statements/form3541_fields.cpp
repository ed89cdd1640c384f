// Lists the Periodicals statement dialog's edit fields in order down the front page.
#include "tallymark/statements/form3541_fields.h"

namespace tallymark {

namespace {

// One-letter names keep each row of the table on one line: P for a required edit, B for an
// optional one and U for a computed one.
constexpr EditStyle P = EditStyle::Pink, B = EditStyle::SkyBlue, U = EditStyle::Purple;
// Every row of the table is either free text (T) or a computed print position (C). The squares for
// prices, parts and processing categories are Computed rows, not check edits.
constexpr EditKind T = EditKind::Text, C = EditKind::Computed;

constexpr EditField kFields[] = {
    {"agent_name", 258, 107, 257, 11, B, 10, 4, 21, T},
    {"title", 56, 120, 184, 11, P, 10, 0, 49, T},
    {"agent_address", 258, 120, 257, 11, B, 10, 5, 22, T},
    {"postoffice", 580, 120, 152, 11, P, 10, 49, 5, T},
    {"agent_citystzip", 258, 133, 257, 11, B, 10, 6, 23, T},
    {"postoffice_state", 580, 133, 31, 11, U, 10, -1, 0, C},
    {"holder_name", 56, 146, 184, 11, P, 10, 1, 1, T},
    {"agent_phone", 258, 146, 145, 11, B, 10, 7, 25, T},
    {"postoffice_zip", 580, 146, 43, 11, U, 10, -1, 0, C},
    {"postoffice_plus4", 623, 146, 43, 11, P, 10, 43, 51, T},
    {"agent_email", 258, 159, 257, 11, B, 10, 8, 45, T},
    {"holder_caps", 151, 178, 89, 11, B, 10, 2, 19, T},
    {"agent_permit", 408, 178, 107, 11, B, 10, 9, 44, T},
    {"holder_crid", 80, 200, 89, 11, B, 10, 3, 20, T},
    {"agent_crid", 297, 200, 89, 11, B, 10, 10, 24, T},
    {"price_regular", 313, 229, 10, 11, U, 7, -1, 0, C},
    {"price_nonprofit", 364, 229, 10, 11, U, 7, -1, 0, C},
    {"consolidated", 640, 239, 10, 11, U, 7, -1, 0, C},
    {"price_classroom", 255, 244, 10, 11, U, 7, -1, 0, C},
    {"price_agriculture", 313, 244, 10, 11, U, 7, -1, 0, C},
    {"part_a", 50, 246, 10, 11, U, 10, -1, 0, C},
    {"part_b", 78, 246, 10, 11, U, 10, -1, 0, C},
    {"pub_no", 52, 273, 96, 11, B, 10, 11, 46, T},
    {"edition", 162, 273, 78, 11, B, 10, 12, 47, T},
    {"mailing_date", 258, 273, 96, 11, P, 10, 13, 14, T},
    {"cat_letter", 376, 273, 10, 11, U, 7, -1, 0, C},
    {"cat_flat", 376, 287, 10, 11, U, 7, -1, 0, C},
    {"pc_total", 463, 298, 77, 11, U, 10, -1, 0, C},
    {"cat_parcel", 376, 301, 10, 11, U, 7, -1, 0, C},
    {"issue_date", 52, 302, 96, 11, P, 10, 14, 48, T},
    {"frequency", 162, 302, 78, 11, U, 10, -1, 0, C},
    {"seq_no", 258, 302, 67, 11, B, 10, 15, 32, T},
    {"pc_wt", 201, 338, 89, 11, U, 10, -1, 0, C},
    {"advert_percent", 385, 338, 63, 11, U, 10, -1, 0, C},
    {"trays", 560, 338, 21, 11, U, 10, -1, 0, C},
    {"sacks", 612, 338, 21, 11, U, 10, -1, 0, C},
    {"cass_month", 56, 381, 25, 11, P, 10, 16, 9, T},
    {"cass_day", 93, 381, 25, 11, P, 10, 17, 10, T},
    {"cass_year", 136, 381, 41, 11, P, 10, 18, 11, T},
    {"stats_month", 515, 381, 25, 11, B, 10, 19, 35, T},
    {"stats_day", 548, 381, 25, 11, B, 10, 20, 36, T},
    {"stats_year", 588, 381, 45, 11, B, 10, 21, 37, T},
    {"incounty_piece", 636, 407, 85, 12, U, 10, -1, 0, C},
    {"outside_pound", 515, 434, 70, 12, U, 10, -1, 0, C},
    {"outside_piece", 515, 460, 70, 12, U, 10, -1, 0, C},
    {"outside_bundle", 515, 488, 70, 12, U, 10, -1, 0, C},
    {"outside_container", 515, 516, 70, 12, U, 10, -1, 0, C},
    {"outside_subtotal", 515, 543, 70, 12, U, 10, -1, 0, C},
    {"preferred", 515, 574, 70, 12, U, 10, -1, 0, C},
    {"outside_less_preferred", 515, 605, 70, 12, U, 10, -1, 0, C},
    {"ride_along", 515, 630, 70, 12, U, 10, -1, 0, C},
    {"total_outside", 636, 660, 85, 12, U, 10, -1, 0, C},
    {"net_due", 636, 691, 85, 12, U, 10, -1, 0, C},
    {"signature_name", 52, 827, 149, 11, P, 10, 48, 12, T},
    {"contact_name", 52, 909, 149, 11, P, 10, 56, 54, T},
    {"signature_phone", 52, 924, 149, 11, P, 10, 23, 13, T},
    {"version", 362, 947, 373, 11, U, 10, -1, 0, C},

};

}  // namespace

// The span covers a static constexpr array, so the pointers findEdit returns from it stay valid
// for the whole run.
std::span<const EditField> form3541Fields() { return kFields; }

}  // namespace tallymark
