// tovra::GuardianDeckManager: the player's five guardian decks (ids 1 to 5), the deck editing
// state of the guardian screens and the four deck actions. sync() pads the list by id to
// exactly five decks and overlays the "data" object of each element of an answer's
// "user_guardian_decks" array, in array order; entries with an id outside 1 to 5 are ignored,
// and the getters answer none for such ids. Main thread only (action completions arrive there).
#pragma once

#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/RequestParam.h"

namespace tovra {

class GuardianDeckModel;
class GuardianInfoModel;

class GuardianDeckManager {
public:
    using Callback = std::function<void()>;

    static GuardianDeckManager* getInstance();

    // Pads the decks to five and applies an array of deck entries; anything but an array is
    // not read.
    void sync(std::shared_ptr<json_t> decks);
    // Puts the deck at its id (1 to 5; other ids change nothing) and clears the editing state.
    void updateDeckData(const std::shared_ptr<GuardianDeckModel>& deck);

    virtual ~GuardianDeckManager() = default;
    virtual std::vector<std::shared_ptr<GuardianDeckModel>> getGuardianDecks() const { return decks_; }
    virtual void setGuardianDecks(std::vector<std::shared_ptr<GuardianDeckModel>> v) { decks_ = std::move(v); }
    virtual int getCurrentEditPosition() const { return currentEditPosition_; }
    virtual void setCurrentEditPosition(int v) { currentEditPosition_ = v; }

    // The deck being edited or chosen: deck 1 to 5; other ids change nothing.
    void setCurrentEditDeckModel(int id);
    void setCurrentEditDeckPosition(int position) { currentEditPosition_ = position; }
    std::shared_ptr<GuardianDeckModel> getCurrentEditDeckModel() const { return currentEditDeckModel_; }

    // Deck 1 to 5; empty before the first sync and for any other id.
    std::shared_ptr<GuardianDeckModel> getGuardianDeckModel(int id) const;
    // The guardian stands at any position of the current deck.
    bool isCurrentSelectDeckGuardian(int guardianId) const;
    // The guardian stands at the position being edited (1 to 4) of the current deck.
    bool isCurrentEditDeckGuardian(int guardianId) const;
    // True when any deck holds the guardian at any position.
    bool isDeckGuardian(int guardianId) const;
    // The three tests above on the id text as stored (ids of any length).
    bool isCurrentSelectDeckGuardian(const std::string& guardianId) const;
    bool isCurrentEditDeckGuardian(const std::string& guardianId) const;
    bool isDeckGuardian(const std::string& guardianId) const;
    // Positions 1 and 2 of the deck are filled: it can be taken into a tower.
    bool isAvailableDeck(int id) const;
    // Available decks among 1 to 5; 0 for an empty list or one of more than five.
    int getActiveDeckCount() const;
    // The owned guardian at each of the deck's four positions, an empty record for a free
    // position or a guardian the player does not own.
    std::vector<std::shared_ptr<GuardianInfoModel>> getGuardianInfoModelsAtDeck(int id) const;
    int getSyncCount() const { return syncCount_; }

    // The deck actions: "guardian_deck_id", "name" and each filled position. On success the
    // answer goes to sync(); the callback runs whatever the outcome (the request layer shows
    // the error dialog). A delete empties the deck in the list whatever the outcome.
    void requestGuardianDeckSet(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback);
    void requestGuardianDeckName(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback);
    void requestGuardianDeckDelete(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback);
    void requestGuardianDeckChange(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback);
    // The common sender of the four actions.
    void requestGameServerAsync(const std::string& path, const RequestParamMap& parameters,
                                std::function<void(int status, std::shared_ptr<json_t> json)> callback);

private:
    GuardianDeckManager() = default;
    void requestDeckAction(const std::string& path, const std::shared_ptr<GuardianDeckModel>& deck,
                           Callback callback, bool emptyFirst);

    std::vector<std::shared_ptr<GuardianDeckModel>> decks_;
    int currentEditPosition_ = 0;
    std::shared_ptr<GuardianDeckModel> currentEditDeckModel_;
    int syncCount_ = 0;
};

}  // namespace tovra
