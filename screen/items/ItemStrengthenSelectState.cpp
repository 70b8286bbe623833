/*
 * Shows one owned item on its own screen: a captioned window with a close button, and the item's
 * icon above it. init builds the whole scene once and starts the entry animations; after that
 * update is polled with the frame time and reacts to a single event, the close button's. That
 * event starts the exit animations, and the screen is popped from their callback, so the closing
 * flag has to hold off further events in between.
 */
#include "screen/items/ItemStrengthenSelectState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/WindowFactory.h"

namespace tovra {

ItemStrengthenSelectState* ItemStrengthenSelectState::create(std::shared_ptr<UserItemModel> item,
                                                             bool isGuardianItem, std::string guardianId) {
    return engine::twoPhaseCreate(new ItemStrengthenSelectState(), [&](ItemStrengthenSelectState* s) {
        return s->init(std::move(item), isGuardianItem, std::move(guardianId));
    });
}

bool ItemStrengthenSelectState::init(std::shared_ptr<UserItemModel> owned, bool guardianItem, std::string guardian) {
    if (!State::initView(true) || owned == nullptr) {
        return false;
    }
    item = std::move(owned);
    isGuardianItem = guardianItem;
    guardianId = std::move(guardian);

    window = WindowFactory::createGrayWindow(605);
    if (window == nullptr) {
        return false;
    }
    // Anchored at the middle of its top edge, so y 640 fixes the top and the window extends
    // downward from there.
    window->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    window->setPosition(engine::Vec2(320.f, 640.f));
    window->setTag(WINDOW_TAG);
    addChild(window);
    const engine::Size size = window->getContentSize();
    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        close->setPosition(engine::Vec2(size.width / 2.f, 48.f));
        window->addChild(close);
    }
    auto caption = TemplateModel::create(MasterGameTextModel::get("txt_power_up_to"));
    caption->assign("#1#", item->getName());
    if (DefaultLabel* label = DefaultLabel::create(caption->toString(), 30.f)) {
        label->setColor(ColorCode::TEXT);
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(engine::Vec2(20.f, size.height - 40.f));
        window->addChild(label);
    }

    icon = ItemImage::create(item->getMasterItemId());
    if (icon == nullptr) {
        return false;
    }
    icon->setTag(ICON_TAG);
    icon->setPosition(engine::Vec2(320.f, 770.f));
    // Starts at scale 0 so the icon is not seen at full size before animIn takes over.
    icon->setScale(0.f);
    addChild(icon, 1);
    icon->animIn(8.f, false);

    setWindow(window);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void ItemStrengthenSelectState::update(float dt) {
    (void)dt;
    // popEvent runs before closing is tested, so a second tap on close during the exit animation
    // is taken off and dropped instead of popping another state.
    if (popEvent().event != EVENT_CLOSE || closing) {
        return;
    }
    closing = true;
    icon->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
