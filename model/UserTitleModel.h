// tovra::UserTitleModel: one owned title of the "user_titles" block with its title master row
// and the read flag of its stored record. Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class MasterTitleModel;

class UserTitleModel {
public:
    // The title id is the id of the master row found for "title_id" (0 without such a row).
    // Empty for a null record.
    static std::shared_ptr<UserTitleModel> create(json_t* record, bool isRead);
    // The same from a JSON text, not read; empty for an empty text.
    static std::shared_ptr<UserTitleModel> createFromJsonString(const std::string& text);
    // The choice of no title: id 0, read, no master row.
    static std::shared_ptr<UserTitleModel> createDummyData();

    virtual ~UserTitleModel() = default;
    virtual std::int32_t getTitleId() const { return titleId_; }
    virtual void setTitleId(std::int32_t v) { titleId_ = v; }
    virtual std::string getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(const std::string& v) { obtainedAt_ = v; }
    virtual std::shared_ptr<MasterTitleModel> getMasterTitleModel() const { return master_; }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }

private:
    UserTitleModel() = default;

    std::int32_t titleId_ = 0;
    std::string obtainedAt_;
    std::shared_ptr<MasterTitleModel> master_;
    bool isRead_ = false;
};

}  // namespace tovra
