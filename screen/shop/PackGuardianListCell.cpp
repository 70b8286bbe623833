/*
 * Builds a pack row for a guardian in two steps. init lays out the fixed parts once: separators,
 * figure, name, stat icons and stat labels. setModel then fills them from a master character and
 * swaps the optional parts, the stamina panel and the ability mark. Most fixed parts are found
 * again through their child tags, so tags and child types must stay in step between the two
 * methods. init must have succeeded before setModel runs, because the figure and the tagged
 * children are used there without a null check.
 */
#include "screen/shop/PackGuardianListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

constexpr int kReset = 3;

// The label reads "0" until setModel writes a value. Its anchor is the middle of its left edge, so
// a longer number grows to the right and never into the stat icon beside it.
DefaultLabel* statLabel(const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create("0", 24.f);
    label->setColor(ColorCode::TEXT);
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(at);
    return label;
}

engine::Sprite* statIcon(const char* path, const engine::Vec2& at) {
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
    icon->setColor(ColorCode::TEXT);
    icon->setScale(0.4f);
    icon->setPosition(at);
    return icon;
}

}  // namespace

PackGuardianListCell* PackGuardianListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new PackGuardianListCell(), [&](PackGuardianListCell* c) { return c->init(clip); });
}

bool PackGuardianListCell::init(const engine::Rect& clipRect) {
    if (!ViewBase::init()) return false;
    // Kept for later: the long press button is not built here but in addLongPressButton, which
    // needs the rectangle again.
    clip = clipRect;
    setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, CellHeight));
    ShopRowParts::addSeparators(this, CellHeight);
    figure = Avatar::create();
    // The figure is the one child whose failure makes init fail, since setModel uses it in both of
    // its branches.
    if (figure == nullptr) return false;
    figure->showShadow(false);
    figure->setScale(0.4f);
    figure->setPosition(70.f, 20.f);
    figure->setState(kReset, false);
    addChild(figure, 0, TAG_FIGURE);
    DefaultLabel* name = DefaultLabel::create("No Name", 36.f);
    name->setColor(ColorCode::TEXT);
    name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name->setPosition(145.f, 118.f);
    addChild(name, 0, TAG_NAME);
    addChild(statIcon("image/ui/stat_atk.png", engine::Vec2(145.f, 84.f)), 0, TAG_ATTACK_ICON);
    addChild(statLabel(engine::Vec2(173.f, 84.f)), 0, TAG_ATTACK);
    addChild(statIcon("image/ui/stat_def.png", engine::Vec2(145.f, 52.f)), 0, TAG_DEFENSE_ICON);
    addChild(statLabel(engine::Vec2(173.f, 52.f)), 0, TAG_DEFENSE);
    return true;
}

// A null character changes nothing: the row keeps its texts and gets no long press button. An id
// below 1, or a character no player model can be made from, gives the empty look instead, with the
// ability mark and the button still handled below.
void PackGuardianListCell::setModel(const std::shared_ptr<MasterCharactorModel>& character, int amount, int index) {
    if (character == nullptr) return;
    auto* name = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_NAME));
    auto* attack = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_ATTACK));
    auto* defense = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_DEFENSE));
    engine::Node* attackIcon = getChildByTag(TAG_ATTACK_ICON);
    engine::Node* defenseIcon = getChildByTag(TAG_DEFENSE_ICON);
    const std::shared_ptr<PlayerModel> player = PlayerModel::createFromCharactorModel(character);
    // Taken away before the branch, so that an empty row shows no stamina and a second fill does
    // not lay one panel over another.
    if (engine::Node* stamina = getChildByTag(TAG_STAMINA)) stamina->removeFromParent(true);

    if (character->getCharactorId() < 1 || player == nullptr) {
        figure->setVisible(false);
        attackIcon->setVisible(false);
        defenseIcon->setVisible(false);
        name->setString("");
        attack->setString("");
        defense->setString("");
    } else {
        figure->setVisible(true);
        figure->setModel(player, true);
        name->setString(ShopRowParts::nameWithAmount(player->getName(), amount));
        // The status can be null; attack and defense then read 0 while the rest of the guardian
        // stays visible.
        const auto status = player->getBattleStatus();
        attack->setString(std::to_string(status != nullptr ? status->getAttack() : 0));
        defense->setString(std::to_string(status != nullptr ? status->getDefense() : 0));
        attackIcon->setVisible(true);
        defenseIcon->setVisible(true);
        if (StaminaPanel* stamina = StaminaPanel::create(character->getStamina(), character->getStamina(), 1)) {
            stamina->setPosition(145.f, 20.f);
            addChild(stamina, 0, TAG_STAMINA);
        }
    }

    // The pointer is cleared right after the removal, since a character without an ability adds no
    // new mark and the getter would otherwise return a removed sprite.
    if (abilityIcon != nullptr) abilityIcon->removeFromParent(true);
    abilityIcon = nullptr;
    if (character->getAbilityId() >= 1) {
        abilityIcon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
        abilityIcon->setScale(0.5f);
        abilityIcon->setPosition(115.f, 120.f);
        addChild(abilityIcon);
    }
    addLongPressButton(index);
}

void PackGuardianListCell::addLongPressButton(int index) {
    ShopRowParts::setLongPressButton(this, longPress, clip, engine::Size(Window::DEFAULT_WINDOW_WIDTH, CellHeight), EVENT_GUARDIAN_DETAIL, index);
}

}  // namespace tovra
