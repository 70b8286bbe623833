// tovra::GuardianDeckManager: the player's five guardian decks (ids 1 to 5). sync() creates
// the five empty decks on its first call and overlays the "data" object of each element of an
// answer's "user_guardian_decks" array, in array order. So far: the decks and the membership
// questions the player-data queries ask; the editing state and the deck actions are not here
// yet. Main thread only.
#pragma once

#include <jansson.h>

#include <memory>
#include <vector>

namespace tovra {

class GuardianDeckModel;
class GuardianInfoModel;

class GuardianDeckManager {
public:
    static GuardianDeckManager* getInstance();

    // Fills the five decks (when there are fewer) and applies an array of deck entries;
    // anything but an array is not read.
    void sync(std::shared_ptr<json_t> decks);
    // Puts the deck at its id (1 to 5; other ids change nothing).
    void updateDeckData(const std::shared_ptr<GuardianDeckModel>& deck);

    virtual ~GuardianDeckManager() = default;
    virtual std::vector<std::shared_ptr<GuardianDeckModel>> getGuardianDecks() const { return decks_; }
    virtual void setGuardianDecks(std::vector<std::shared_ptr<GuardianDeckModel>> v) { decks_ = std::move(v); }

    // Deck 1 to 5; empty before the first sync and for any other id.
    std::shared_ptr<GuardianDeckModel> getGuardianDeckModel(int id) const;
    // True when any deck holds the guardian at any position.
    bool isDeckGuardian(int guardianId) const;
    // The owned guardian at each of the deck's four positions, an empty record for a free
    // position or a guardian the player does not own.
    std::vector<std::shared_ptr<GuardianInfoModel>> getGuardianInfoModelsAtDeck(int id) const;
    int getSyncCount() const { return syncCount_; }

private:
    GuardianDeckManager() = default;

    std::vector<std::shared_ptr<GuardianDeckModel>> decks_;
    int syncCount_ = 0;
};

}  // namespace tovra
