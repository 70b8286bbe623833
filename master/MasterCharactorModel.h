/*
 * Carries one character's data as plain fields with a getter and setter each. The usual path is
 * create, which has the row parsed and then stamps the requested id on the record. Since a missing
 * row still yields a record full of defaults, callers that care must ask exists first.
 */
#pragma once
// tovra::MasterCharactorModel: a ready-made figure, guardian or avatar ("character"): name,
// rarity, stamina, face, the equipment it wears and its ability. The name is not localised.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

// Adding a column takes a field with its default, a getter and setter, and a line in parse;
// without that line the field keeps its default for every row.
class MasterCharactorModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterCharactorModel> parse(const Row& row);
    // The row of the id; the record keeps the given id even without a row.
    static std::shared_ptr<MasterCharactorModel> create(int id);
    // The table has a row for the id.
    static bool exists(int id);
    // A special character has type 0.
    bool isSpecial() const { return m_type == 0; }

    virtual ~MasterCharactorModel() = default;

    virtual int getCharactorId() const { return m_charactorId; }
    // Called by create after parsing; a record made by parse alone reports 0 until someone calls
    // this.
    virtual void setCharactorId(int value) { m_charactorId = value; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& value) { m_name = value; }
    virtual int getRarity() const { return m_rarity; }
    virtual void setRarity(int value) { m_rarity = value; }
    virtual int getType() const { return m_type; }
    virtual void setType(int value) { m_type = value; }
    virtual int getStamina() const { return m_stamina; }
    virtual void setStamina(int value) { m_stamina = value; }
    virtual int getGachaPoint() const { return m_gachaPoint; }
    virtual void setGachaPoint(int value) { m_gachaPoint = value; }
    virtual int getHead() const { return m_head; }
    virtual void setHead(int value) { m_head = value; }
    virtual int getFace() const { return m_face; }
    virtual void setFace(int value) { m_face = value; }
    virtual int getRight() const { return m_right; }
    virtual void setRight(int value) { m_right = value; }
    virtual int getLeft() const { return m_left; }
    virtual void setLeft(int value) { m_left = value; }
    virtual int getBody() const { return m_body; }
    virtual void setBody(int value) { m_body = value; }
    virtual int getAccessory1() const { return m_accessory1; }
    virtual void setAccessory1(int value) { m_accessory1 = value; }
    virtual int getAccessory2() const { return m_accessory2; }
    virtual void setAccessory2(int value) { m_accessory2 = value; }
    virtual int getAccessory3() const { return m_accessory3; }
    virtual void setAccessory3(int value) { m_accessory3 = value; }
    virtual int getAccessory4() const { return m_accessory4; }
    virtual void setAccessory4(int value) { m_accessory4 = value; }
    virtual int getAccessory5() const { return m_accessory5; }
    virtual void setAccessory5(int value) { m_accessory5 = value; }
    virtual int getAccessory6() const { return m_accessory6; }
    virtual void setAccessory6(int value) { m_accessory6 = value; }
    virtual int getAbilityId() const { return m_abilityId; }
    virtual void setAbilityId(int value) { m_abilityId = value; }
    virtual int getAbilityLevel() const { return m_abilityLevel; }
    virtual void setAbilityLevel(int value) { m_abilityLevel = value; }
    virtual bool getFaceMask() const { return m_faceMask; }
    virtual void setFaceMask(bool value) { m_faceMask = value; }

protected:
    // Keeps construction to this class and its subclasses, so other code goes through parse or
    // create.
    MasterCharactorModel() = default;

private:
    int m_charactorId = 0;
    std::string m_name;
    int m_rarity = 0;
    // The default 0 is also the value isSpecial tests for, so a record without a row counts as
    // special; check exists before relying on that answer.
    int m_type = 0;
    int m_stamina = 0;
    int m_gachaPoint = 0;
    int m_head = 0;
    int m_face = 0;
    int m_right = 0;
    int m_left = 0;
    int m_body = 0;
    // The six accessories are separate fields, not an array, so code that goes through them has to
    // call each getter by name, and the order is that of the columns accessory1 to accessory6.
    int m_accessory1 = 0;
    int m_accessory2 = 0;
    int m_accessory3 = 0;
    int m_accessory4 = 0;
    int m_accessory5 = 0;
    int m_accessory6 = 0;
    // The ability is described by this id together with the level below; both are 0 when the row
    // is missing.
    int m_abilityId = 0;
    int m_abilityLevel = 0;
    bool m_faceMask = false;
};

}  // namespace tovra
