#include "screen/items/ItemStrengthenSelectState.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemStrengthenCoinDialog.h"
#include "screen/items/ItemStrengthenItemDialog.h"
#include "screen/items/ItemStrengthenPowerStonesDialog.h"
#include "screen/items/ItemStrengthenTaneDialog.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Gravity.h"
#include "ui/ItemImage.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
constexpr float kButtonWidth = 580.f;
constexpr float kButtonHeight = 90.f;
constexpr float kButtonStep = 105.f;
}  // namespace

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
    window->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    window->setPosition(engine::Vec2(320.f, 640.f));
    window->setTag(WINDOW_TAG);
    addChild(window);
    const engine::Size size = window->getContentSize();
    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        close->setPosition(engine::Vec2(size.width / 2.f, 48.f));
        window->addChild(close);
    }

    icon = ItemImage::create(item->getMasterItemId());
    if (icon == nullptr) {
        return false;
    }
    icon->setTag(ICON_TAG);
    icon->setPosition(engine::Vec2(320.f, 770.f));
    icon->setScale(0.f);
    addChild(icon, 1);
    icon->animIn(8.f, false);

    stoneCounter = MoneyPanel::create(MoneyPanel::POWER, UserDataManager::getInstance()->getPowerStones(),
                                      MoneyPanel::RIGHT, false, "");
    plusButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_SHARING);
    if (stoneCounter == nullptr || plusButton == nullptr) {
        return false;
    }
    stoneCounter->setPosition(size.width - 90.f, 48.f);
    window->addChild(stoneCounter, 0, STONE_COUNTER_TAG);
    plusButton->setScale(0.9f);
    plusButton->setPosition(size.width - 50.f, 48.f);
    window->addChild(plusButton);

    addMethodButtons(size);
    auto caption = TemplateModel::create(MasterGameTextModel::get("txt_power_up_to"));
    caption->assign("#1#", item->getName());
    if (DefaultLabel* label = DefaultLabel::create(caption->toString(), 30.f)) {
        label->setColor(ColorCode::TEXT);
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(engine::Vec2(20.f, size.height - 40.f));
        window->addChild(label);
    }
    collectCandidates();
    applyAvailability();

    setWindow(window);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void ItemStrengthenSelectState::addMethodButtons(const engine::Size& size) {
    struct Method {
        int event;
        const char* text;
        const char* icon;  // null: the item's own icon
    };
    static const Method methods[] = {
        {EVENT_COINS, "txt_power_up_by_coins", "image/ui/coin_sack.png"},
        {EVENT_STONES, "txt_power_up_by_stones", "image/ui/icon_power.png"},
        {EVENT_ITEMS, "txt_power_up_by_items", nullptr},
        {EVENT_SEEDS, "txt_enhance_by_tane", "image/ui/icon_seed_mix.png"},
    };
    const float top = size.height - 125.f;
    for (int i = 0; i < 4; ++i) {
        MessageButton* button =
            MessageButton::create("", methods[i].event, 0, engine::Size(kButtonWidth, kButtonHeight), false);
        if (button == nullptr) {
            continue;
        }
        button->setPosition(size.width / 2.f, top - kButtonStep * float(i));
        engine::Node* face = button->getWindow();
        if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(methods[i].text), 30.f)) {
            label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            label->setPosition(110.f, kButtonHeight / 2.f);
            face->addChild(label);
        }
        engine::Node* picture = nullptr;
        if (methods[i].icon != nullptr) {
            picture = engine::Sprite::create(AssetPathLookup::getAssetPath(methods[i].icon));
        } else if (ItemImage* own = ItemImage::create(item->getMasterItemId())) {
            own->setScale(2.5f);
            picture = own;
        }
        if (picture != nullptr) {
            picture->setPosition(55.f, kButtonHeight / 2.f);
            face->addChild(picture);
        }
        window->addChild(button);
        methodButtons[i] = button;
    }
}

MessageButton* ItemStrengthenSelectState::getMethodButton(int event) const {
    return event >= EVENT_COINS && event <= EVENT_SEEDS ? methodButtons[event - EVENT_COINS] : nullptr;
}

void ItemStrengthenSelectState::collectCandidates() {
    UserDataManager* user = UserDataManager::getInstance();
    const std::string self = item->getUserItemId();
    for (auto& candidate : user->getFreeItemsByMasterId(item->getMasterItemId())) {
        if (candidate->getUserItemId() == self || user->isEquipment(candidate->getUserItemId())) {
            continue;
        }
        candidates.push_back(candidate);
    }
}

void ItemStrengthenSelectState::applyAvailability() {
    const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    const bool invitations = environment != nullptr && environment->getIsInvitationAvailable();
    const auto master = MasterItemModel::create(item);
    bool enabled[4] = {true, true, true, true};  // coins, stones, items, seeds
    plusButton->setActive(invitations);
    enabled[2] = !candidates.empty();
    if (master == nullptr || !StrengthenSequence::hasMasterRow(master->getId())) {
        std::fill(std::begin(enabled), std::end(enabled), false);  // nothing to price or preview
    } else {
        const bool atMax = item->getLevel() >= master->getMaxLevel();
        const bool seedRoom = item->canEnhanceByTane();
        if (atMax) {
            enabled[0] = enabled[1] = false;
        }
        enabled[3] = enabled[3] && seedRoom;
        if (atMax && !seedRoom) {
            enabled[2] = false;
        }
    }
    if (!invitations) {
        enabled[1] = false;
    }
    for (int i = 0; i < 4; ++i) {
        if (methodButtons[i] != nullptr) methodButtons[i]->setEnabled(enabled[i]);
    }
}

void ItemStrengthenSelectState::onResume() {
    State::onResume();
    if (auto* counter = dynamic_cast<MoneyPanel*>(window->getChildByTag(STONE_COUNTER_TAG))) {
        counter->setMoney(UserDataManager::getInstance()->getPowerStones());
    }
}

void ItemStrengthenSelectState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    if (closing) {
        return;
    }
    // A disabled method button posts nothing; the checks below keep a stray event harmless too.
    auto enabled = [this](int event) {
        MessageButton* button = getMethodButton(event);
        return button != nullptr && button->getEnabled();
    };
    const auto owned = item;
    const bool guardianItem = isGuardianItem;
    const std::string guardian = guardianId;
    switch (pending.event) {
    case EVENT_CLOSE: leave(true, nullptr); break;
    case EVENT_COINS:
        if (enabled(EVENT_COINS)) {
            leave(true, [=]() -> State* { return ItemStrengthenCoinDialog::create(owned, guardianItem, guardian); });
        }
        break;
    case EVENT_STONES:
        if (enabled(EVENT_STONES)) {
            leave(true,
                  [=]() -> State* { return ItemStrengthenPowerStonesDialog::create(owned, guardianItem, guardian); });
        }
        break;
    case EVENT_ITEMS:
        if (enabled(EVENT_ITEMS)) {
            const auto materials = candidates;
            leave(true, [=]() -> State* {
                return ItemStrengthenItemDialog::create(owned, materials, guardianItem, guardian);
            });
        }
        break;
    case EVENT_SEEDS:
        if (!enabled(EVENT_SEEDS)) {
            break;
        }
        if (!ScenarioManager::getInstance()->checkEnableTaneStrength()) {
            if (MessageDialog* message =
                    MessageDialog::create(MasterGameTextModel::get("txt_unlock_tane_strength"), true, GRAVITY_DEFAULT)) {
                StateManager::getInstance()->pushState(message, nullptr);
            }
            break;
        }
        leave(false, [=]() -> State* { return ItemStrengthenTaneDialog::create(owned, guardianItem, guardian); });
        break;
    case EVENT_SHARING:
        if (plusButton->getActive()) StrengthenSequence::openStoneSharing(this);
        break;
    default: break;
    }
}

void ItemStrengthenSelectState::leave(bool makeFirst, std::function<State*()> make) {
    closing = true;
    icon->animOut();
    AnimOut([makeFirst, make = std::move(make)] {
        StateManager* states = StateManager::getInstance();
        engine::RefPtr<State> next(make && makeFirst ? make() : nullptr);  // held across the pop
        states->popState();
        if (make && !makeFirst) next = engine::RefPtr<State>(make());
        if (next) states->pushState(next.get(), nullptr);
    });
}

}  // namespace tovra
