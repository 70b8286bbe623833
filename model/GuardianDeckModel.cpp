/*
 * Holds a deck of four guardian ids as texts, numbered from 1 for callers and from 0 in the array,
 * with the empty text for a free position. A deck is read from JSON or starts empty, and gets a
 * name built from its number when it has none. Ids set later go through one method that swaps
 * guardians between positions, and canSetGuardian tells beforehand whether a placement is allowed.
 */
#include "model/GuardianDeckModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"

namespace tovra {

const std::string GuardianDeckModel::KEY_GUARDIAN_DECK_ID = "guardian_deck_id";
const std::string GuardianDeckModel::KEY_NAME = "name";
const std::string GuardianDeckModel::KEY_POSITION_1 = "position1";
const std::string GuardianDeckModel::KEY_POSITION_2 = "position2";
const std::string GuardianDeckModel::KEY_POSITION_3 = "position3";
const std::string GuardianDeckModel::KEY_POSITION_4 = "position4";

std::string GuardianDeckModel::getDefaultName(int n) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_equip_preset_setnumber"));
    text->assign("#1#", n);
    return text->toString();
}

std::shared_ptr<GuardianDeckModel> GuardianDeckModel::createEmpty(int n) {
    std::shared_ptr<GuardianDeckModel> deck(new GuardianDeckModel());
    deck->guardianDeckId_ = n;
    deck->name_ = getDefaultName(n);
    return deck;
}

std::shared_ptr<GuardianDeckModel> GuardianDeckModel::create(json_t* data) {
    std::shared_ptr<GuardianDeckModel> deck(new GuardianDeckModel());
    deck->guardianDeckId_ = LazyJSON::getIntegerByPath(data, KEY_GUARDIAN_DECK_ID);
    deck->name_ = LazyJSON::getStringByPath(data, KEY_NAME);
    // Has to follow the reading of the id, because the default name is built from it.
    if (deck->name_.empty()) deck->name_ = getDefaultName(deck->guardianDeckId_);
    const std::string* keys[] = {&KEY_POSITION_1, &KEY_POSITION_2, &KEY_POSITION_3, &KEY_POSITION_4};
    for (int k = 0; k < 4; ++k) deck->positions_[k] = LazyJSON::getStringByPath(data, *keys[k]);
    return deck;
}

std::string GuardianDeckModel::getGuardianId(int position) const {
    return position >= 1 && position <= 4 ? positions_[position - 1] : std::string();
}

void GuardianDeckModel::setGuardianId(int position, int guardianId) {
    setGuardianId(position, Converter::toString(guardianId));
}

void GuardianDeckModel::setGuardianId(int position, const std::string& id) {
    if (position < 1 || position > 4 || id.empty()) return;
    int from = 0;
    for (int k = 1; k <= 4; ++k) {
        // The target position is left out of the search, so it is never taken for the place the id
        // came from.
        if (k != position && positions_[k - 1] == id) from = k;
    }
    // Kept before the overwrite so that it can move to where the id came from: with "7" and "9" in
    // positions 1 and 2, setting "9" at 1 gives "9" and "7".
    const std::string displaced = positions_[position - 1];
    positions_[position - 1] = id;
    if (from > 0 && !displaced.empty()) positions_[from - 1] = displaced;
}

void GuardianDeckModel::setGuardians(const std::vector<std::shared_ptr<GuardianInfoModel>>& guardians) {
    // Positions are set in order, each with its own swap. A null entry sets nothing, though the
    // swap of another entry can still change its position.
    for (size_t k = 0; k < guardians.size() && k < 4; ++k) {
        if (guardians[k]) setGuardianId(static_cast<int>(k) + 1, guardians[k]->getGuardianId());
    }
}

bool GuardianDeckModel::canSetGuardian(int position, int guardianId) const {
    return canSetGuardian(position, Converter::toString(guardianId));
}

bool GuardianDeckModel::canSetGuardian(int position, const std::string& id) const {
    // A taken position accepts any id, since setGuardianId can swap its guardian out; a free one
    // has nothing to give in exchange, so it takes only an id the deck does not hold yet.
    if (!getGuardianId(position).empty()) return true;
    for (const auto& held : positions_) {
        if (held == id) return false;
    }
    return true;
}

std::shared_ptr<GuardianDeckModel> GuardianDeckModel::createCopy() const {
    return std::shared_ptr<GuardianDeckModel>(new GuardianDeckModel(*this));
}

bool GuardianDeckModel::isEmpty() const {
    for (const auto& held : positions_) {
        if (!held.empty()) return false;
    }
    return true;
}

}  // namespace tovra
