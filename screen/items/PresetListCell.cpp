/*
 * Builds the children of one preset row and refills them whenever the row is to show another
 * preset. init makes and places the parts and gives up when a needed one is missing, so setData
 * can use its labels, avatar, buttons and tint without null checks. setData then changes texts,
 * models, button values and visibility, while the parts keep their places. The status places, the
 * icon numbers and the numbers read from the StatusModel share one index from 0 to 5.
 */
#include "screen/items/PresetListCell.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameBox.h"
#include "ui/StatusIcon.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

// Where one status stands in the box: its icon, the right end of its number, and the text the
// label holds until the first setData. Numbers grow leftwards: in the first entry the number ends
// at x -77, short of the next icon at -59.
struct StatusPlace {
    engine::Vec2 icon;
    engine::Vec2 value;
    const char* initial;
};

// In the status box's own (centred) coordinates.
constexpr StatusPlace kStatusPlaces[PresetListCell::STATUS_COUNT] = {
    {{-209.f, 18.f}, {-77.f, 18.f}, "99999999"}, {{-59.f, 18.f}, {73.f, 18.f}, "999999"},
    {{91.f, 18.f}, {223.f, 18.f}, "999"},        {{-209.f, -18.f}, {-77.f, -20.f}, "99999999"},
    {{-59.f, -18.f}, {73.f, -20.f}, "99999999"}, {{91.f, -18.f}, {223.f, -20.f}, "9999999%"},
};

}  // namespace

PresetListCell* PresetListCell::create(const engine::Rect& clippingArea) {
    return engine::twoPhaseCreate(new PresetListCell(), [&](PresetListCell* c) { return c->init(clippingArea); });
}

// Makes a captioned button with event 0 for now; setData gives it its real event and the preset
// id. It reads clippingArea_, so init must store that first. Returns null without a button, but a
// caption that cannot be made just leaves the button blank.
CommonButton* PresetListCell::optionButton(const char* picture, const char* caption, float x) {
    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath(picture), 0);
    if (button == nullptr) return nullptr;
    button->setClippingArea(clippingArea_);
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(caption), 24.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setColor(ColorCode::ITEM_OPTION_BUTTON);
        button->addChild(label, 10);
    }
    button->setPosition(engine::Vec2(x, 32.f));
    addChild(button);
    return button;
}

bool PresetListCell::init(const engine::Rect& clippingArea) {
    if (!ViewBase::init()) return false;
    clippingArea_ = clippingArea;
    setContentSize(engine::Size(612.f, float(HEIGHT)));
    for (int y : {0, HEIGHT}) {
        engine::Sprite* line = WindowFactory::createLine(y);
        if (line == nullptr) return false;
        addChild(line);
    }
    avatar_ = Avatar::create();
    name_ = DefaultLabel::create("", 30.f);
    selected_ = DefaultLabel::create(MasterGameTextModel::get("txt_equip_preset_select"), 30.f);
    FrameBox* box = FrameBox::create(engine::Size(460.f, 80.f));
    highlight_ = engine::Sprite::create();
    if (avatar_ == nullptr || name_ == nullptr || selected_ == nullptr || box == nullptr || highlight_ == nullptr) {
        return false;
    }
    avatar_->setModel(UserDataManager::getInstance()->getPlayerModel(-1), true);
    avatar_->setPosition(engine::Vec2(70.f, 35.f));
    avatar_->setScale(0.45f);
    addChild(avatar_);
    name_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name_->setPosition(engine::Vec2(140.f, 165.f));
    name_->setColor(ColorCode::TEXT);
    addChild(name_);
    selected_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    selected_->setPosition(engine::Vec2(600.f, 32.f));
    selected_->setColor(ColorCode::GRAY_TEXT);
    addChild(selected_);
    select_ = optionButton("image/ui/btn_powerup.png", "txt_equip_preset_select_button", 410.f);
    edit_ = optionButton("image/ui/btn_sell.png", "txt_equip_preset_edit_button", 542.f);
    if (select_ == nullptr || edit_ == nullptr) return false;

    box->addLine(40);
    box->setPosition(engine::Vec2(370.f, 100.f));
    addChild(box);
    for (int i = 0; i < STATUS_COUNT; ++i) {
        const StatusPlace& place = kStatusPlaces[i];
        StatusIcon* icon = StatusIcon::create(i, 0, true);
        DefaultLabel* value = DefaultLabel::create(place.initial, 22.f);
        if (icon == nullptr || value == nullptr) return false;
        icon->setPosition(place.icon);
        box->addChild(icon, 3);
        value->setColor(ColorCode::TEXT);
        value->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        value->setPosition(place.value);
        box->addChild(value, 3);
        values_[size_t(i)] = value;
    }

    // The tint measures 606 x 190, with y 95 as half the row height, and goes to order -1 to lie
    // behind the parts added at the default order.
    highlight_->setTextureRect(engine::Rect(0, 0, 606, float(HEIGHT)));
    highlight_->setColor(engine::Rgb(0, 147, 0));
    highlight_->setOpacity(90);
    highlight_->setPosition(engine::Vec2(305.f, 95.f));
    addChild(highlight_, -1);
    return true;
}

void PresetListCell::setData(std::shared_ptr<PlayerModel> player, int id, bool current, bool equipped) {
    auto name = TemplateModel::create(MasterGameTextModel::get("txt_equip_preset_setnumber"));
    name->assign("#1#", id);
    name_->setString(name->toString());
    // Set on every fill, since a recycled row's buttons still carry the previous preset's id and a
    // tap would act on that one.
    edit_->setEvent(EVENT_EDIT);
    edit_->setParam(id);
    select_->setEvent(EVENT_SELECT);
    select_->setParam(id);

    std::shared_ptr<StatusModel> status = player ? player->getBattleStatus() : nullptr;
    // The current preset shows its values even when it holds nothing; a null player or status
    // shows none, and the getters below are then not reached.
    const bool showValues = status != nullptr && (current || equipped);
    if (showValues) {
        const int numbers[STATUS_COUNT] = {status->getHp(),    status->getAttack(), status->getDefense(),
                                           status->getSpeed(), status->getLuck(),   status->getCoinMul()};
        // Index 5, the coin multiplier, alone gets the sign: 150 becomes "150%" there, while an hp
        // of 150 stays "150".
        for (int i = 0; i < STATUS_COUNT; ++i) {
            values_[size_t(i)]->setString(std::to_string(numbers[i]) + (i == STATUS_COUNT - 1 ? "%" : ""));
        }
    } else {
        for (DefaultLabel* value : values_) value->setString("");
    }

    // Without a player the avatar keeps its former model, so it has to be hidden; the null test
    // stands first in the condition because isPlayerNaked needs a player.
    if (player != nullptr) avatar_->setModel(player, true);
    avatar_->setVisible(player != nullptr && !player->isPlayerNaked());

    edit_->setVisible(!current);
    select_->setVisible(equipped && !current);
    highlight_->setVisible(current);
    selected_->setVisible(current);
}

}  // namespace tovra
