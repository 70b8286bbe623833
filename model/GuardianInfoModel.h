// tovra::GuardianInfoModel: one owned guardian of the "user_guardian_infos" block (identity, name
// and face, battle record, stamina, rarity, kind, ability, lock), or another player's guardian
// in its enemy form. It can hold the guardian's fighting character, built on first request by
// the player-data queries and never refreshed (a changed guardian needs a new record). Held by
// shared pointer; main thread (the character is read from the player-data store).
#pragma once

#include <memory>
#include <string>

namespace tovra {

class PlayerModel;

class GuardianInfoModel {
public:
    // Every text empty, every number 0, not locked.
    static std::shared_ptr<GuardianInfoModel> createEmpty();
    // The stored form with all sixteen members; text that is not JSON gives empty fields.
    static std::shared_ptr<GuardianInfoModel> createFromJsonString(const std::string& text);
    // createFromJsonString, with the character built and kept at once.
    static std::shared_ptr<GuardianInfoModel> createFromJsonStringWithPlayerModel(const std::string& text);
    // Another player's guardian: unique id, battle record, kind, stamina and rarity only.
    static std::shared_ptr<GuardianInfoModel> createFromEnemyJsonString(const std::string& text);

    virtual ~GuardianInfoModel() = default;
    virtual std::string getGuardianInfoId() const { return guardianInfoId_; }
    virtual void setGuardianInfoId(const std::string& v) { guardianInfoId_ = v; }
    virtual std::string getGuardianId() const { return guardianId_; }
    virtual void setGuardianId(const std::string& v) { guardianId_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::string getFaceImageName() const { return faceImageName_; }
    virtual void setFaceImageName(const std::string& v) { faceImageName_ = v; }
    virtual std::string getOriginalFaceImageName() const { return originalFaceImageName_; }
    virtual void setOriginalFaceImageName(const std::string& v) { originalFaceImageName_ = v; }
    virtual std::string getUniqueId() const { return uniqueId_; }
    virtual void setUniqueId(const std::string& v) { uniqueId_ = v; }
    virtual int getBattleWins() const { return battleWins_; }
    virtual void setBattleWins(int v) { battleWins_ = v; }
    virtual int getBattleLoses() const { return battleLoses_; }
    virtual void setBattleLoses(int v) { battleLoses_ = v; }
    virtual int getStamina() const { return stamina_; }
    virtual void setStamina(int v) { stamina_ = v; }
    virtual int getRarity() const { return rarity_; }
    virtual void setRarity(int v) { rarity_ = v; }
    virtual std::string getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(const std::string& v) { obtainedAt_ = v; }
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual std::string getArchetype() const { return archetype_; }
    virtual void setArchetype(const std::string& v) { archetype_ = v; }
    virtual void setAbilityId(int v) { abilityId_ = v; }
    virtual int getAbilityId() const { return abilityId_; }
    virtual void setAbilityExp(int v) { abilityExp_ = v; }
    virtual int getAbilityExp() const { return abilityExp_; }
    virtual bool getIsLocked() const { return isLocked_; }
    virtual void setIsLocked(bool v) { isLocked_ = v; }

    // The ability level reached with the ability experience; 0 without an ability row.
    int getAbilityLevel() const;
    // The guardian's character, built on the first call from the player-data store.
    std::shared_ptr<PlayerModel> getPlayerModel();

    // Guardian ids as numbers, ascending.
    static bool lessGuardianId(const std::shared_ptr<GuardianInfoModel>& a, const std::shared_ptr<GuardianInfoModel>& b);
    // Total battle status, highest first (builds each character on first use).
    static bool moreParameter(const std::shared_ptr<GuardianInfoModel>& a, const std::shared_ptr<GuardianInfoModel>& b);

private:
    GuardianInfoModel() = default;

    std::string guardianInfoId_;
    std::string guardianId_;
    std::string name_;
    std::string faceImageName_;
    std::string originalFaceImageName_;
    std::string uniqueId_;
    int battleWins_ = 0;
    int battleLoses_ = 0;
    int stamina_ = 0;
    int rarity_ = 0;
    std::string obtainedAt_;
    int type_ = 0;
    std::string archetype_;
    int abilityId_ = 0;
    int abilityExp_ = 0;
    bool isLocked_ = false;
    std::shared_ptr<PlayerModel> playerModel_;
};

}  // namespace tovra
