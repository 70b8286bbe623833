/*
 * Builds an equipment slot on one content node and switches it between item, empty and locked
 * states. setItem and setLock each clear the item parts, redraw and set the event and parameter
 * that a tap posts, so the last call decides what the button does. Children are found again by
 * tag, which makes the tags part of the logic. Two separate gates apply: `active` for taps and a
 * non-empty longPressEvent for long presses.
 */
#include "ui/EquipmentButton.h"

#include <map>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

constexpr const char* kEmptySlot = "empty";

// A slot without equipment comes either as a null pointer or as an item with the reserved id; both
// count as no item.
bool holdsItem(const std::shared_ptr<UserItemModel>& item) { return item && item->getUserItemId() != kEmptySlot; }

DefaultLabel* caption(const std::string& text, float x, float y) {
    auto* label = DefaultLabel::create(text, 20.f);
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(x, y);
    return label;
}

}  // namespace

EquipmentButton* EquipmentButton::create(int itemType, const std::shared_ptr<UserItemModel>& item, int eventCode,
                                         int eventParam, int longPressCode, int longPressValue) {
    // Codes are kept as text so that an empty string can stand for no event; they become numbers
    // again when posted.
    return create(itemType, item, std::to_string(eventCode), eventParam, std::to_string(longPressCode), longPressValue);
}

EquipmentButton* EquipmentButton::create(int itemType, const std::shared_ptr<UserItemModel>& item,
                                         const std::string& eventCode, int eventParam,
                                         const std::string& longPressCode, int longPressValue) {
    return engine::twoPhaseCreate(new EquipmentButton(), [&](EquipmentButton* b) {
        return b->init(itemType, item, eventCode, eventParam, longPressCode, longPressValue);
    });
}

bool EquipmentButton::init(int itemType, const std::shared_ptr<UserItemModel>& item, const std::string& eventCode,
                           int eventParam, const std::string& longPressCode, int longPressValue) {
    if (!Button::init()) {
        return false;
    }
    // The defaults are kept apart because setLock overwrites event and param, and setItem has to
    // bring them back.
    defaultEvent = event = eventCode;
    defaultParam = param = eventParam;
    longPressEvent = longPressCode;
    longPressParam = longPressValue;
    active = true;
    content = engine::Node::create();
    addChild(content, 0, CONTENT_TAG);

    engine::Node* frame = nullptr;
    switch (itemType) {
        case 1:
        // Types 1 and 2 share one picture, mirrored for type 2.
        case 2: {
            engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_weapon_l.png"));
            sprite->setFlippedX(itemType == 2);
            frame = sprite;
            break;
        }
        case 3: frame = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_weapon_c.png")); break;
        case 4: frame = WindowFactory::createWhiteWindow(engine::Size(190.f, 140.f)); break;
        default: return false;
    }
    if (frame == nullptr) {
        return false;
    }
    content->addChild(frame, 1, FRAME_TAG);
    setColliderSize(frame->getContentSize());
    if (holdsItem(item)) {
        // skillMark is still null at this point, which setItem allows for. Passing false tints the
        // frame as disabled and turns taps off, so a later setItem with true is needed to make the
        // slot tappable.
        setItem(item, false);
    }
    skillMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    skillMark->setScale(0.55f);
    skillMark->setPosition(70.f, 42.f);
    skillMark->setVisible(false);
    content->addChild(skillMark, 3, SKILL_TAG);
    return true;
}

// Changes the tint alone. The member `active`, which gates taps, is written by init, setItem and
// setLock.
void EquipmentButton::setActive(bool flag) { setFrameColor(flag ? ColorCode::WHITE : ColorCode::DISABLE); }

void EquipmentButton::setFrameColor(const engine::Rgb& colour) {
    engine::Node* frame = content->getChildByTag(FRAME_TAG);
    if (dynamic_cast<engine::Sprite*>(frame) != nullptr || dynamic_cast<engine::SlicedSprite*>(frame) != nullptr) {
        frame->setColor(colour);
    }
}

void EquipmentButton::removeItemParts() {
    // Every appeal row and the level caption go, however many rows the last item had.
    std::vector<engine::Node*> doomed;
    // The children are gathered first because removing them here would change the list being
    // walked. The last test covers icons and values alike, since values start at 40; the frame,
    // lock and skill mark stay.
    for (engine::Node* child : content->getChildren()) {
        const int tag = child->getTag();
        if (tag == ITEM_TAG || tag == EMPTY_TAG || tag == LEVEL_TAG || tag >= APPEAL_ICON_TAG) {
            doomed.push_back(child);
        }
    }
    for (engine::Node* child : doomed) {
        content->removeChild(child, true);
    }
}

// Shows an item or, for an active slot without one, the empty caption. Any lock is removed and the
// default tap event restored, so this also serves to unlock a slot.
void EquipmentButton::setItem(const std::shared_ptr<UserItemModel>& item, bool flag) {
    setActive(flag);
    removeItemParts();
    content->removeChildByTag(LOCK_TAG, true);
    event = defaultEvent;
    param = defaultParam;
    active = flag;
    if (!holdsItem(item)) {
        if (active) {
            auto* empty = DefaultLabel::create(MasterTextLookup::gameText("txt_empty_equip_button"), 20.f);
            empty->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            content->addChild(empty, 1, EMPTY_TAG);
        }
        return;
    }
    auto master = MasterItemModel::create(item);
    // Replaces the long press given to init: for a held item it carries that item's user id.
    longPressEvent = std::to_string(ITEM_LONG_PRESS_EVENT);
    longPressParam = Converter::toInt(item->getUserItemId());
    ItemImage* picture = ItemImage::create(master->getId());
    if (picture != nullptr) {
        picture->setScale(3.f);
        picture->setPosition(0.f, 14.f);
        content->addChild(picture, 2, ITEM_TAG);
    }
    if (skillMark != nullptr) {
        // The item's own skill comes first; the second picture is used when there is no skill but
        // a condition defence group or blood attack skill exists. The texture is set each time
        // because the last item may have left the other picture.
        if (master->getSkill() >= 1) {
            skillMark->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
            skillMark->setVisible(true);
        } else if (master->getConditionDefenseGroupId() >= 1 || master->getBloodAttackSkillId() >= 1) {
            skillMark->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_unskilled.png"));
            skillMark->setVisible(true);
        } else {
            skillMark->setVisible(false);
        }
    }
    // Rows are stacked upwards from here, 22 apart: three rows of a non-accessory sit at -64, -42
    // and -20.
    float y = master->getType() == MasterItemModel::ITEM_TYPE_ACCESSORY ? -50.f : -64.f;
    int row = 0;
    for (const auto& [key, value] : master->getAppealVaueMap()) {
        engine::Sprite* icon =
            engine::Sprite::create(AssetPathLookup::getAssetPath(MasterItemModel::getStatusIconPath(key)));
        icon->setScale(0.3f);
        icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        icon->setPosition(-83.f, y);
        // From the eleventh row on, icon tags run into the value tags. Removal still works because
        // it tests for 30 and up and not for single tags.
        content->addChild(icon, 3, APPEAL_ICON_TAG + row);
        content->addChild(caption(value, -63.f, y), 3, APPEAL_VALUE_TAG + row);
        y += 22.f;
        ++row;
    }
    // Takes the next free row above the appeals, at -20 after two rows of a non-accessory. Level 1
    // gets no caption.
    if (master->getLevel() >= 2) {
        auto level = TemplateModel::create("LV.#1#");
        level->assign("#1#", master->getLevel());
        content->addChild(caption(level->toString(), -83.f, y), 3, LEVEL_TAG);
    }
}

// A price of 1 or more makes the lock purchasable and the button active. With 0 or less it shows
// disabled and answers neither taps nor long presses.
void EquipmentButton::setLock(int index, int price) {
    active = price >= 1;
    setActive(active);
    removeItemParts();
    // The lock node is reused over repeated calls, so a new price does not stack a second lock on
    // the first.
    engine::Node* lock = content->getChildByTag(LOCK_TAG);
    if (lock == nullptr) {
        lock = engine::Node::create();
        lock->addChild(engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_lock.png")));
        content->addChild(lock, 20, LOCK_TAG);
    }
    if (!active) {
        event.clear();
        longPressEvent.clear();
        return;
    }
    // The cast is unchecked: this tag must stay reserved for a MoneyPanel on the lock node.
    if (auto* money = static_cast<MoneyPanel*>(lock->getChildByTag(LOCK_PRICE_TAG))) {
        money->setMoney(price);
    } else if ((money = MoneyPanel::create(MoneyPanel::COIN, price, MoneyPanel::CENTER, false, "")) != nullptr) {
        money->setIconSize(0.5f, 14, -3);
        money->setPosition(-10.f, -40.f);
        money->setScale(0.9f);
        lock->addChild(money, 10, LOCK_PRICE_TAG);
    }
    if (lock->getChildByTag(LOCK_CAPTION_TAG) == nullptr) {
        auto* unlock = DefaultLabel::create(MasterTextLookup::gameText("txt_unlock"), 20.f);
        unlock->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        unlock->setColor(engine::Rgb(187, 187, 187));
        unlock->setPosition(0.f, 45.f);
        lock->addChild(unlock, 10, LOCK_CAPTION_TAG);
    }
    event = std::to_string(UNLOCK_EVENT);
    // Slots count from 0 but the posted parameter from 1, so index 2 posts 3.
    param = index + 1;
}

// Pressing down just animates; the sound and the post come with the call for release. An inactive
// button ignores both.
void EquipmentButton::onPress(bool down) {
    if (!active) {
        return;
    }
    if (down) {
        animPressIn();
        return;
    }
    SE::play("se_click", 0.3f);
    postToState(Converter::toInt(event), param, true);
}

// Does not look at `active`, so an item shown with taps off still answers a long press.
void EquipmentButton::onLongPress(float dt) {
    (void)dt;
    if (longPressEvent.empty()) {
        return;
    }
    isLongPressed = true;
    postToState(Converter::toInt(longPressEvent), longPressParam, true);
}

// Scales the content node and not the button itself. Running actions are stopped first so that a
// press and a release animation do not pull the scale in two directions.
void EquipmentButton::animPressIn() {
    content->stopAllActions();
    content->runAction(engine::act::ease(engine::EaseKind::BackOut, engine::act::scaleTo(0.2f, 0.95f)));
}

void EquipmentButton::animPressOut() {
    content->stopAllActions();
    content->runAction(engine::act::ease(engine::EaseKind::BackOut, engine::act::scaleTo(0.1f, 1.f)));
}

}  // namespace tovra
