/*
 * Builds a row once in init with empty labels and three figures, then refills it in updateUI each
 * time the row is given a party. The figures and labels are kept for the life of the row, while
 * the row button is replaced on every update because it carries the rival's id. Whoever sets
 * something on the button has to do so again after each updateUI.
 */
#include "screen/guardians/DuelSelectListCell.h"

#include "app/ColorCode.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "master/MasterGameTextModel.h"
#include "model/DuelPartyModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {
// Figure x per slot; slot 1 (the middle) shows fighter 0, the rival's own avatar.
constexpr float kSlotX[DuelSelectListCell::SLOT_COUNT] = {101.f, 303.f, 505.f};
// Fighter 1 goes to the left slot 0 and fighter 2 to the right slot 2; any other id gives -1,
// which updateUI skips.
int slotOfFighter(int fighterId) {
    switch (fighterId) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    default: return -1;
    }
}
}  // namespace

DuelSelectListCell* DuelSelectListCell::create() {
    return engine::twoPhaseCreate(new DuelSelectListCell());
}

bool DuelSelectListCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    for (int y : {0, static_cast<int>(HEIGHT)}) {
        if (engine::Sprite* line = WindowFactory::createLine(y)) addChild(line, 100);
    }
    title = DefaultLabel::create("", 30.f);
    if (!title) return false;
    title->setDimensions(720.f, 0.f);
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title->setPosition(engine::Vec2(305.f, 196.f));
    title->setColor(ColorCode::WHITE);
    title->setAlignment(engine::TextHAlignment::Center);
    addChild(title, 50);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Slot& slot = slots[static_cast<size_t>(i)];
        slot.figure = Avatar::create();
        if (!slot.figure) return false;
        slot.figure->showShadow(false);
        // The ability mark and the name are children of the figure and shrink with it: the name's
        // width of 480 covers 480 x 0.4 = 192 in the row, which fits the 202 between two slots.
        slot.figure->setScale(0.4f);
        slot.figure->setPosition(engine::Vec2(kSlotX[i], 30.f));
        slot.figure->setState(3, false);
        addChild(slot.figure, 10);
        slot.ability = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
        // The mark is optional, so later uses test it for null, while a missing figure or name
        // label makes init fail.
        if (slot.ability) {
            slot.ability->setPosition(engine::Vec2(115.f, 240.f));
            slot.ability->setVisible(false);
            slot.figure->addChild(slot.ability, 10);
        }
        slot.name = DefaultLabel::create("", 30.f);
        if (!slot.name) return false;
        slot.name->setDimensions(480.f, 0.f);
        slot.name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot.name->setPosition(engine::Vec2(0.f, -30.f));
        slot.name->setColor(ColorCode::TEXT);
        slot.name->setAlignment(engine::TextHAlignment::Center);
        slot.figure->addChild(slot.name, 10);
    }
    return true;
}

void DuelSelectListCell::updateUI(std::shared_ptr<DuelPartyModel> party) {
    // A null party returns before anything is emptied, so the row keeps its former content and
    // button.
    if (!party) return;
    // A reused row forgets the party it showed before: a fighter missing here leaves its slot empty.
    title->setString("");
    for (Slot& slot : slots) {
        slot.figure->setVisible(false);
        if (slot.ability) slot.ability->setVisible(false);
        slot.name->setString("");
    }
    for (const auto& fighter : party->getFighters()) {
        if (!fighter) continue;
        const int index = slotOfFighter(fighter->getFighterId());
        if (index < 0) continue;
        Slot& slot = slots[static_cast<size_t>(index)];
        // Without a player model the figure stays hidden, though the ability mark and the name are
        // still set below.
        if (auto player = fighter->getPlayerModel()) {
            slot.figure->setModel(player, false);
            slot.figure->setVisible(true);
        }
        if (slot.ability) slot.ability->setVisible(fighter->getAbilityId() >= 1);
        slot.name->setString(fighter->getName());
        // Only fighter 0 fills the title, so a party without one keeps it empty. A rank of 12 is
        // shown as 12, while 0 or a negative rank becomes 99999.
        if (fighter->getFighterId() == 0) {
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_duel_raival_title"));
            text->assign("#name#", fighter->getName());
            text->assign("#rank#", party->getRank() < 1 ? NO_RANK : party->getRank());
            title->setString(text->toString());
        }
    }
    if (rowButton) {
        rowButton->removeFromParent();
        // Reset at once, so that getRowButton answers null and not the removed button if the
        // creation below fails.
        rowButton = nullptr;
    }
    const int rival = Converter::toInt(party->getUserId());
    // The event and id are given twice, once for the tap and once for the long press.
    rowButton = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS,
                                     engine::Rect(0.f, 0.f, WIDTH, HEIGHT), EVENT_SELECT, rival, EVENT_SELECT, rival);
    if (!rowButton) return;
    rowButton->setPosition(engine::Vec2(WIDTH / 2.f, HEIGHT / 2.f));
    rowButton->setIsColliderFromParentPos(true);
    rowButton->setSwallow(false);
    addChild(rowButton);
}

}  // namespace tovra
