/*
 * Holds the numbers of one draw button as plain data behind getters and setters. Records come from
 * parse or create, which fill them through the setters; nothing here checks a value or ties one
 * field to another, so code that reads the discount or assurance numbers must look at the matching
 * flag itself.
 */
#pragma once
// tovra::MasterBoxButtonModel: one draw button of a lucky box ("box_button"): how it is paid, its
// price and draws, and its discount and assurance numbers (the shop's box models apply the
// rules).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBoxButtonModel : public MasterModelBase {
public:
    // The fixed int underlying type lets parse cast any column value to this enum and keep it,
    // though only zero has a name here; a switch over it needs a default.
    enum PayingMethod : int {
        PAYING_METHOD_NONE = 0,
    };
    // As with PayingMethod, values without a name survive the cast from the item_type column
    // unchanged.
    enum GachaType : int {
        GACHA_TYPE_NONE = 0,
    };
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBoxButtonModel> parse(const Row& row);
    // The row of the id; a missing row gives id 0, not discountable and not assurable.
    static std::shared_ptr<MasterBoxButtonModel> create(int id);

    virtual ~MasterBoxButtonModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual PayingMethod getPayingMethod() const { return m_payingMethod; }
    virtual void setPayingMethod(PayingMethod value) { m_payingMethod = value; }
    virtual int getLotteryTicketId() const { return m_lotteryTicketId; }
    virtual void setLotteryTicketId(int value) { m_lotteryTicketId = value; }
    virtual int getCost() const { return m_cost; }
    virtual void setCost(int value) { m_cost = value; }
    virtual GachaType getGachaType() const { return m_gachaType; }
    virtual void setGachaType(GachaType value) { m_gachaType = value; }
    virtual int getItemGroupId() const { return m_itemGroupId; }
    virtual void setItemGroupId(int value) { m_itemGroupId = value; }
    virtual int getRepeatCount() const { return m_repeatCount; }
    virtual void setRepeatCount(int value) { m_repeatCount = value; }
    virtual bool getDiscountable() const { return m_discountable; }
    virtual void setDiscountable(bool value) { m_discountable = value; }
    virtual int getDiscountCost() const { return m_discountCost; }
    virtual void setDiscountCost(int value) { m_discountCost = value; }
    virtual int getDiscountDrawLimit() const { return m_discountDrawLimit; }
    virtual void setDiscountDrawLimit(int value) { m_discountDrawLimit = value; }
    virtual bool getAssurable() const { return m_assurable; }
    virtual void setAssurable(bool value) { m_assurable = value; }
    virtual int getAssuranceDrawLimit() const { return m_assuranceDrawLimit; }
    virtual void setAssuranceDrawLimit(int value) { m_assuranceDrawLimit = value; }
    virtual int getAssuranceDrawCount() const { return m_assuranceDrawCount; }
    virtual void setAssuranceDrawCount(int value) { m_assuranceDrawCount = value; }
    virtual int getAssuranceItemGroupId() const { return m_assuranceItemGroupId; }
    virtual void setAssuranceItemGroupId(int value) { m_assuranceItemGroupId = value; }
    // Gives the id of a text, not the text itself, and unlike the other ids it is a string.
    virtual std::string getAssuranceGameTextId() const { return m_assuranceGameTextId; }
    virtual void setAssuranceGameTextId(const std::string& value) { m_assuranceGameTextId = value; }

protected:
    // Protected, so outside code gets records through parse or create; parse therefore calls new
    // itself, as std::make_shared could not reach this constructor.
    MasterBoxButtonModel() = default;

private:
    // Stays 0 when the row is missing, because create does not write the requested id back.
    int m_id = 0;
    PayingMethod m_payingMethod{};
    int m_lotteryTicketId = 0;
    int m_cost = 0;
    GachaType m_gachaType{};
    int m_itemGroupId = 0;
    int m_repeatCount = 0;
    // False by default, so a record without a row reports no discount, with its cost and draw
    // limit at 0.
    bool m_discountable = false;
    int m_discountCost = 0;
    int m_discountDrawLimit = 0;
    // The assurance fields below belong to this flag; they start at 0 and the text id starts
    // empty.
    bool m_assurable = false;
    int m_assuranceDrawLimit = 0;
    int m_assuranceDrawCount = 0;
    int m_assuranceItemGroupId = 0;
    std::string m_assuranceGameTextId;
};

}  // namespace tovra
