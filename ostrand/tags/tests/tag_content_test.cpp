// Tests of tag and placard texts: destination and ZIP, content lines, keys and tray label numbers.
#include "ostrand/tags/tag_content.h"

#include <gtest/gtest.h>

#include "common/tag_barcodes.h"

using namespace ostrand;
using namespace ostrand::mail_code;

// Each case is traced through splitDestination, printedZip and keyZip. "AUSTIN TX 7870" prints its
// short ZIP as "7870" but keys it as "78700", padded with zeros to five. "X 12A45" prints and keys
// as "12045", with the letter read as 0. A ZIP+4 keeps only "75201". Outer spaces are trimmed,
// while the double space inside "NEW  YORK" stays in the line.
TEST(TagContent, DestinationAndZip) {
    const struct {
        const char* dest;
        const char* line;
        const char* zip;
        const char* keyZip;
    } cases[] = {
        {"DALLAS TX 75201-1234", "DALLAS TX", "75201", "75201"},
        {"AUSTIN TX 7870", "AUSTIN TX", "7870", "78700"},
        {"X 12A45", "X", "12045", "12045"},
        {"  NEW  YORK 10001  ", "NEW  YORK", "10001", "10001"},
    };
    for (const auto& c : cases) {
        const Destination d = splitDestination(c.dest);
        EXPECT_EQ(d.line, c.line) << c.dest;
        EXPECT_EQ(printedZip(d.zipWord), c.zip) << c.dest;
        EXPECT_EQ(keyZip(d.zipWord), c.keyZip) << c.dest;
    }
}

// The second member of MailChoice is the news flag. For pfn it turns "PER" into "NEWS" and "707"
// into "708", and for pfm it also adds "BC". A contents text the mail type does not offer yields
// an empty line and an empty cin rather than a failure.
TEST(TagContent, ContentLinesAndKeys) {
    const struct {
        MailChoice mail;
        const char* contents;
        const char* line;
        const char* cin;
    } cases[] = {
        {{sla}, "5-Digit", "STD LTR 5D BC", "542"},
        {{sfn}, "5-Digit", "STD FLTS 5D NON BC", "578"},
        {{pfn, false}, "FSS Scheme", "PER FLTS 5D FSS SCH BC", "707"},
        {{pfn, true}, "FSS Scheme", "NEWS FLTS 5D FSS SCH BC", "708"},
        {{pfm, true}, "3-Digit", "BC NEWS FLTS CR/5D/3D", "452"},
        {{pfm, false}, "3-Digit", "PER FLTS CR/5D/3D", "352"},
        {{fpn}, "3-Digit", "FC PARCELS 3D", "290"},
        {{dse}, "Dropship, Any Level", "EXPRESS MAIL OPEN AND DIST.", "143"},
        {{dsp}, "All Letters", "PMOD LTRS", "029"},
        {{dsp}, "Any Other Contents Not Listed", "PMOD", "165"},
        {{bpm}, "Mixed NDC", "PSVC MACH WKG", "684"},
        {{radio111}, "Carrier Rte - Basic", "STD MKTG LOT", "601"},
        {{sla}, "Mixed ADC", "", ""},  // not a choice of automation letters
    };
    for (const auto& c : cases) {
        const TagContent t = tagContent(c.mail, c.contents);
        EXPECT_EQ(t.line, c.line) << c.mail.code << " " << c.contents;
        EXPECT_EQ(t.cin, c.cin) << c.mail.code << " " << c.contents;
    }
    // For slm and sln the suffix follows from the code alone, but for bfa the flag picks "01" or
    // "07". oneInchSackTag holds for sfn only with the flag set, and is false for slm even with it
    // set.
    EXPECT_EQ(trayKeySuffix(slm, false), "01");
    EXPECT_EQ(trayKeySuffix(sln, false), "07");
    EXPECT_EQ(trayKeySuffix(bfa, true), "01");
    EXPECT_EQ(trayKeySuffix(bfa, false), "07");
    EXPECT_TRUE(oneInchSackTag(sfn, true));
    EXPECT_FALSE(oneInchSackTag(sfn, false));
    EXPECT_FALSE(oneInchSackTag(slm, true));
}

// Every choice the tag dialog offers has its line and identifier.
TEST(TagContent, EveryOfferedChoiceHasContent) {
    // Each contents item of each code is tried with both flag values. A missing entry for either
    // form would therefore show up as a cin that is not three characters long.
    for (int code : {flm, fln, fla, ffn, ffa, ffc, fpn, slm, sln, sla, sfn, sfa, sfc, sfm, radio108, radio109,
                     radio110, radio111, radio112, pln, pla, pfn, pfa, pfc, pfm, ppi, ppm, dse, dsp, bfn, bfa, bfc,
                     bpm, bpi}) {
        const auto items = tagContentsList(code);
        EXPECT_FALSE(items.empty()) << code;
        for (const auto& item : items)
            for (bool news : {false, true}) {
                const TagContent t = tagContent({code, news}, item);
                EXPECT_EQ(t.cin.size(), 3u) << code << " " << item;
            }
    }
}

// The 24-character number groups as 9, 6 and 9 with a 6-digit Mailer ID, and as 9, 9 and 6 with a
// 9-digit one. The last field shrinks as the ID grows, and groupedTrayLabel only inserts spaces at
// those boundaries. The final character differs between the two numbers (1 against 8).
TEST(TagContent, TrayLabelNumbers) {
    EXPECT_EQ(ImTrayLabelNumber("7520154201", "123456", "12"), "752015421123456000000121");
    EXPECT_EQ(groupedTrayLabel("752015421123456000000121", "123456"), "752015421 123456 000000121");
    EXPECT_EQ(ImTrayLabelNumber("7520154201", "123456789", "12"), "752015421123456789000128");
    EXPECT_EQ(groupedTrayLabel("752015421123456789000128", "123456789"), "752015421 123456789 000128");
    EXPECT_EQ(common::code128CheckText("00"), "02");
}

// PlacardLineRule is tested apart from tagContent. The same contents text gets its wording from
// the mail type, and for pfn the news flag again chooses "NEWS" over "PER".
TEST(TagContent, PlacardLines) {
    const struct {
        MailChoice mail;
        const char* contents;
        const char* line;
    } cases[] = {
        {{fla}, "5-Digit Scheme", "FCM LTRS 5D"},
        {{ffc}, "Origin Mixed ADC", "FCM FLTS WKG"},
        {{slm}, "CRs to a Single 5-Digit Zip", "STD LTRS CR-RTS MACH"},
        {{slam}, "NDC", "STD LTRS NDC BC/MACH"},
        {{sfa}, "3-Digit", "STD FLTS 3D BC"},
        {{sfc}, "FSS Facility", "STD FLTS 5D BC FSS SCH"},
        {{sfn}, "CRs to a 5-Digit Scheme", "STD FLTS CR-RTS SCH"},
        {{pfn, true}, "Merged 5-Digit", "NEWS FLTS CR/5D"},
        {{pfn, false}, "Mixed ADC", "PER FLTS WKG NBC"},
        {{pln}, "CRs to a Single 5-Digit Zip", "PER LTRS CR-RTS"},
        {{plan}, "SCF", "PER LTRS SCF BC/NBC"},
        {{radio108}, "Origin NDC", "STD MACH NDC"},
        {{radio109}, "5-Digit Scheme", "STD IRREG 5D SCH"},
        {{radio111}, "3-Digit", "STD MKTG 3D"},
        {{radio111}, "CRs to a Single 5-Digit Zip", "STD MKTG CR-RTS"},
        {{bpi}, "Merged 5-Digit Scheme", "PSVC IRREG CR/5D SCH"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlacardLineRule(c.mail, c.contents), c.line) << c.contents;
}

// The readable line pads the container ID with zeros to 12 characters after a 6-digit Mailer ID,
// and to 9 after a 9-digit one. In each case the ID and Mailer ID fill 18 characters, and letters
// in the ID are kept as typed.
TEST(TagContent, ContainerSymbol) {
    using P = std::vector<std::string>;
    const struct {
        const char* mailerId;
        const char* id;
        P pieces;
        const char* check;
        const char* readable;
    } cases[] = {
        {"123456", "1234", {"H2", "99", "H0", "45", "99", "12", "34", "56", "00", "00", "00", "00", "12", "34"}, "92",
         "99  M  123456  000000001234"},
        {"123456", "A1",
         {"H2", "99", "H0", "45", "99", "12", "34", "56", "00", "00", "00", "00", "00", "H0", "33", "17"}, "82",
         "99  M  123456  0000000000A1"},
        {"123456789", "AB12345",
         {"H2", "99", "H0", "45", "99", "12", "34", "56", "78", "90", "H0", "16", "33", "34", "99", "12", "34", "H0",
          "21"},
         "91", "99  M  123456789  00AB12345"},
    };
    // code128Check runs on the same pieces ImContainerBarcodePieces returned, so a change to
    // either function shows in both expectations.
    for (const auto& c : cases) {
        const P pieces = ImContainerBarcodePieces(c.mailerId, c.id);
        EXPECT_EQ(pieces, c.pieces) << c.id;
        EXPECT_EQ(code128Check(pieces), c.check) << c.id;
        EXPECT_EQ(containerReadableLine(c.mailerId, c.id), c.readable);
    }
}
