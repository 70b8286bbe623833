// tovra::UserMaterialModel: one owned material of the "user_materials" block (a master item id
// in the material range and its quantity). Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserMaterialModel {
public:
    // "item_id" and "quantity" (0 when missing); a null record gives zeros.
    static std::shared_ptr<UserMaterialModel> create(json_t* record);
    static std::shared_ptr<UserMaterialModel> createFromJsonString(const std::string& text);
    // Item 4970022, quantity 999.
    static std::shared_ptr<UserMaterialModel> createDummyData();

    virtual ~UserMaterialModel() = default;
    virtual std::int32_t getItemId() const { return itemId_; }
    virtual void setItemId(std::int32_t v) { itemId_ = v; }
    virtual std::int32_t getQuantity() const { return quantity_; }
    virtual void setQuantity(std::int32_t v) { quantity_ = v; }

private:
    UserMaterialModel() = default;

    std::int32_t itemId_ = 0;
    std::int32_t quantity_ = 0;
};

}  // namespace tovra
