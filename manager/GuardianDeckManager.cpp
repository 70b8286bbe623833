/*
 * Keeps the guardian decks in a list where deck n sits at index n - 1, and answers questions about
 * them for the deck screens. The four request methods share requestDeckAction, which sends a deck
 * to the server and feeds a successful answer back through sync. From there each entry passes
 * through updateDeckData, which also drops the editing state, so a screen has to choose its deck
 * and position again afterwards. Guardian ids are compared as text, and an empty id stands for a
 * free position.
 */
#include "manager/GuardianDeckManager.h"

#include "Classes/Util/Converter.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {
constexpr int kDeckCount = 5;
constexpr int kPositions = 4;
// The deck array of an action's answer (the answer itself when it is an array).
std::shared_ptr<json_t> decksOf(const std::shared_ptr<json_t>& answer) {
    // An object without this key is returned whole as well; sync then finds that it is not an
    // array and applies nothing from it.
    json_t* decks = json_object_get(answer.get(), "user_guardian_decks");
    if (!decks) return answer;
    return retainJson(decks);
}

}  // namespace

GuardianDeckManager* GuardianDeckManager::getInstance() {
    static GuardianDeckManager* instance = new GuardianDeckManager();
    return instance;
}

void GuardianDeckManager::sync(std::shared_ptr<json_t> decks) {
    // Resizing also cuts a longer list, and new slots start as null until the loop below fills
    // them.
    decks_.resize(kDeckCount);
    for (int n = 1; n <= kDeckCount; ++n) {
        auto& deck = decks_[n - 1];
        // A slot that already holds its own deck is left alone, so an answer naming only deck 2
        // leaves decks 1, 3, 4 and 5 as they were. A null or misplaced deck is replaced by an
        // empty one.
        if (!deck || deck->getGuardianDeckId() != n) deck = GuardianDeckModel::createEmpty(n);
    }
    // Counted before the array check, so the number rises even for a call that brought no decks.
    ++syncCount_;
    if (!json_is_array(decks.get())) return;
    for (size_t i = 0; i < json_array_size(decks.get()); ++i) {
        json_t* element = json_array_get(decks.get(), i);
        if (!element) break;
        // Entries are applied in order, so the later of two with the same id wins.
        updateDeckData(GuardianDeckModel::create(json_object_get(element, "data")));
    }
}

void GuardianDeckManager::updateDeckData(const std::shared_ptr<GuardianDeckModel>& deck) {
    // A null deck is given id 0, which the range check rejects.
    const int id = deck ? deck->getGuardianDeckId() : 0;
    // The limit is the current list size, so before the first sync this method changes nothing and
    // the editing state survives.
    if (id < 1 || id > static_cast<int>(decks_.size())) return;
    decks_[id - 1] = deck;
    // The edited deck may be the object just replaced, so the pointer is dropped with the
    // position. The value -1 lies outside 1 to 4, which makes isCurrentEditDeckGuardian answer
    // false.
    currentEditPosition_ = -1;
    currentEditDeckModel_ = nullptr;
}

void GuardianDeckManager::setCurrentEditDeckModel(int id) {
    if (id < 1 || id > kDeckCount) return;
    // A valid id asked for before the first sync finds no deck, which clears the current one.
    currentEditDeckModel_ = getGuardianDeckModel(id);
}

std::shared_ptr<GuardianDeckModel> GuardianDeckManager::getGuardianDeckModel(int id) const {
    if (id < 1 || id > kDeckCount || id > static_cast<int>(decks_.size())) return nullptr;
    return decks_[id - 1];
}

bool GuardianDeckManager::isCurrentSelectDeckGuardian(int guardianId) const {
    return isCurrentSelectDeckGuardian(Converter::toString(guardianId));
}

bool GuardianDeckManager::isCurrentSelectDeckGuardian(const std::string& id) const {
    // An empty id must stop here, because it would equal the empty text of a free position and
    // report a match.
    if (!currentEditDeckModel_ || id.empty()) return false;
    for (int position = 1; position <= kPositions; ++position) {
        if (currentEditDeckModel_->getGuardianId(position) == id) return true;
    }
    return false;
}

bool GuardianDeckManager::isCurrentEditDeckGuardian(int guardianId) const {
    return isCurrentEditDeckGuardian(Converter::toString(guardianId));
}

bool GuardianDeckManager::isCurrentEditDeckGuardian(const std::string& id) const {
    // The position setters accept whatever they are given, so the range is enforced here, before
    // the deck is asked. The initial 0 fails this test too.
    if (currentEditPosition_ < 1 || currentEditPosition_ > kPositions || !currentEditDeckModel_) return false;
    return !id.empty() && currentEditDeckModel_->getGuardianId(currentEditPosition_) == id;
}

bool GuardianDeckManager::isDeckGuardian(int guardianId) const { return isDeckGuardian(Converter::toString(guardianId)); }

bool GuardianDeckManager::isDeckGuardian(const std::string& id) const {
    if (id.empty()) return false;
    for (const auto& deck : decks_) {
        if (!deck) continue;
        for (int position = 1; position <= kPositions; ++position) {
            if (deck->getGuardianId(position) == id) return true;
        }
    }
    return false;
}

bool GuardianDeckManager::isAvailableDeck(int id) const {
    const auto deck = getGuardianDeckModel(id);
    return deck && deck->canEnterTowerWithGuardian();
}

int GuardianDeckManager::getActiveDeckCount() const {
    // setGuardianDecks can install a list of another length. A shorter one is still counted, with
    // its absent decks taken as unavailable.
    if (decks_.empty() || decks_.size() > kDeckCount) return 0;
    int count = 0;
    for (int id = 1; id <= kDeckCount; ++id) count += isAvailableDeck(id) ? 1 : 0;
    return count;
}

std::vector<std::shared_ptr<GuardianInfoModel>> GuardianDeckManager::getGuardianInfoModelsAtDeck(int id) const {
    std::vector<std::shared_ptr<GuardianInfoModel>> guardians;
    const auto deck = getGuardianDeckModel(id);
    // Four records come back even when the deck does not exist, so callers can use position - 1 as
    // the index.
    for (int position = 1; position <= kPositions; ++position) {
        const std::string guardianId = deck ? deck->getGuardianId(position) : std::string();
        auto info = guardianId.empty() ? nullptr : UserDataManager::getInstance()->getGuardianInfo(guardianId);
        guardians.push_back(info ? info : GuardianInfoModel::createEmpty());
    }
    return guardians;
}

void GuardianDeckManager::requestGuardianDeckSet(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback) {
    requestDeckAction("guardian/deck/set", deck, std::move(callback), false);
}

void GuardianDeckManager::requestGuardianDeckName(const std::shared_ptr<GuardianDeckModel>& deck, Callback callback) {
    requestDeckAction("guardian/deck/name", deck, std::move(callback), false);
}

void GuardianDeckManager::requestGuardianDeckDelete(const std::shared_ptr<GuardianDeckModel>& deck,
                                                    Callback callback) {
    // The true makes the completion empty the local slot before an answer is applied; the other
    // three actions pass false.
    requestDeckAction("guardian/deck/delete", deck, std::move(callback), true);
}

void GuardianDeckManager::requestGuardianDeckChange(const std::shared_ptr<GuardianDeckModel>& deck,
                                                    Callback callback) {
    requestDeckAction("guardian/deck/change", deck, std::move(callback), false);
}

void GuardianDeckManager::requestDeckAction(const std::string& path, const std::shared_ptr<GuardianDeckModel>& deck,
                                            Callback callback, bool emptyFirst) {
    auto params = action::makeParams();
    // A null deck is still sent, with id 0, an empty name and no positions.
    const int id = deck ? deck->getGuardianDeckId() : 0;
    action::addInt(params, GuardianDeckModel::KEY_GUARDIAN_DECK_ID, id);
    action::addString(params, GuardianDeckModel::KEY_NAME, deck ? deck->getName() : std::string());
    const std::string* keys[kPositions] = {&GuardianDeckModel::KEY_POSITION_1, &GuardianDeckModel::KEY_POSITION_2,
                                           &GuardianDeckModel::KEY_POSITION_3, &GuardianDeckModel::KEY_POSITION_4};
    for (int position = 1; position <= kPositions; ++position) {
        const std::string guardianId = deck ? deck->getGuardianId(position) : std::string();
        // A free position is left out instead of being sent empty: guardians at 1 and 3 produce
        // only the first and third position keys.
        if (!guardianId.empty()) action::addString(params, *keys[position - 1], guardianId);
    }
    // The id is copied into the completion, so the deck object need not outlive the request.
    // Capturing this relies on the instance never being deleted.
    requestGameServerAsync(path, params,
                           [this, id, emptyFirst, callback = std::move(callback)](int status,
                                                                                   std::shared_ptr<json_t> json) {
                               // The list can change size while the request is under way, so the
                               // slot is checked again on completion. This also keeps id 0 of a
                               // null deck from indexing below the start.
                               if (emptyFirst && id >= 1 && id <= static_cast<int>(decks_.size()) &&
                                   id <= kDeckCount) {
                                   decks_[id - 1] = GuardianDeckModel::createEmpty(id);
                               }
                               // The answer carries the decks as "user_guardian_decks"; they
                               // apply after a delete's emptying.
                               if (status == 0) sync(decksOf(json));
                               // Runs last, so the caller already sees the updated decks; an empty
                               // callback is allowed.
                               if (callback) callback();
                           });
}

void GuardianDeckManager::requestGameServerAsync(const std::string& path, const RequestParamMap& parameters,
                                                 std::function<void(int, std::shared_ptr<json_t>)> callback) {
    UserDataManager::getInstance()->requestGameServerAsync(path, 1, &parameters, std::move(callback), true, true);
}

}  // namespace tovra
