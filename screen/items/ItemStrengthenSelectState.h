// tovra::ItemStrengthenSelectState: the screen where the player picks how to strengthen one owned
// item. This form shows the item and its caption in the window and closes on its close button
// (event 1: the icon and the window animate out, then the screen pops with (0, 0), so the
// opener resumes and reads the item again); the four strengthening methods are not offered by
// it yet. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

class ItemImage;

namespace engine {
class SlicedSprite;
}

namespace tovra {

class UserItemModel;

class ItemStrengthenSelectState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int WINDOW_TAG = 1;
    static constexpr int ICON_TAG = 2;

    static ItemStrengthenSelectState* create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                             std::string guardianId);

    void update(float dt) override;
    void onResume() override { State::onResume(); }

    std::shared_ptr<UserItemModel> getItem() const { return item; }
    bool getIsGuardianItem() const { return isGuardianItem; }
    const std::string& getGuardianId() const { return guardianId; }

protected:
    ItemStrengthenSelectState() = default;
    using State::init;
    virtual bool init(std::shared_ptr<UserItemModel> item, bool isGuardianItem, std::string guardianId);

private:
    std::shared_ptr<UserItemModel> item;
    bool isGuardianItem = false;
    std::string guardianId;
    engine::SlicedSprite* window = nullptr;  // children
    ItemImage* icon = nullptr;
    bool closing = false;
};

}  // namespace tovra
