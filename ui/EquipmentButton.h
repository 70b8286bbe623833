// tovra::EquipmentButton: an equipment slot of the equipment screen: the slot frame by item
// type (1 weapon, 2 shield, 3 armour, 4 accessory), the equipped item with its appeal rows and
// level, or a lock with the unlock price. Every picture hangs on the content node (tag 0):
// frame 1, item 2, lock node 3, empty caption 4, skill mark 7, level caption 8, appeal icons
// 30 and up, appeal values 40 and up. A tap posts (event, param) to the current state and runs
// its update(0): 1008 with slot index + 1 on a purchasable lock; a long press on an equipped
// item posts (1014, user item id). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

namespace engine {
class Sprite;
}

namespace tovra {

class UserItemModel;

class EquipmentButton : public Button {
public:
    static constexpr int CONTENT_TAG = 0;
    static constexpr int FRAME_TAG = 1;
    static constexpr int ITEM_TAG = 2;
    static constexpr int LOCK_TAG = 3;
    static constexpr int EMPTY_TAG = 4;
    static constexpr int LOCK_PRICE_TAG = 5;
    static constexpr int LOCK_CAPTION_TAG = 6;
    static constexpr int SKILL_TAG = 7;
    static constexpr int LEVEL_TAG = 8;
    static constexpr int APPEAL_ICON_TAG = 30;
    static constexpr int APPEAL_VALUE_TAG = 40;
    static constexpr int UNLOCK_EVENT = 1008;
    static constexpr int ITEM_LONG_PRESS_EVENT = 1014;

    static EquipmentButton* create(int itemType, const std::shared_ptr<UserItemModel>& item, int event, int param,
                                   int longPressEvent, int longPressParam);
    static EquipmentButton* create(int itemType, const std::shared_ptr<UserItemModel>& item,
                                   const std::string& event, int param, const std::string& longPressEvent,
                                   int longPressParam);

    using Button::init;
    virtual bool init(int itemType, const std::shared_ptr<UserItemModel>& item, const std::string& event, int param,
                      const std::string& longPressEvent, int longPressParam);
    virtual void setActive(bool active);
    virtual void setFrameColor(const engine::Rgb& colour);

    void setItem(const std::shared_ptr<UserItemModel>& item, bool active);
    void setLock(int index, int price);

    void onPress(bool down) override;
    void onLongPress(float dt) override;
    void animPressIn() override;
    void animPressOut() override;

    engine::Node* getContent() const { return content; }
    bool getActive() const { return active; }
    const std::string& getEvent() const { return event; }
    int getParam() const { return param; }
    const std::string& getLongPressEvent() const { return longPressEvent; }
    int getLongPressParam() const { return longPressParam; }

protected:
    EquipmentButton() = default;

private:
    void removeItemParts();

    int defaultParam = 0;
    int param = 0;
    int longPressParam = 0;
    bool active = true;
    std::string defaultEvent;
    std::string event;
    std::string longPressEvent;
    engine::Sprite* skillMark = nullptr;  // on the content node
    engine::Node* content = nullptr;      // child
};

}  // namespace tovra
