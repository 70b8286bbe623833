// The dungeon scene's set-up, its header and footer, the black cover and the zoom modes.
#include "screen/dungeon/DungeonScene.h"

#include <cmath>
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DecorationModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/ExplorerState.h"
#include "ui/CommonButton.h"
#include "ui/EdgeLabel.h"
#include "ui/FloorMap.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "ui/TurnLabel.h"
#include "view/Avatar.h"
#include "view/BalconyOutside.h"
#include "view/Room.h"

namespace tovra {

namespace {

DungeonManager* dungeon() { return DungeonManager::getInstance(); }

// A missing tower config counts as a tower with limited turns, so the turn counter stays visible.
bool freeTurnTower() {
    auto config = dungeon()->getTowerConfig();
    return config && config->getIsFreeTurn();
}

// A plain rectangle of the node colour (the bands and strips round the room window).
engine::Sprite* band(float width, float height) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite) {
        sprite->setTextureRect(engine::Rect(0.f, 0.f, width, height));
        sprite->setColor(ColorCode::BLACK);
    }
    return sprite;
}

// Image cache kind of decoration pictures.
constexpr int CACHE_TYPE_DECORATION = 3;

}  // namespace

engine::Scene* DungeonScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    DungeonScene* layer = create(false, true);
    // When the layer could not be made, the scene is returned without it; a null return means that
    // the engine scene itself failed.
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

engine::Scene* DungeonScene::resumeScene() {
    engine::Scene* scene = engine::Scene::create();
    DungeonScene* layer = create(true, false);
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

DungeonScene* DungeonScene::create(bool resume, bool firstEntry) {
    return engine::twoPhaseCreate(new DungeonScene(), [&](DungeonScene* s) { return s->init(resume, firstEntry); });
}

DungeonScene::~DungeonScene() { offeredGuardian.reset(); }

// Floor 3 gives "B3F" in a tower counted downwards and "3F" otherwise; without a config the upward
// form is used. The longest int, with its sign, the letters and the terminator, fits the 32 bytes.
std::string DungeonScene::floorText(int floor) {
    auto config = dungeon()->getTowerConfig();
    char text[32];
    std::snprintf(text, sizeof text, config && config->getIsDown() ? "B%dF" : "%dF", floor);
    return text;
}

engine::Node* DungeonScene::getHeader() const { return getChildByTag(TAG_HEADER); }

engine::Node* DungeonScene::getFooter() const { return getChildByTag(TAG_FOOTER); }

// Null until a minimap has been added to the header, which buildHeader does not do, so callers
// must check the result.
FloorMap* DungeonScene::getFloorMap() const {
    engine::Node* header = getHeader();
    return header ? dynamic_cast<FloorMap*>(header->getChildByTag(TAG_MINIMAP)) : nullptr;
}

// Order matters here: the header and footer come first, the bands are added before the final floor
// recolours them by tag, and the root state starts last, when these children are in place.
bool DungeonScene::init(bool resume, bool firstEntry) {
    if (!SceneBase::init(true)) return false;
    isResumed = resume;
    isFirstEntry = firstEntry;
    isBlackIn = false;
    isGameoverBgmPlaying = false;
    suppressUpdateTurnView = false;

    engine::LayerColor* black = engine::LayerColor::create(engine::Rgba(0, 0, 0, 255));
    if (black) {
        black->setGlobalZOrder(-3.f);
        addChild(black, -100, TAG_BLACK_LAYER);
    }
    buildHeader();
    buildFooter();

    ScreenButton* allyArea = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, 200.f, 120.f), 30, 0);
    if (allyArea) {
        allyArea->setGlobal(true);
        allyArea->setName("dungeon.allies");
        // Touches on the ally area are also passed on to what lies beneath, so the area does not
        // block other touch handling there.
        allyArea->setSwallow(false);
        allyArea->setIsColliderFromParentPos(true);
        allyArea->setColliderSize(engine::Size(200.f, 120.f));
        allyArea->setPosition(engine::Vec2(320.f, 140.f));
        addChild(allyArea, 51, TAG_ALLY_AREA);
    }
    if (Avatar* player = Avatar::create()) {
        if (auto model = UserDataManager::getInstance()->getPlayerModel(-1)) player->setModel(model, true);
        player->setPosition(engine::Vec2(320.f, 96.f));
        // The figure is created hidden; init only prepares it under its tag.
        player->setVisible(false);
        addChild(player, 50, TAG_PLAYER);
    }

    // The bands leave a window for the room: the top one stands on y 920 and reaches to 1560, the
    // bottom one hangs from y 320 down to -320, so y 320 to 920 stays open. At 1200 wide and
    // centred on x 320, both run from x -280 to 920.
    if (engine::Sprite* strip = band(1200.f, 320.f)) {
        strip->setPosition(engine::Vec2(320.f, -160.f));
        addChild(strip, 999, TAG_STRIP);
    }
    if (engine::Sprite* top = band(1200.f, 640.f)) {
        top->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        top->setPosition(engine::Vec2(320.f, 920.f));
        addChild(top, -5, TAG_BAND_TOP);
    }
    if (engine::Sprite* bottom = band(1200.f, 640.f)) {
        bottom->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        bottom->setPosition(engine::Vec2(320.f, 320.f));
        addChild(bottom, -5, TAG_BAND_BOTTOM);
    }

    // Room views built later find the decoration pictures cached.
    for (const auto& decoration : dungeon()->getDecorations()) {
        if (!decoration) continue;
        for (const std::string& name : {decoration->getWallpaper(), decoration->getPicture1(), decoration->getPicture2()}) {
            // No callback is passed because nothing here waits for the picture; the request only
            // warms the cache. Empty names mean there is no picture to fetch.
            if (!name.empty()) ImageCacheManager::getInstance()->getAsync(name, CACHE_TYPE_DECORATION, nullptr, "");
        }
    }

    if (dungeon()->isFinalFloor()) {
        engine::Sprite* background =
            engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/last/floor/background.png"));
        if (background) {
            background->setGlobalZOrder(-3.f);
            background->setPosition(engine::Vec2(320.f, 604.f));
            // The background grows by 0.2 for each row between the player and the start row: 1.0
            // on the start row, 1.4 two rows away. The absolute value makes the direction
            // irrelevant.
            background->setScale(1.f + 0.2f * std::abs(Config::FINAL_FLOOR_START_POS_Y - dungeon()->getPlayerY()));
            addChild(background, -50, TAG_LAST_FLOOR_BG);
        }
        // band makes its rectangles black; on the final floor the lower band and the strip turn
        // white, while the top band keeps its colour.
        if (engine::Node* bottom = getChildByTag(TAG_BAND_BOTTOM)) bottom->setColor(ColorCode::WHITE);
        if (engine::Node* strip = getChildByTag(TAG_STRIP)) strip->setColor(ColorCode::WHITE);
    }

    // Only a resumed scene can find a continue request left open by an earlier run of the process.
    // It is dealt with before the state stack gets its root.
    if (isResumed && dungeon()->isInContinueRequest()) recoverContinueRequest();

    StateManager::getInstance()->init(this, ExplorerState::create(), -1);
    return true;
}

void DungeonScene::buildHeader() {
    engine::Node* header = engine::Node::create();
    // Added to the scene before its children are made, because updateTurn finds the header through
    // its tag and would do nothing without it.
    addChild(header, 90, TAG_HEADER);
    if (EdgeLabel* text = EdgeLabel::create(MasterGameTextModel::get("txt_turns_upper"), 28.f)) {
        text->setPosition(engine::Vec2(320.f, 940.f));
        header->addChild(text, 0, TAG_TURN_TEXT);
    }
    if (TurnLabel* turns = TurnLabel::create()) {
        turns->setPosition(engine::Vec2(320.f, 910.f));
        turns->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->addChild(turns, 0, TAG_TURN_LABEL);
    }
    // Called once both turn nodes are in the header, so that the first number and its colours are
    // set before anything is drawn.
    updateTurn();
    // The turn nodes are hidden rather than left out, so updateTurn can go on writing to them.
    // showTurn changes only their opacity, so it does not bring them back.
    if (freeTurnTower() || dungeon()->isEndingFloor()) {
        for (int tag : {TAG_TURN_TEXT, TAG_TURN_LABEL})
            if (engine::Node* node = header->getChildByTag(tag)) node->setVisible(false);
    }
    if (MoneyPanel* coins = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::LEFT, false, "")) {
        coins->setPosition(engine::Vec2(8.f, 936.f));
        header->addChild(coins, 90, TAG_COIN_PANEL);
        // The scene's own reference keeps the counter alive even while it is not a child of the
        // header.
        coinPanel = coins;
    }
    // The timer panel exists only in the duel tower, and a null timerPanel is how removeTimer and
    // onForeground know there is no clock to handle. It is a child of the scene, not of the
    // header, so hideHeader does not slide it away.
    if (dungeon()->getTowerType() == TOWER_TYPE_DUEL) {
        timerPanel = MoneyPanel::create(MoneyPanel::TIMER, 0, MoneyPanel::LEFT, false, "");
        if (timerPanel) {
            timerPanel->setPosition(engine::Vec2(8.f, 900.f));
            addChild(timerPanel, 100, TAG_DUEL_TIME);
            timer = DuelManager::getInstance()->getTime();
            timerPanel->setSecond(timer);
        }
    }
}

void DungeonScene::buildFooter() {
    engine::Node* footer = engine::Node::create();
    addChild(footer, 98, TAG_FOOTER);
    // Remembered as the floor on display, so updateFloorCount leaves the label alone until the
    // floor really changes.
    shownFloorNum = dungeon()->getFloorNum();
    if (Number* floor = Number::create()) {
        floor->setString(floorText(shownFloorNum));
        floor->setScale(2.f);
        floor->setColor(ColorCode::FLOOR_NUMBER);
        floor->setPosition(engine::Vec2(320.f, 64.f));
        floor->setVisible(!dungeon()->isEndingFloor());
        footer->addChild(floor, 50, TAG_FLOOR_NUMBER);
    }
    if (CommonButton* inventory = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_inventory.png"), 31)) {
        inventory->setGlobal(true);
        inventory->setPosition(engine::Vec2(60.f, 64.f));
        footer->addChild(inventory, 0, TAG_INVENTORY);
    }
    if (Number* count = Number::createWithBorder(true)) {
        count->setScale(0.8f);
        count->setColor(ColorCode::BLACK);
        count->setPosition(engine::Vec2(63.f, 52.f));
        footer->addChild(count, 1, TAG_ITEM_COUNT);
    }
    // Needs the inventory button and the count label in the footer already, since it looks up both
    // by tag.
    updateItemCount();
    if (CommonButton* equipment = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_equipment.png"), 32)) {
        equipment->setGlobal(true);
        equipment->setName("dungeon.equipment");
        equipment->setPosition(engine::Vec2(580.f, 64.f));
        footer->addChild(equipment);
    }
}

// --- counters ---------------------------------------------------------------------------------

void DungeonScene::updateTurn() {
    // Stored before the header is looked up, so getShownTurn is current even when there is no
    // label to write to.
    shownTurn = dungeon()->getTurn();
    engine::Node* header = getHeader();
    if (!header) return;
    if (auto* turns = dynamic_cast<TurnLabel*>(header->getChildByTag(TAG_TURN_LABEL))) turns->setNumber(shownTurn);
    if (auto* text = dynamic_cast<EdgeLabel*>(header->getChildByTag(TAG_TURN_TEXT))) {
        // The comparison is strict: with a warning limit of 10, 11 turns show white on black and
        // 10 turns already show red.
        const bool plenty = shownTurn > Config::WARNING_TURN;
        text->setMainColor(plenty ? ColorCode::WHITE : ColorCode::RED);
        text->setEdgeColor(plenty ? ColorCode::BLACK : engine::Rgb(100, 0, 9));
    }
}

// Fades both turn nodes over half a second and leaves their visible flag alone, so nodes hidden by
// buildHeader stay hidden.
void DungeonScene::showTurn(bool show) {
    engine::Node* header = getHeader();
    if (!header) return;
    for (int tag : {TAG_TURN_LABEL, TAG_TURN_TEXT}) {
        if (engine::Node* node = header->getChildByTag(tag)) node->runAction(engine::act::fadeTo(0.5f, show ? 255 : 0));
    }
}

// Writes the count and marks a full bag in two places, the number's colour and the tint on the
// inventory button. With a size of 20, 19 items read "19/20" in black and the 20th turns the
// number red and tints the button.
void DungeonScene::updateItemCount() {
    engine::Node* footer = getFooter();
    if (!footer) return;
    const int n = static_cast<int>(dungeon()->getItems().size());
    const bool full = n == Config::DUNGEON_ITEM_SIZE;
    if (auto* count = dynamic_cast<Number*>(footer->getChildByTag(TAG_ITEM_COUNT))) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", n, Config::DUNGEON_ITEM_SIZE);
        count->setString(text);
        count->setColor(full ? ColorCode::RED : ColorCode::BLACK);
    }
    if (auto* inventory = dynamic_cast<CommonButton*>(footer->getChildByTag(TAG_INVENTORY))) {
        if (full) {
            inventory->setAdditionalColor(ColorCode::RED, 0.2f, 200);
        } else {
            inventory->hideAdditionalColor(0.05f);
        }
    }
}

// Cheap to call every frame: it returns at once while the floor is unchanged. The ending-floor
// check is therefore repeated only when the number changes.
void DungeonScene::updateFloorCount() {
    const int floor = dungeon()->getFloorNum();
    if (floor == shownFloorNum) return;
    shownFloorNum = floor;
    engine::Node* footer = getFooter();
    if (auto* number = footer ? dynamic_cast<Number*>(footer->getChildByTag(TAG_FLOOR_NUMBER)) : nullptr) {
        number->setString(floorText(floor));
        number->setVisible(!dungeon()->isEndingFloor());
    }
}

// --- header and footer slides ------------------------------------------------------------------

void DungeonScene::hideHeader() {
    // The children keep their places in the header and move with it: the turn text at y 940 ends
    // at 1260. The header is made invisible only after the slide, or the movement would not be
    // seen.
    if (engine::Node* header = getHeader()) {
        header->runAction(engine::act::sequence({Between::to(header, "x:0, y:320", 0.3f, 12), engine::act::hide()}));
    }
}

// Visibility has to come back before the slide, because hideHeader ends by hiding the node.
void DungeonScene::showHeader() {
    if (engine::Node* header = getHeader()) {
        header->runAction(engine::act::sequence({engine::act::show(), Between::to(header, "x:0, y:0", 0.3f, 12)}));
    }
}

// Unlike the header, the footer stays visible and is only moved: a button at y 64 ends at -256,
// below the screen. showFooter therefore needs no show step.
void DungeonScene::hideFooter() {
    if (engine::Node* footer = getFooter()) footer->runAction(Between::to(footer, "x:0, y:-320", 0.3f, 12));
}

void DungeonScene::showFooter() {
    if (engine::Node* footer = getFooter()) footer->runAction(Between::to(footer, "x:0, y:0", 0.3f, 12));
}

// --- black cover --------------------------------------------------------------------------------

void DungeonScene::blackIn() {
    // The flag changes at once, not when the one-second fade ends, and it changes even when there
    // is no cover to fade.
    isBlackIn = true;
    if (engine::Node* cover = getChildByTag(TAG_COVER)) {
        cover->runAction(engine::act::ease(engine::EaseKind::QuartOut, engine::act::fadeTo(1.0f, 255)));
    }
}

// The callback may be empty. Without a cover it runs before this method returns; otherwise it runs
// after the half-second fade, so callers must not count on either timing.
void DungeonScene::blackOut(std::function<void()> callback) {
    isBlackIn = false;
    engine::Node* cover = getChildByTag(TAG_COVER);
    if (!cover) {
        if (callback) callback();
        return;
    }
    cover->runAction(engine::act::sequence({engine::act::ease(engine::EaseKind::QuartIn, engine::act::fadeTo(0.5f, 0)),
                                            engine::act::call([callback] {
                                                if (callback) callback();
                                            })}));
}

// --- zoom modes ---------------------------------------------------------------------------------

void DungeonScene::setZoomMode(bool on, int event, bool withHeader) {
    // Both ways out, a tap on the catcher and the close button, post the same event, whose handler
    // has to call this again with on false. withHeader must be the same in both calls, or a hidden
    // header would stay away.
    if (on) {
        setAllyHideMode();
        hideFooter();
        if (withHeader) hideHeader();
        if (ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                         ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, event, 0)) {
            catcher->setGlobal(true);
            // Local order 0 puts the catcher below the close button at 90.
            addChild(catcher, 0, TAG_ZOOM_CATCHER);
        }
        if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), event)) {
            close->setGlobal(true);
            close->setName("dungeon.zoom.close");
            close->setPosition(engine::Vec2(320.f, 100.f));
            close->setScale(0.f);
            addChild(close, 90, TAG_ZOOM_CLOSE);
            close->runAction(Between::to(close, "scale:1", 0.3f, 11));
        }
        SE::play("se_open", 0.2f);
        return;
    }
    setAllyDungeonMode(true);
    showFooter();
    if (withHeader) showHeader();
    // The catcher goes at once, so it posts no further taps while the close button is still
    // shrinking.
    removeChildByTag(TAG_ZOOM_CATCHER);
    if (engine::Node* close = getChildByTag(TAG_ZOOM_CLOSE)) {
        // The button lives on for the 0.2 seconds of its shrink. Dropping the tag means a second
        // call finds no button to animate again, and a new zoom can add its own under the same tag
        // without the two being confused.
        close->setTag(-1);
        close->runAction(engine::act::sequence({Between::to(close, "scale:0.1", 0.2f, 0), engine::act::removeNode()}));
    }
    SE::play("se_close", 0.2f);
}

// The header stays in place during the board zoom; the mural zoom slides it away as well.
void DungeonScene::setMenuBoardZoomMode(bool on) { setZoomMode(on, Room::EVENT_BOARD, false); }

void DungeonScene::setMuralZoomMode(bool on) { setZoomMode(on, 26, true); }

// The zoom actions are only built here and the caller runs them. Each is bound to the room view
// that is current at the time of the call, so a room must already be placed.
engine::Action* DungeonScene::getZoomInBoardAction() {
    return Between::to(currentRoom, "scale:3, x:-835, y:-300", 0.35f, 12);
}

// The target is the room's resting place, the same values as ROOM_X and ROOM_Y; if those change,
// this text has to follow, or the room would come to rest beside its window.
engine::Action* DungeonScene::getZoomOutAction() { return Between::to(currentRoom, "scale:1, x:-64, y:200", 0.3f, 11); }

engine::Action* DungeonScene::getZoomInMuralAction() {
    return Between::to(currentRoom, "scale:2, x:-450, y:-480", 0.35f, 12);
}

// Can be called repeatedly and in any tower. The pointer does not own the panel, so it is cleared
// after the removal, which also makes onForeground skip the clock from then on.
void DungeonScene::removeTimer() {
    if (!timerPanel) return;
    timerPanel->removeFromParent(true);
    timerPanel = nullptr;
}

// The account check starts in every tower, the clock part runs only while there is a timer panel.
// The duel manager gets its foreground call before its time is read, so any change it makes to the
// clock there reaches both timer and the panel.
void DungeonScene::onForeground() {
    verifyKivoAuthAsync();
    if (!timerPanel) return;
    DuelManager::getInstance()->onForeground();
    timer = DuelManager::getInstance()->getTime();
    timerPanel->setSecond(timer);
}

}  // namespace tovra
