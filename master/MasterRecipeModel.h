// tovra::MasterRecipeModel: a combination recipe ("recipe") that turns up to three ingredient
// items and coins into one product item. Rows marked daily are temporary recipes, offered on
// chosen weekdays and inside a window or while an event is in session. An ingredient slot whose
// item id is below 1 is unused.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "master/MasterItemModel.h"
#include "master/MasterModelBase.h"

namespace tovra {

class MasterRecipeModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterRecipeModel> parse(const Row& row);
    // The row with that id; without one every field 0 and the product record of item 0. Never null.
    static std::shared_ptr<MasterRecipeModel> create(int id);
    // Every row, ascending id.
    static std::vector<std::shared_ptr<MasterRecipeModel>> getAvailableRecipes();
    // The daily rows offered today and open now, ascending id.
    static std::vector<std::shared_ptr<MasterRecipeModel>> getAvailableTemporaryRecipes();

    virtual ~MasterRecipeModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getProductId() const { return m_productId; }
    virtual void setProductId(int value) { m_productId = value; }
    virtual int getRequiredCoins() const { return m_requiredCoins; }
    virtual void setRequiredCoins(int value) { m_requiredCoins = value; }
    virtual int getIngredients1() const { return m_ingredients1; }
    virtual void setIngredients1(int value) { m_ingredients1 = value; }
    virtual int getIngredients1LV() const { return m_ingredients1LV; }
    virtual void setIngredients1LV(int value) { m_ingredients1LV = value; }
    virtual int getIngredients1Count() const { return m_ingredients1Count; }
    virtual void setIngredients1Count(int value) { m_ingredients1Count = value; }
    virtual int getIngredients2() const { return m_ingredients2; }
    virtual void setIngredients2(int value) { m_ingredients2 = value; }
    virtual int getIngredients2LV() const { return m_ingredients2LV; }
    virtual void setIngredients2LV(int value) { m_ingredients2LV = value; }
    virtual int getIngredients2Count() const { return m_ingredients2Count; }
    virtual void setIngredients2Count(int value) { m_ingredients2Count = value; }
    virtual int getIngredients3() const { return m_ingredients3; }
    virtual void setIngredients3(int value) { m_ingredients3 = value; }
    virtual int getIngredients3LV() const { return m_ingredients3LV; }
    virtual void setIngredients3LV(int value) { m_ingredients3LV = value; }
    virtual int getIngredients3Count() const { return m_ingredients3Count; }
    virtual void setIngredients3Count(int value) { m_ingredients3Count = value; }
    virtual bool getDaily() const { return m_daily; }
    virtual void setDaily(bool value) { m_daily = value; }
    virtual int getWeekday() const { return m_weekday; }
    virtual void setWeekday(int value) { m_weekday = value; }
    virtual int getEventId() const { return m_eventId; }
    virtual void setEventId(int value) { m_eventId = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }
    virtual std::shared_ptr<MasterItemModel> getMasterItemModel() const { return m_masterItemModel; }

    // The product's item type.
    MasterItemModel::ItemType getType() const { return m_masterItemModel->getType(); }

private:
    MasterRecipeModel() = default;
    // Whether a daily row is offered on weekday d (0 Sunday) and open at `now`.
    bool isOpenTemporary(int weekday, std::int32_t now) const;

    int m_id = 0;
    int m_productId = 0;
    int m_requiredCoins = 0;
    int m_ingredients1 = 0;
    int m_ingredients1LV = 0;
    int m_ingredients1Count = 0;
    int m_ingredients2 = 0;
    int m_ingredients2LV = 0;
    int m_ingredients2Count = 0;
    int m_ingredients3 = 0;
    int m_ingredients3LV = 0;
    int m_ingredients3Count = 0;
    bool m_daily = false;
    int m_weekday = 0;
    int m_eventId = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
    std::shared_ptr<MasterItemModel> m_masterItemModel;
};

}  // namespace tovra
