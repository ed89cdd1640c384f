#pragma once
// The MailTypeSettings lines that give each of the 28 mail-type codes; shared by the
// presort tests and the presort benchmark.

namespace tallymark::testing {

struct CodeSettings {
    const char* code;
    const char* cls;
    const char* size;
    const char* machinable;  // line 10
    const char* barcoding;   // line 11
};

inline constexpr CodeSettings kCodeSettings[] = {
    {"SAL", "0", "0", "0", "0"},  {"SML", "0", "0", "0", "1"},  {"SNML", "0", "0", "1", "1"},
    {"SAF", "0", "2", "0", "0"},  {"SNAF", "0", "2", "0", "1"}, {"SCOF", "0", "2", "0", "2"},
    {"SMKP", "0", "3", "0", "1"}, {"SMP", "0", "4", "0", "1"},  {"SIP", "0", "4", "1", "1"},
    {"FAL", "1", "0", "0", "0"},  {"FML", "1", "0", "0", "1"},  {"FAF", "1", "2", "0", "0"},
    {"FNAF", "1", "2", "0", "1"}, {"FMP", "1", "4", "0", "1"},  {"FIP", "1", "4", "1", "1"},
    {"PAL", "2", "0", "0", "0"},  {"PNAL", "2", "0", "0", "1"}, {"PAF", "2", "2", "0", "0"},
    {"PNAF", "2", "2", "0", "1"}, {"PCOF", "2", "2", "0", "2"}, {"PIP", "2", "4", "1", "1"},
    {"BAF", "3", "2", "0", "0"},  {"BNAF", "3", "2", "0", "1"}, {"BCOF", "3", "2", "0", "2"},
    {"BMP", "3", "4", "0", "1"},  {"BIP", "3", "4", "1", "1"},  {"LMP", "4", "4", "0", "1"},
    {"LIP", "4", "4", "1", "1"},
};

}  // namespace tallymark::testing
