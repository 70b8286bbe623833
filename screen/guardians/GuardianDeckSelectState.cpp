/*
 * Builds a window with a scrolling deck table and then works from events: the controls post an
 * event with a value, and update() takes one per frame and closes, changes the current deck, or
 * pushes the edit list or a guardian's sheet. The table is refilled through reload() on opening,
 * on return from a covering screen and after a deck change. Once closing is set, no event is acted
 * on.
 */
#include "screen/guardians/GuardianDeckSelectState.h"

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianDeckListTable.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/EquipmentState.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

GuardianDeckSelectState* GuardianDeckSelectState::create() { return engine::twoPhaseCreate(new GuardianDeckSelectState()); }

bool GuardianDeckSelectState::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    listWindow = Window::createFullScreen();
    if (!listWindow) return false;
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    listWindow->addLine(776);
    listWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(listWindow);
    title = DefaultLabel::create(MasterGameTextModel::get("txt_guardian_attendant"), 28.f);
    if (!title) return false;
    title->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    title->setPosition(engine::Vec2(20.f, 823.f));
    title->setColor(ColorCode::TEXT);
    listWindow->addChild(title, 101);
    scrollView = BookScreenFrame::createScrollView(listWindow);
    table = GuardianDeckListTable::create();
    if (!scrollView || !table) return false;
    // Must come before the first reload, because the table gives this area to its cells as it
    // creates them.
    table->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    BookScreenFrame::attach(table, scrollView);
    setWindow(listWindow);
    reload(true);
    AnimIn(nullptr);
    return true;
}

void GuardianDeckSelectState::onEnter() { State::onEnter(); }

void GuardianDeckSelectState::onExit() { State::onExit(); }

void GuardianDeckSelectState::reload(bool scrollToTop) { BookScreenFrame::redraw(table, scrollView, scrollToTop); }

void GuardianDeckSelectState::onResume() {
    State::onResume();
    // A covering screen may have changed the decks, so the rows are filled again on return.
    reload(true);
}

void GuardianDeckSelectState::update(float dt) {
    State::update(dt);
    // The event is taken off before the closing check, so one posted during the exit animation is
    // dropped rather than kept.
    const StateEvent pending = popEvent();
    if (closing) return;
    switch (pending.event) {
    case EVENT_CLOSE: {
        closing = true;
        // The exit's own pop: covered meanwhile, the list leaves once it is on top again.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    }
    case EVENT_SELECT: {
        GuardianDeckManager* decks = GuardianDeckManager::getInstance();
        const auto deck = decks->getGuardianDeckModel(pending.value);
        // A value with no deck behind it sends no request.
        if (!deck) break;
        // The screen may be closed before the answer arrives, so the callback reloads only if it
        // still exists.
        engine::Weak<GuardianDeckSelectState> self(this);
        decks->requestGuardianDeckChange(deck, [self] {
            if (GuardianDeckSelectState* screen = self.get()) screen->reload(true);
        });
        break;
    }
    case EVENT_EDIT:
        // Deck ids run from 1 to 5; another value opens no edit list.
        if (pending.value < 1 || pending.value > 5) break;
        if (GuardianListState* edit = GuardianListState::createDeckEdit(pending.value)) {
            StateManager::getInstance()->pushState(edit, nullptr);
        }
        break;
    case EVENT_SHEET: openSheet(pending.value); break;
    default: break;  // an empty figure slot posts 999
    }
}

void GuardianDeckSelectState::openSheet(int guardianId) {
    // The id of the deck guardian whose slot posts this value (ids are kept as text).
    std::string id;
    for (const auto& deck : GuardianDeckManager::getInstance()->getGuardianDecks()) {
        // The first match ends the search: once id is filled, this condition also skips the
        // positions of the remaining decks. Null decks are passed over the same way.
        for (int position = 1; deck && position <= 4 && id.empty(); ++position) {
            const std::string held = deck->getGuardianId(position);
            // Events carry an int while the look-ups below take the text id, so a value of 57 is
            // matched to the held text "57" and that text is kept.
            if (!held.empty() && Converter::toInt(held) == guardianId) id = held;
        }
    }
    if (id.empty()) return;
    SE::play("se_click", 0.3f);
    UserDataManager* users = UserDataManager::getInstance();
    const auto figure = users->getPlayerGuardianModel(id);
    const auto record = users->getGuardianInfo(id);
    // The sheet needs both the figure and the record, whose unique id it is given; with either
    // missing nothing opens.
    if (!figure || !record) return;
    // Brings the figure's status up to date before the sheet is built from it.
    figure->updateStatus();
    if (EquipmentState* sheet = EquipmentState::createGuardian(figure, true, true, record->getUniqueId(), false)) {
        StateManager::getInstance()->pushState(sheet, nullptr);
    }
}

}  // namespace tovra
