#pragma once
// The mail type of tags and placards as the Mail Type dialog chooses it and prefs.dat line
// 6 keeps it: the code of a radio button, with Periodicals stored 100 higher for Newspaper.

namespace ostrand {

// Radio codes by control name.
namespace mail_code {
constexpr int flm = 1, fln = 2, fla = 3, ffn = 4, ffa = 5, ffc = 6, fpn = 7, flam = 8;
constexpr int slm = 101, sln = 102, sla = 103, sfn = 104, sfa = 105, sfc = 106, sfm = 107, radio108 = 108,
              radio109 = 109, radio110 = 110, radio111 = 111, radio112 = 112, slam = 113;
constexpr int pln = 201, pla = 202, pfn = 203, pfa = 204, pfc = 205, pfm = 206, ppi = 207, ppm = 208, plan = 209;
constexpr int dse = 401, dsp = 402;
constexpr int bfn = 501, bfa = 502, bfc = 503, bpm = 504, bpi = 505;
// The stored codes of Periodicals with "Newspaper" chosen.
constexpr int kNewspaperOffset = 100;
}  // namespace mail_code

// The mail type chosen in the Mail Type dialog: the code of its checked radio button
// (0 for none) and whether "Newspaper" is checked rather than "Periodical".
struct MailChoice {
    int code = 0;
    bool news = false;

    // The code as prefs.dat keeps it.
    constexpr int stored() const { return news && isPeriodicals() ? code + mail_code::kNewspaperOffset : code; }
    static constexpr MailChoice fromStored(int stored) {
        const bool newspaper = stored >= mail_code::pln + mail_code::kNewspaperOffset &&
                               stored <= mail_code::plan + mail_code::kNewspaperOffset;
        return newspaper ? MailChoice{stored - mail_code::kNewspaperOffset, true} : MailChoice{stored, false};
    }
    constexpr bool isPeriodicals() const { return code >= mail_code::pln && code <= mail_code::plan; }
    // A code of one of the dialog's radio buttons.
    constexpr bool isRadio() const {
        using namespace mail_code;
        auto within = [this](int first, int last) { return code >= first && code <= last; };
        return within(flm, flam) || within(slm, slam) || within(pln, plan) || within(dse, dsp) || within(bfn, bpi);
    }
    bool operator==(const MailChoice&) const = default;
};

}  // namespace ostrand
