// tovra::ShopGuardianBoxModel: a guardian box offer (kind 5) with its two draw buttons. Held by
// shared pointer; main thread.
#pragma once

#include <memory>

#include "model/ShopDrawButtons.h"
#include "model/ShopItemModel.h"

namespace tovra {

class ShopGuardianBoxModel : public ShopItemModel, public ShopDrawButtons<ShopGuardianBoxModel> {
public:
    // The box kind of the player's button states.
    static constexpr int BOX_TYPE = ShopDrawButton::BOX_TYPE_GUARDIAN_BOX;

    static std::shared_ptr<ShopGuardianBoxModel> create(ShopItemType type, const json_t* offer);

    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::int32_t getBoxButtonId1() const { return boxButtonId1_; }
    virtual void setBoxButtonId1(std::int32_t v) { boxButtonId1_ = v; }
    virtual std::int32_t getBoxButtonId2() const { return boxButtonId2_; }
    virtual void setBoxButtonId2(std::int32_t v) { boxButtonId2_ = v; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& v) { url_ = v; }

private:
    ShopGuardianBoxModel() = default;

    std::string name_;
    std::int32_t boxButtonId1_ = 0;
    std::int32_t boxButtonId2_ = 0;
    std::string url_;
};

}  // namespace tovra
