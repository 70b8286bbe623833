/*
 * Turns a guardian id into the views of one grid cell. setModel drops whatever the cell showed,
 * looks up the info and the player model by id, and stacks the figure, stars, sparkles and tap
 * area anew. The tap carries eventValueOf(id), and the list state runs its own ids through the
 * same function to find the guardian again, so both sides have to keep using it.
 */
#include "screen/guardians/GuardianBoxResultCell.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "manager/UserDataManager.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {
constexpr int kStandBy = 4;
}

int GuardianBoxResultCell::eventValueOf(const std::string& guardianId) {
    // Text without leading digits parses to 0. "12" gives 12, while "3000000000" exceeds an int
    // and gives 2147483647, as does any larger id.
    const long long parsed = std::strtoll(guardianId.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(parsed, INT_MIN, INT_MAX));
}

GuardianBoxResultCell* GuardianBoxResultCell::create() { return engine::twoPhaseCreate(new GuardianBoxResultCell()); }

bool GuardianBoxResultCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(612, HEIGHT));
    return true;
}

void GuardianBoxResultCell::setModel(const std::string& guardianId, const engine::Rect& rect) {
    removeAllChildren();
    figure = nullptr;
    rarity = nullptr;
    // These pointers only borrow from the child list, so they are cleared along with it; sparkles
    // then stays null for a guardian below rarity 4.
    sparkles = nullptr;
    tapArea = nullptr;
    UserDataManager* user = UserDataManager::getInstance();
    const std::shared_ptr<GuardianInfoModel> info = user->getGuardianInfo(guardianId);
    const std::shared_ptr<PlayerModel> model = user->getPlayerGuardianModel(guardianId);
    if (model != nullptr) model->updateStatus();

    figure = Avatar::create();
    if (figure != nullptr) {
        figure->showShadow(false);
        figure->setScale(0.4f);
        figure->setPosition(76.f, 20.f);
        figure->setModel(model, false);
        figure->setState(kStandBy, true);
        addChild(figure);
    }
    // A guardian without info counts as rarity 0 and so gets no sparkles.
    const int stars = info != nullptr ? info->getRarity() : 0;
    rarity = RarityPanel::create(stars, RarityPanel::CENTER);
    if (rarity != nullptr) {
        rarity->setScale(0.7f);
        rarity->setPosition(76.f, 15.f);
        addChild(rarity);
    }
    if (stars >= 4) {
        sparkles = TwinkleEffect::create();
        if (sparkles != nullptr) {
            sparkles->reset(91, 91, 2, 0.7f, 0.6f);
            sparkles->setPosition(76.f, 76.f);
            addChild(sparkles, 10);
            sparkles->play();
        }
    }
    // Ids are decimal digits; the tap posts them as the integer value of the pair, saturated
    // for an id beyond it (the list then finds the id it stands for, or opens nothing).
    const int value = eventValueOf(guardianId);
    tapArea = ShopRowParts::rowButton(ScreenButton::TOUCH_MODE_TAP, engine::Size(WIDTH, HEIGHT), EVENT_GUARDIAN, value, 0, 0);
    if (tapArea != nullptr) {
        tapArea->setClippingArea(rect);
        // Order 20 puts the tap area over the sparkles at 10 and the figure.
        addChild(tapArea, 20);
    }
}

}  // namespace tovra
