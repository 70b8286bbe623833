#pragma once
// tovra::MasterTextLookup: the seam through which the text helpers (relative-time phrases,
// weekday names, typed text keys, master-id references in texts) read words from the master
// data, which sits above this layer. The master-data layer installs a source backed by its
// stores (game texts by key, item and monster names by id); without one every lookup gives the
// empty text, as an absent row does. Lookups may run on any thread.

#include <functional>
#include <string>
#include <string_view>

namespace tovra {

class MasterTextLookup {
public:
    MasterTextLookup() = delete;

    struct Source {
        // The localised game text of a key ("txt_hp"), line breaks already unescaped.
        std::function<std::string(std::string_view key)> gameText;
        // The localised name of an item or monster master id.
        std::function<std::string(int id)> itemName;
        std::function<std::string(int id)> monsterName;
    };

    static std::string gameText(std::string_view key);
    static std::string itemName(int id);
    static std::string monsterName(int id);

    // Replaces the source; a member left empty gives empty texts.
    static void setSource(Source source);
    static void resetSource() { setSource(Source{}); }
};

}  // namespace tovra
