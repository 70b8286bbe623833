// tovra::ShopLuckyBoxModel: an item lucky box offer (kind 4) with its two draw buttons and the
// items each button may draw. Held by shared pointer; main thread.
#pragma once

#include <memory>
#include <vector>

#include "model/ShopDrawButtons.h"
#include "model/ShopItemModel.h"

namespace tovra {

// Passes itself as the template argument so that ShopDrawButtons can cast back to this class and
// reach getId and BOX_TYPE. A class modelled on this one must name itself there, or the cast would
// go to the wrong type. The draw methods take a button id, so a caller passes getBoxButtonId1() or
// getBoxButtonId2().
class ShopLuckyBoxModel : public ShopItemModel, public ShopDrawButtons<ShopLuckyBoxModel> {
public:
    // The box kind of the player's button states.
    static constexpr int BOX_TYPE = ShopDrawButton::BOX_TYPE_LUCKY_BOX;

    static std::shared_ptr<ShopLuckyBoxModel> create(ShopItemType type, const json_t* offer);

    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::int32_t getFloorFrom() const { return floorFrom_; }
    virtual void setFloorFrom(std::int32_t v) { floorFrom_ = v; }
    // Spelled with a lower-case f, as in ShopItemNormalModel.
    virtual std::int32_t getfloorTo() const { return floorTo_; }
    virtual void setfloorTo(std::int32_t v) { floorTo_ = v; }
    virtual std::int32_t getBoxButtonId1() const { return boxButtonId1_; }
    virtual void setBoxButtonId1(std::int32_t v) { boxButtonId1_ = v; }
    virtual std::int32_t getBoxButtonId2() const { return boxButtonId2_; }
    virtual void setBoxButtonId2(std::int32_t v) { boxButtonId2_ = v; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& v) { url_ = v; }
    // Returns a copy: changing it leaves the model as it was until the list is handed to
    // setBox1items.
    virtual std::vector<std::int32_t> getBox1items() const { return box1items_; }
    virtual void setBox1items(const std::vector<std::int32_t>& v) { box1items_ = v; }
    virtual std::vector<std::int32_t> getBox2items() const { return box2items_; }
    virtual void setBox2items(const std::vector<std::int32_t>& v) { box2items_ = v; }

private:
    ShopLuckyBoxModel() = default;

    std::string name_;
    std::int32_t floorFrom_ = 0;
    std::int32_t floorTo_ = 0;
    std::int32_t boxButtonId1_ = 0;
    std::int32_t boxButtonId2_ = 0;
    std::string url_;
    // Belongs to boxButtonId1_, as box2items_ does to boxButtonId2_; setting a new button id does
    // not change its list.
    std::vector<std::int32_t> box1items_;
    std::vector<std::int32_t> box2items_;
};

}  // namespace tovra
