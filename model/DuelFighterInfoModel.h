// tovra::DuelFighterInfoModel: one fighter of a rival duel party (the rival's avatar or one of
// its guardians) with its equipment, seeds and the status points the rival allotted, as the
// server describes it; getPlayerModel turns it into the avatar record the battle shows. Held by
// shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

class StatusModel;

namespace tovra {

class MasterCharactorModel;
class PlayerModel;
class TaneStructModel;
class UserItemModel;

class DuelFighterInfoModel {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    using TanePtr = std::shared_ptr<TaneStructModel>;

    static constexpr int TYPE_PLAYER = 1;
    static constexpr int TYPE_GUARDIAN = 2;

    // From a fighter of the server's duel JSON; missing members read as 0 or empty.
    static std::shared_ptr<DuelFighterInfoModel> create(json_t* fighter);

    virtual ~DuelFighterInfoModel() = default;
    virtual int getId() const { return id_; }
    virtual void setId(int v) { id_ = v; }
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual int getFighterId() const { return fighterId_; }
    virtual void setFighterId(int v) { fighterId_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int v) { level_ = v; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(const std::string& v) { userId_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::string getFace() const { return face_; }
    virtual void setFace(const std::string& v) { face_ = v; }
    virtual std::string getArcheType() const { return archeType_; }
    virtual void setArcheType(const std::string& v) { archeType_ = v; }
    virtual int getAbilityId() const { return abilityId_; }
    virtual void setAbilityId(int v) { abilityId_ = v; }
    virtual int getAbilityExp() const { return abilityExp_; }
    virtual void setAbilityExp(int v) { abilityExp_ = v; }
    virtual ItemPtr getItemHead() const { return itemHead_; }
    virtual void setItemHead(ItemPtr v) { itemHead_ = std::move(v); }
    virtual ItemPtr getItemBody() const { return itemBody_; }
    virtual void setItemBody(ItemPtr v) { itemBody_ = std::move(v); }
    virtual TanePtr getTaneBody() const { return taneBody_; }
    virtual void setTaneBody(TanePtr v) { taneBody_ = std::move(v); }
    virtual ItemPtr getItemRight() const { return itemRight_; }
    virtual void setItemRight(ItemPtr v) { itemRight_ = std::move(v); }
    virtual TanePtr getTaneRight() const { return taneRight_; }
    virtual void setTaneRight(TanePtr v) { taneRight_ = std::move(v); }
    virtual ItemPtr getItemLeft() const { return itemLeft_; }
    virtual void setItemLeft(ItemPtr v) { itemLeft_ = std::move(v); }
    virtual TanePtr getTaneLeft() const { return taneLeft_; }
    virtual void setTaneLeft(TanePtr v) { taneLeft_ = std::move(v); }
    virtual ItemPtr getAccessory1() const { return accessories_[0]; }
    virtual void setAccessory1(ItemPtr v) { accessories_[0] = std::move(v); }
    virtual ItemPtr getAccessory2() const { return accessories_[1]; }
    virtual void setAccessory2(ItemPtr v) { accessories_[1] = std::move(v); }
    virtual ItemPtr getAccessory3() const { return accessories_[2]; }
    virtual void setAccessory3(ItemPtr v) { accessories_[2] = std::move(v); }
    virtual ItemPtr getAccessory4() const { return accessories_[3]; }
    virtual void setAccessory4(ItemPtr v) { accessories_[3] = std::move(v); }
    virtual ItemPtr getAccessory5() const { return accessories_[4]; }
    virtual void setAccessory5(ItemPtr v) { accessories_[4] = std::move(v); }
    virtual ItemPtr getAccessory6() const { return accessories_[5]; }
    virtual void setAccessory6(ItemPtr v) { accessories_[5] = std::move(v); }
    virtual std::shared_ptr<StatusModel> getStatus() const { return status_; }
    virtual void setStatus(std::shared_ptr<StatusModel> v) { status_ = std::move(v); }

    // For a guardian, its master character row with the ability level its ability experience
    // reached (the row's own level when the fighter names no ability or an unknown one); empty
    // for any other type.
    std::shared_ptr<MasterCharactorModel> getMasterCharacterModel() const;
    // The fighter as an avatar record at the run's start level: an avatar (or a default avatar
    // for a type that is neither avatar nor guardian) or the guardian's character, with the
    // fighter's equipment (accessories packed into the first slots) and, for a leader with
    // allotted points, those points; everyone else gets a guardian's status at that level.
    std::shared_ptr<PlayerModel> getPlayerModel() const;

private:
    DuelFighterInfoModel() = default;

    int id_ = 0;
    int type_ = 0;
    int fighterId_ = 0;
    int level_ = 0;
    std::string userId_;
    std::string name_;
    std::string face_;
    std::string archeType_;
    int abilityId_ = 0;
    int abilityExp_ = 0;
    ItemPtr itemHead_;
    ItemPtr itemBody_;
    TanePtr taneBody_;
    ItemPtr itemRight_;
    TanePtr taneRight_;
    ItemPtr itemLeft_;
    TanePtr taneLeft_;
    ItemPtr accessories_[6];
    std::shared_ptr<StatusModel> status_;
};

}  // namespace tovra
