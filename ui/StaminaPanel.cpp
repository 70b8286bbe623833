/*
 * Shows a count as a row of icons that differ only in colour. setMaxStamina rebuilds the row and
 * setStamina recolours it; both rely on the icon for point n carrying tag n, and so does
 * getUpdateAction, which animates a change without touching the stored count. An action built
 * earlier keeps the old icons, so it has to be built again after setMaxStamina.
 */
#include "ui/StaminaPanel.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {
constexpr const char* kIcon = "image/ui/stat_hp.png";
}

StaminaPanel* StaminaPanel::create(int value, int most, Align alignment) {
    return engine::twoPhaseCreate(new StaminaPanel(), [&](StaminaPanel* p) { return p->init(value, most, alignment); });
}

bool StaminaPanel::init(int value, int most, Align alignment) {
    if (!ViewBase::init()) {
        return false;
    }
    align = alignment;
    // The maximum must come first: setStamina caps at it, and it is still 0 here, so the other
    // order would store 0.
    setMaxStamina(most);
    setStamina(value);
    return true;
}

void StaminaPanel::setMaxStamina(int most) {
    maximum = std::min(most, MAX_STAMINA);
    // Lowering the maximum cuts the stored points for good; raising it later does not bring them
    // back.
    if (stamina > maximum) {
        stamina = maximum;
    }
    removeAllChildren();
    const std::string path = tovra::AssetPathLookup::getAssetPath(kIcon);
    engine::Sprite* probe = engine::Sprite::create(path);
    // Half the width of a scaled icon, as icons are placed by their centres. For a picture 80 wide
    // h is 17; five centred icons then start at 17 - 75 = -58, and right-aligned ones at 17 - 150
    // - 30 = -163.
    const int h = int(probe->getContentSize().width * DEFAULT_SCALE * 0.5f);
    int firstX = h;
    if (align == CENTER) {
        firstX = int(float(h) + float(ITEM_WIDTH * maximum) * -0.5f);
    } else if (align == RIGHT) {
        firstX = h - ITEM_WIDTH * maximum - ITEM_WIDTH;
    }
    for (int i = 0; i < maximum; ++i) {
        engine::Sprite* icon = i == 0 ? probe : engine::Sprite::create(path);
        icon->setScale(DEFAULT_SCALE);
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setColor(i < stamina ? tovra::ColorCode::STAMINA_ON : tovra::ColorCode::STAMINA_OFF);
        icon->setPosition(float(firstX + ITEM_WIDTH * i), 0.f);
        addChild(icon, 1, i + 1);
    }
}

void StaminaPanel::setStamina(int value) {
    stamina = std::min(value, maximum);
    for (engine::Node* child : getChildren()) {
        // Also undoes the enlargement a pulse may have left behind.
        child->setScale(DEFAULT_SCALE);
        child->setColor(child->getTag() > stamina ? tovra::ColorCode::STAMINA_OFF : tovra::ColorCode::STAMINA_ON);
    }
}

engine::Action* StaminaPanel::getUpdateAction(int newStamina, int shownStamina) {
    using namespace engine::act;
    const int to = std::clamp(newStamina, 0, maximum);
    const int from = std::clamp(shownStamina, 0, maximum);
    // An empty step, so the caller gets an action to run even when nothing changes.
    if (to == from) {
        return call([] {});
    }
    const bool rising = from < to;
    std::vector<int> tags;
    // Icons light from left to right and go out from right to left: 2 to 4 pulses tags 3, 4, while
    // 4 to 2 pulses tags 4, 3.
    if (rising) {
        for (int tag = from + 1; tag <= to; ++tag) tags.push_back(tag);
    } else {
        for (int tag = from; tag >= to + 1; --tag) tags.push_back(tag);
    }
    char up[32];
    char down[32];
    std::snprintf(up, sizeof up, "scale:%f", DEFAULT_SCALE * UPDATE_UPSCALE);
    std::snprintf(down, sizeof down, "scale:%f", DEFAULT_SCALE);
    const engine::Rgb colour = rising ? tovra::ColorCode::STAMINA_ON : tovra::ColorCode::STAMINA_OFF;
    std::vector<engine::Action*> steps;
    for (int tag : tags) {
        engine::Node* icon = getChildByTag(tag);
        if (icon == nullptr) {
            continue;
        }
        // The caller may run the action on another node: each step keeps its icon alive.
        const engine::RefPtr<engine::Node> keep(icon);
        // The icon is raised above its neighbours while it is enlarged and changes colour at its
        // largest, 0.425 x 2.5 = 1.0625. Each takes 0.4 s, so two icons take 0.8 s.
        steps.push_back(sequence({call([keep] { keep->setLocalZOrder(6); }), Between::to(icon, up, 0.2f, 12),
                                  call([keep, colour] { keep->setColor(colour); }), Between::to(icon, down, 0.2f, 11),
                                  call([keep] { keep->setLocalZOrder(1); })}));
    }
    return sequence(steps);
}
