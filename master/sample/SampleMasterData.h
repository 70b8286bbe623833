// tovra::SampleMasterData: test and host equipment that writes a sample of the packaged master
// data: "version.json" and one "<type>.json" per master table, with the rows the record
// classes read and the game texts the text helpers use (in Japanese, English and French).
// With a size target it fills every table with further generated rows until the files reach
// about that size, as the benchmarks need. Deterministic; any thread; not part of the game.
#pragma once

#include <jansson.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class SampleMasterData {
public:
    SampleMasterData() = delete;

    struct Summary {
        int tables = 0;
        std::int64_t rows = 0;
        std::int64_t bytes = 0;
    };

    // A variant of the sample: with ownTowerPotionCoins above 0 the floor-entry table also has
    // rows for the own tower's blocks (tower type 1, the blocks of floors 1 to 99 at dungeon
    // level 0, as the home looks them up) that price each potion taken in at those coins (the
    // own tower's entrance itself is free); the sample alone has no such row. With
    // ownTowerTurnBonusCoins above 0 the own tower's configuration (the tower-config row the
    // sample player meets there) pays that many coins for each turn a cleared run has left; the
    // sample's pays none.
    struct Variant {
        int ownTowerPotionCoins = 0;
        int ownTowerTurnBonusCoins = 0;
    };

    // Writes the files into the folder (made when missing); false when a file cannot be
    // written. targetBytes 0 writes the sample alone.
    static bool write(const std::string& folder, std::size_t targetBytes = 0, Summary* summary = nullptr);
    // The same for a variant of the sample.
    static bool write(const std::string& folder, std::size_t targetBytes, Summary* summary, const Variant& variant);
    // One table: the sample rows of the master type plus `extraRows` generated rows (ids from
    // 100000 on; text-keyed tables get keys "<type>_<n>").
    static std::shared_ptr<json_t> table(int type, int extraRows);
    // A generated row of the type with that id, about 250 bytes of JSON.
    static std::shared_ptr<json_t> generatedRow(int type, int id);
};

}  // namespace tovra
