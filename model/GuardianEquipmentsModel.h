// tovra::GuardianEquipmentsModel: one record of the "user_guardian_equipments" block: the
// guardian item copy worn in each slot of one guardian (an empty text is a free slot). Held by
// shared pointer; not shared across threads.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class GuardianEquipmentsModel {
public:
    static const std::string KEY_GUARDIAN_EQUIPMENT_ID;  // "id"
    static const std::string KEY_GUARDIAN_ID;            // "guardian_id"
    static const std::string KEY_HEAD, KEY_BODY, KEY_RIGHT, KEY_LEFT;
    static const std::string KEY_ACCESSORY1, KEY_ACCESSORY2, KEY_ACCESSORY3, KEY_ACCESSORY4, KEY_ACCESSORY5,
        KEY_ACCESSORY6;

    // The twelve text members; a missing member or one of another type is a free slot.
    static std::shared_ptr<GuardianEquipmentsModel> createFromJsonString(const std::string& text);

    virtual ~GuardianEquipmentsModel() = default;
    virtual std::string getGuardianEquipmentId() const { return guardianEquipmentId_; }
    virtual void setGuardianEquipmentId(const std::string& v) { guardianEquipmentId_ = v; }
    virtual std::string getGuardianId() const { return guardianId_; }
    virtual void setGuardianId(const std::string& v) { guardianId_ = v; }
    virtual std::string getHead() const { return head_; }
    virtual void setHead(const std::string& v) { head_ = v; }
    virtual std::string getBody() const { return body_; }
    virtual void setBody(const std::string& v) { body_ = v; }
    virtual std::string getRight() const { return right_; }
    virtual void setRight(const std::string& v) { right_ = v; }
    virtual std::string getLeft() const { return left_; }
    virtual void setLeft(const std::string& v) { left_ = v; }
    virtual std::string getAccessory1() const { return accessories_[0]; }
    virtual void setAccessory1(const std::string& v) { accessories_[0] = v; }
    virtual std::string getAccessory2() const { return accessories_[1]; }
    virtual void setAccessory2(const std::string& v) { accessories_[1] = v; }
    virtual std::string getAccessory3() const { return accessories_[2]; }
    virtual void setAccessory3(const std::string& v) { accessories_[2] = v; }
    virtual std::string getAccessory4() const { return accessories_[3]; }
    virtual void setAccessory4(const std::string& v) { accessories_[3] = v; }
    virtual std::string getAccessory5() const { return accessories_[4]; }
    virtual void setAccessory5(const std::string& v) { accessories_[4] = v; }
    virtual std::string getAccessory6() const { return accessories_[5]; }
    virtual void setAccessory6(const std::string& v) { accessories_[5] = v; }

    // The id in accessory slot 1 to 6; "" for any other slot.
    std::string getAccessory(int slot) const;
    // The member key of accessory slot 1 to 6; "" for any other slot.
    static const std::string& accessoryKey(int slot);

private:
    GuardianEquipmentsModel() = default;

    std::string guardianEquipmentId_;
    std::string guardianId_;
    std::string head_, body_, right_, left_;
    std::string accessories_[6];
};

}  // namespace tovra
