#pragma once
// Lookups the levels make while they build containers: the destination-entry level of a
// container, the 5-digit and FSS scheme lines of a ZIP, the FSS facility of a bundle and
// the city and state of a ZIP taken from the list itself.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tallymark/presort/sorting_tables.h"
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

// "None", "DDU", "DSCF", "DADC" or "DNDC" for a container of the level and destination
// (a ZIP5, 3-digit prefix or scheme key; empty for the mixed levels). Call it while the
// container is made: its packages carry the number nextContainer, not yet raised.
std::string entryDisc(const PresortLayer& s, const std::string& containerLevel, const std::string& containerDestination);

// The scheme file of the mailing's code that fiveSchemeFinder searches.
ST fiveSchemeFile(MailType type);

// The 5-digit scheme line of a ZIP text (a leading "-" ignored), upper-cased, from the
// scheme file of the mailing's code; empty when the ZIP has none.
std::string fiveSchemeFinder(const PresortLayer& s, const std::string& zip);
// The same in the FSS scheme file.
std::string FSSSchemeFinder(const PresortLayer& s, const std::string& zip);

// First ZIP group (lowest row) of the first package with each destination, for the
// facility lookup of a whole level at once.
class PackageZipIndex {
public:
    explicit PackageZipIndex(const PresortLayer& s);
    // zipGroupZip of the first ZIP group of the first package whose destination is key or
    // "-" + key; nothing when there is none.
    std::optional<int32_t> firstZip(const std::string& key) const;

private:
    std::unordered_map<std::string, int32_t> firstPackage_;
    std::vector<int32_t> firstRow_;  // by package
    const PresortLayer& s_;
};

// The FSS facility name of a ZIP or bundle destination (the fssfac.dat line from its 7th
// character); empty when there is none. Without an index the package table is scanned.
std::string FSSFacilityFinder(const PresortLayer& s, const std::string& text, const PackageZipIndex* index = nullptr);

// First piece (row) of each accepted 5-digit ZIP.
class PieceZipIndex {
public:
    explicit PieceZipIndex(const PresortLayer& s);
    int32_t firstPiece(int64_t zip) const;  // 0 when no accepted piece has it

private:
    std::vector<int32_t> first_;
};

// The city and state of the first record whose ZIP is the value of the ZIP text,
// upper-cased; empty when no accepted record has it.
std::string cityLabels(const PresortLayer& s, const std::string& zip, const PieceZipIndex* index = nullptr);

}  // namespace tallymark
