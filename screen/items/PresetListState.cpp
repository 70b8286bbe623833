/*
 * Builds the preset list in a full-screen window and carries out what its buttons ask. init nests
 * the parts, the scroll view in the window and the table in the scroll layer, then sizes the
 * scroll range from the rows. From then on update takes a pending event per call and passes it to
 * select, edit or close. busy_ blocks a second switch while one awaits its answer, and closing_
 * lets the screen be popped once.
 */
#include "screen/items/PresetListState.h"

#include <vector>

#include "app/Config.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/PresetListTable.h"
#include "ui/FastScrollView.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

PresetListState* PresetListState::create() {
    return engine::twoPhaseCreate(new PresetListState(), [](PresetListState* s) { return s->init(); });
}

bool PresetListState::init() {
    if (!initView(true)) return false;
    window_ = Window::createFullScreen();
    scrollView_ = vantor::FastScrollView::create();
    if (window_ == nullptr || scrollView_ == nullptr) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTextHeader(MasterGameTextModel::get("txt_equip_preset_title"), Window::LEFT, true);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(engine::Vec2(0.f, float(Window::FOOTER_HEIGHT)));
    scrollView_->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_CONTENTS_HEIGHT)));
    // The scroll view is placed and attached before its scene rectangle is taken, because that
    // rectangle depends on where its parents stand.
    window_->addChild(scrollView_);
    // The rows' clipping area: the list's visible rectangle in scene coordinates.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView_);
    table_ = PresetListTable::create(clip);
    if (table_ == nullptr) return false;
    table_->setScroll(scrollView_);
    table_->prepare();
    scrollView_->getScrollLayer()->addChild(table_);
    std::vector<int> ids;
    for (int id = 1; id <= Config::EQUIPMENT_PRESET_COUNT; ++id) ids.push_back(id);
    table_->setModel(ids);
    // The scroll range is the sum of the row heights: five presets at 190 each give 950.
    float height = 0.f;
    for (int row = 0; row < int(ids.size()); ++row) height += table_->getItemHeight(row);
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, height));
    scrollView_->scrollToTop();
    setWindow(window_);
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    return true;
}

// Refills the rows from the user data, so a set changed in the sheet that edit opened shows its
// new avatar and values.
void PresetListState::onResume() {
    State::onResume();
    table_->reload();
}

void PresetListState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE: close(); break;
    case EVENT_SELECT: select(pending.value); break;
    case EVENT_EDIT: edit(pending.value); break;
    default: break;
    }
}

void PresetListState::select(int presetId) {
    if (presetId < 1 || presetId > Config::EQUIPMENT_PRESET_COUNT || busy_ || closing_) return;
    const auto avatar = UserDataManager::getInstance()->getPlayerModel(presetId);
    if (avatar == nullptr || avatar->isPlayerNaked()) {
        // A set without a weapon, a shield or an armour cannot be worn: warn, send nothing.
        if (MessageDialog* warning = MessageDialog::create(MasterGameTextModel::get("txt_equip_preset_warning"), true,
                                                           GRAVITY_DEFAULT)) {
            StateManager::getInstance()->pushState(warning, nullptr);
        }
        return;
    }
    busy_ = true;
    // The answer may come after this screen has gone. The weak reference does not keep it alive
    // and yields null then, which ends the callback without touching any member.
    engine::Weak<PresetListState> self(this);
    UserDataManager::getInstance()->changeCurrentEquipmentIdAsync(presetId, [self](int status) {
        PresetListState* screen = self.get();
        if (screen == nullptr) return;
        // Cleared before the status is looked at, so that after a failure the player can select
        // again.
        screen->busy_ = false;
        // A failure was shown by the request layer; the list stays with the old current set.
        if (status == 0) screen->close();
    });
}

void PresetListState::edit(int presetId) {
    if (presetId < 1 || presetId > Config::EQUIPMENT_PRESET_COUNT) return;
    UserDataManager* users = UserDataManager::getInstance();
    if (State* sheet = EquipmentState::createHomePresetAt(users->getPlayerModel(presetId), presetId)) {
        StateManager::getInstance()->pushState(sheet, nullptr);
    }
}

// The flag is set before the animation, as the pop waits for its end and a second call would
// otherwise pop the state below too. The close button works while a switch is under way; a success
// answered during the animation then calls this again and returns at the test.
void PresetListState::close() {
    if (closing_) return;
    closing_ = true;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
