// tovra::FriendContainerModel: one page of a friend list of the publisher platform. Held by
// shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/FriendModel.h"

namespace tovra {

class FriendContainerModel {
public:
    using Contacts = std::vector<std::shared_ptr<FriendModel>>;

    // Zeros and no contacts.
    static std::shared_ptr<FriendContainerModel> create();
    // 20 dummy friends, start 1, total 25, count 20.
    static std::shared_ptr<FriendContainerModel> createMock();
    // The empty text gives start 1 and nothing else; otherwise "start", "total", "count",
    // "display" and each element of "contacts" (a text that does not parse gives all zeros).
    static std::shared_ptr<FriendContainerModel> createFromJsonString(const std::string& text);

    virtual ~FriendContainerModel() = default;
    virtual std::int32_t getStart() const { return start_; }
    virtual void setStart(std::int32_t v) { start_ = v; }
    virtual std::int32_t getTotal() const { return total_; }
    virtual void setTotal(std::int32_t v) { total_ = v; }
    virtual std::int32_t getCount() const { return count_; }
    virtual void setCount(std::int32_t v) { count_ = v; }
    virtual std::int32_t getDisplay() const { return display_; }
    virtual void setDisplay(std::int32_t v) { display_ = v; }
    virtual Contacts getContacts() const { return contacts_; }
    virtual void setContacts(const Contacts& v) { contacts_ = v; }

    std::string putToJsonString() const;
    void addContact(std::shared_ptr<FriendModel> contact) { contacts_.push_back(std::move(contact)); }
    bool hasPrevPage() const { return total_ >= 1 && start_ >= 2; }
    bool hasNextPage() const { return total_ >= 1 && start_ + count_ - 1 < total_; }

private:
    FriendContainerModel() = default;

    std::int32_t start_ = 0;
    std::int32_t total_ = 0;
    std::int32_t count_ = 0;
    std::int32_t display_ = 0;
    Contacts contacts_;
};

}  // namespace tovra
