// tovra::GuardianDeckManager: the player's guardian decks in memory. sync() rebuilds them from
// an answer's "user_guardian_decks" array: each element's "data" object is one deck, in array
// order. Until the deck model exists each deck is kept as its JSON object. Main thread only.
#pragma once

#include <jansson.h>

#include <memory>
#include <vector>

namespace tovra {

class GuardianDeckManager {
public:
    static GuardianDeckManager* getInstance();

    void sync(std::shared_ptr<json_t> decks);
    const std::vector<std::shared_ptr<json_t>>& getDecks() const { return decks_; }
    int getSyncCount() const { return syncCount_; }

private:
    GuardianDeckManager() = default;

    std::vector<std::shared_ptr<json_t>> decks_;
    int syncCount_ = 0;
};

}  // namespace tovra
