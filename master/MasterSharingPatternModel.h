// tovra::MasterSharingPatternModel: an item a player shares with friends ("sharing_pattern"):
// how many of it each share gives, to how many friends, and the texts of the share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterSharingPatternModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterSharingPatternModel> parse(const Row& row);
    // The first row, ascending id, sharing that item (an item id, not a row id); null when none.
    static std::shared_ptr<MasterSharingPatternModel> get(int itemId);
    // Every row, ascending id.
    static std::vector<std::shared_ptr<MasterSharingPatternModel>> getAll();

    virtual ~MasterSharingPatternModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }
    virtual int getItemAmount() const { return m_itemAmount; }
    virtual void setItemAmount(int value) { m_itemAmount = value; }
    virtual int getFriendCount() const { return m_friendCount; }
    virtual void setFriendCount(int value) { m_friendCount = value; }
    virtual std::string getGameTextId() const { return m_gameTextId; }
    virtual void setGameTextId(const std::string& value) { m_gameTextId = value; }
    virtual std::string getKivoMessage() const { return m_kivoMessage; }
    virtual void setKivoMessage(const std::string& value) { m_kivoMessage = value; }

private:
    MasterSharingPatternModel() = default;

    int m_id = 0;
    int m_itemId = 0;
    int m_itemAmount = 0;
    int m_friendCount = 0;
    std::string m_gameTextId;
    std::string m_kivoMessage;
};

}  // namespace tovra
