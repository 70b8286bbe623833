// tovra::UserInfoModel: the player's account record ("user_info"): name, tower height,
// capacities, current preset, titles, face, tower code and other account numbers. Setters
// store values unchanged. Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

// A plain holder of values: create fills it once from JSON, and afterwards the fields change
// through the setters alone. No setter checks a range or updates a second field, so callers must
// keep related numbers consistent themselves.
class UserInfoModel {
public:
    // No model for a record that is not an object; members read leniently (0, "").
    static std::shared_ptr<UserInfoModel> create(json_t* record);
    // Virtual, so deleting a derived object through a pointer to this class runs the derived
    // destructor.
    virtual ~UserInfoModel() = default;

    // Text getters return copies, so a caller may keep or change the result without touching the
    // model, and a later setter does not alter it.
    virtual std::string getId() const { return id_; }
    // Text setters take their argument by value and move it in, so a temporary is stored without a
    // second copy.
    virtual void setId(std::string v) { id_ = std::move(v); }
    virtual std::string getName() const { return name_; }
    virtual void setName(std::string v) { name_ = std::move(v); }
    virtual std::int32_t getFloorCount() const { return floorCount_; }
    // Leaves clearedFloor_ as it is; the two floor numbers are independent here.
    virtual void setFloorCount(std::int32_t v) { floorCount_ = v; }
    virtual std::int32_t getClearedFloor() const { return clearedFloor_; }
    virtual void setClearedFloor(std::int32_t v) { clearedFloor_ = v; }
    virtual std::int32_t getAccessorySlotCount() const { return accessorySlotCount_; }
    virtual void setAccessorySlotCount(std::int32_t v) { accessorySlotCount_ = v; }
    virtual std::int32_t getCurrentEquipmentId() const { return currentEquipmentId_; }
    virtual void setCurrentEquipmentId(std::int32_t v) { currentEquipmentId_ = v; }
    virtual std::int32_t getTitleKey() const { return titleKey_; }
    virtual void setTitleKey(std::int32_t v) { titleKey_ = v; }
    virtual std::int32_t getMaxItemCount() const { return maxItemCount_; }
    virtual void setMaxItemCount(std::int32_t v) { maxItemCount_ = v; }
    virtual std::int32_t getMaxGuardianCount() const { return maxGuardianCount_; }
    virtual void setMaxGuardianCount(std::int32_t v) { maxGuardianCount_ = v; }
    virtual std::int32_t getBattleWins() const { return battleWins_; }
    virtual void setBattleWins(std::int32_t v) { battleWins_ = v; }
    virtual std::int32_t getBattleLoses() const { return battleLoses_; }
    virtual void setBattleLoses(std::int32_t v) { battleLoses_ = v; }
    virtual std::string getFaceImageName() const { return faceImageName_; }
    virtual void setFaceImageName(std::string v) { faceImageName_ = std::move(v); }
    virtual std::int32_t getElapsedDays() const { return elapsedDays_; }
    virtual void setElapsedDays(std::int32_t v) { elapsedDays_ = v; }
    virtual std::int32_t getMaxBarrelCoins() const { return maxBarrelCoins_; }
    virtual void setMaxBarrelCoins(std::int32_t v) { maxBarrelCoins_ = v; }
    virtual std::int32_t getMaxWalletCoins() const { return maxWalletCoins_; }
    virtual void setMaxWalletCoins(std::int32_t v) { maxWalletCoins_ = v; }
    virtual std::string getTowerCode() const { return towerCode_; }
    virtual void setTowerCode(std::string v) { towerCode_ = std::move(v); }
    // Unix seconds of the last share (the server's date text, sign-extended from 32 bits).
    virtual std::uint64_t getLastSharedAt() const { return lastSharedAt_; }
    // The value is unsigned, so subtracting a later time wraps instead of going negative: 100 -
    // 101 gives 18446744073709551615. Compare before subtracting.
    virtual void setLastSharedAt(std::uint64_t v) { lastSharedAt_ = v; }
    virtual std::int32_t getCurrentGuardianDeckId() const { return currentGuardianDeckId_; }
    virtual void setCurrentGuardianDeckId(std::int32_t v) { currentGuardianDeckId_ = v; }

private:
    std::string id_;
    std::string name_;
    // The zero initialisers matter because the class has a public implicit constructor: a model
    // made without create still has defined numbers and empty texts.
    std::int32_t floorCount_ = 0;
    std::int32_t clearedFloor_ = 0;
    std::int32_t accessorySlotCount_ = 0;
    std::int32_t currentEquipmentId_ = 0;
    std::int32_t titleKey_ = 0;
    std::int32_t maxItemCount_ = 0;
    std::int32_t maxGuardianCount_ = 0;
    std::int32_t battleWins_ = 0;
    std::int32_t battleLoses_ = 0;
    std::string faceImageName_;
    std::int32_t elapsedDays_ = 0;
    std::int32_t maxBarrelCoins_ = 0;
    std::int32_t maxWalletCoins_ = 0;
    std::string towerCode_;
    // 64 bits wide, unlike the 32-bit numbers around it. A negative 32-bit time, once
    // sign-extended, shows up here as a huge value: -1 reads as 18446744073709551615.
    std::uint64_t lastSharedAt_ = 0;
    std::int32_t currentGuardianDeckId_ = 0;
};

}  // namespace tovra
