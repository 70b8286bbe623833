#pragma once
// tovra::MasterCoinBarrelItemModel: an item the coin barrel yields at a barrel level
// ("coin_barrel_item").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterCoinBarrelItemModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterCoinBarrelItemModel> parse(const Row& row);
    // The row of the id; every field at its default when there is none.
    static std::shared_ptr<MasterCoinBarrelItemModel> get(int id);
    static std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> getAll();
    // The rows of the barrel level, ascending id.
    static std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> getByLevel(int level);

    virtual ~MasterCoinBarrelItemModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getCoinBarrelLv() const { return m_coinBarrelLv; }
    virtual void setCoinBarrelLv(int value) { m_coinBarrelLv = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }
    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int value) { m_order = value; }
    virtual int getRunningDays() const { return m_runningDays; }
    virtual void setRunningDays(int value) { m_runningDays = value; }

protected:
    MasterCoinBarrelItemModel() = default;

private:
    int m_id = 0;
    int m_coinBarrelLv = 0;
    int m_itemId = 0;
    int m_order = 0;
    int m_runningDays = 0;
};

}  // namespace tovra
