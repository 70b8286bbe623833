// tovra::MasterTextSource: installs the master store as the source of the text helpers'
// words (tovra::MasterTextLookup): game texts by key, item names from "item_text" and monster
// names from "monster_text", each in the player's language. Called once the master store is
// open; lookups then follow the installed tables.
#pragma once

namespace tovra {

class MasterTextSource {
public:
    MasterTextSource() = delete;

    static void install();
};

}  // namespace tovra
