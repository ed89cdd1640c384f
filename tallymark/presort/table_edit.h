#pragma once
// A batch of package splits and container insertions, made on a light model of the tables
// and written back in one pass. The result is exactly what the same sequence of pkgSplit
// and InsertEmptyBag calls would leave, but a split costs work in proportion to its own
// package instead of a renumbering pass over every ZIP group and package.
//
// Packages and containers are named by handles that never change while the batch lasts:
// package p and container c of the tables are handles p and c; splits and insertions get
// new handles. Package order: the parts of a package follow it, each split-off part
// directly behind the part it came from. Container order: the containers made from a
// container (its chain) follow it in the order they were inserted.

#include <cstdint>
#include <string>
#include <vector>

#include "tallymark/presort/presort_layer.h"

namespace tallymark {

class TableEdit {
public:
    explicit TableEdit(PresortLayer& s);

    int32_t originalPackages() const { return packages_; }
    int32_t originalContainers() const { return containers_; }
    // The containers made from a container of the tables, itself first, in order.
    const std::vector<int32_t>& chain(int32_t container) const { return chains_[container]; }
    // The packages in a container, in package order.
    std::vector<int32_t> packagesIn(int32_t box) const;

    int32_t pieces(int32_t pkg) const { return parts_[pkg].pieces; }
    int32_t container(int32_t pkg) const { return parts_[pkg].box; }
    void setContainer(int32_t pkg, int32_t box);
    const std::string& packageLevel(int32_t pkg) const;

    int32_t boxPieces(int32_t box) const { return boxes_[box].pieces; }
    void setBoxPieces(int32_t box, int32_t pieces) { boxes_[box].pieces = pieces; }
    const std::string& boxType(int32_t box) const { return boxes_[box].type; }
    void setBoxType(int32_t box, std::string type) { boxes_[box].type = std::move(type); }
    const std::string& boxLevel(int32_t box) const;

    // pkgSplit: a new part directly behind pkg takes n of its pieces (its highest ZIP
    // groups) and goes into box (0: none). Returns its handle, or 0 when n is not between
    // 1 and pkg's pieces - 1.
    int32_t split(int32_t pkg, int32_t n, int32_t box);
    // InsertEmptyBag: a new empty container, a copy of box, directly behind it.
    int32_t insertEmptyBag(int32_t box);

    // Writes the batch into the tables and counters.
    void commit();

private:
    struct Part {
        int32_t orig, pieces, box;
    };
    struct Box {
        int32_t orig, pieces;
        std::string type;
    };
    struct Item {
        int32_t row;  // the ZIP-group row it was, 0 for a row split off
        int32_t pieces, inCounty, part;
    };

    std::vector<Item>& itemsOf(int32_t orig);
    void splitItem(std::vector<Item>& items, std::size_t at, int32_t n, int32_t part);
    int32_t originalContainerOf(int32_t orig) const;

    PresortLayer& s_;
    int32_t packages_ = 0, containers_ = 0, groups_ = 0;
    std::vector<Part> parts_;
    std::vector<std::vector<int32_t>> order_;
    std::vector<Box> boxes_;
    std::vector<std::vector<int32_t>> chains_;
    // Packages of the tables by their container of the tables (0: none), in order.
    std::vector<std::vector<int32_t>> members_;
    // ZIP-group rows of each package, in row order (offsets into rows_).
    std::vector<int32_t> rowStart_, rows_;
    std::vector<std::vector<Item>> items_;
    std::vector<char> hasItems_;
    bool strictWalk_ = false;
    bool structural_ = false;
};

}  // namespace tallymark
