/*
 * Shows the guardians of a summon in a scrolling grid and maps taps back to their ids. init builds
 * the window, hangs the table in the scroll layer, fills it and starts the opening animation. From
 * then on update takes one event per call and either closes the list or opens a sheet. A cell
 * posts just an integer, so openSheet searches the ids for the one it stands for.
 */
#include "screen/guardians/GuardianBoxResultListState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/DrawBoxParts.h"
#include "screen/guardians/GuardianBoxResultCell.h"
#include "screen/guardians/GuardianBoxResultTable.h"
#include "screen/items/EquipmentState.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

GuardianBoxResultListState* GuardianBoxResultListState::create(const std::vector<std::string>& ids) {
    return engine::twoPhaseCreate(new GuardianBoxResultListState(),
                                  [&](GuardianBoxResultListState* s) { return s->init(ids); });
}

bool GuardianBoxResultListState::init(const std::vector<std::string>& guardianIds) {
    if (!State::initView(true)) return false;
    ids = guardianIds;
    engine::Rect clip;
    if (!DrawBoxParts::buildResultWindow(this, "txt_sequential_gacha_guardian_result", window, scrollView, clip)) {
        return false;
    }
    // The clip rectangle is filled in by buildResultWindow, so the table can be created only after
    // it; the cells limit their tap areas to it.
    table = GuardianBoxResultTable::create(clip);
    if (table == nullptr) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    scrollView->getScrollLayer()->addChild(table);
    table->prepare();
    table->setOnTouchCallback([](engine::Node*, std::string) {});
    reloadCells();
    // Done after reloadCells because the scroll height is read from the filled table.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, table->getContentSize().height));
    scrollView->scrollToTop();

    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

// The ids stay the same for the life of the list, so a refill changes the cells' content but not
// their number.
void GuardianBoxResultListState::reloadCells() { table->setData(ids); }

void GuardianBoxResultListState::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    if (e.event == EVENT_CLOSE) {
        DrawBoxParts::closeList(this, closing);
    } else if (e.event == EVENT_GUARDIAN) {
        openSheet(e.value);
    }
}

void GuardianBoxResultListState::openSheet(int value) {
    // The id the tapped value stands for; a saturated value two long ids share opens nothing.
    std::string id;
    int matches = 0;
    for (const std::string& candidate : ids) {
        // A repeated id directly after itself counts once: "5", "5" is one match and opens.
        // "3000000000" and "4000000000" both stand for 2147483647, which makes two matches, and
        // nothing opens.
        if (GuardianBoxResultCell::eventValueOf(candidate) == value && candidate != id) {
            id = candidate;
            ++matches;
        }
    }
    if (matches != 1) return;
    UserDataManager* user = UserDataManager::getInstance();
    const auto info = user->getGuardianInfo(id);
    EquipmentState* sheet = EquipmentState::createGuardian(user->getPlayerGuardianModel(id), false, false,
                                                           info != nullptr ? info->getUniqueId() : "", false);
    if (sheet == nullptr) return;
    // The callback can run after this list is gone; the weak handle then yields null and the
    // refill is skipped.
    engine::Weak<GuardianBoxResultListState> self(this);
    StateManager::getInstance()->pushState(sheet, [self](StateEvent) {
        if (GuardianBoxResultListState* s = self.get()) s->reloadCells();
    });
}

}  // namespace tovra
