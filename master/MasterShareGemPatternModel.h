// tovra::MasterShareGemPatternModel: gems granted for sharing, by the largest number of friends
// ("sharing_gem_pattern"), looked up by key.
#pragma once

#include <memory>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterShareGemPatternModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterShareGemPatternModel> parse(const Row& row);
    // The row with that key, its id set to the key; null (not an empty record) when missing.
    static std::shared_ptr<MasterShareGemPatternModel> create(const std::string& key);

    virtual ~MasterShareGemPatternModel() = default;

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& value) { m_id = value; }
    virtual int getMaxFriends() const { return m_maxFriends; }
    virtual void setMaxFriends(int value) { m_maxFriends = value; }
    virtual int getSharingGemAmount() const { return m_sharingGemAmount; }
    virtual void setSharingGemAmount(int value) { m_sharingGemAmount = value; }

private:
    MasterShareGemPatternModel() = default;

    std::string m_id;
    int m_maxFriends = 0;
    int m_sharingGemAmount = 0;
};

}  // namespace tovra
