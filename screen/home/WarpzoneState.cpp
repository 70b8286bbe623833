/*
 * Shows a map of tower icons above lists of other players' towers and carries the player to the
 * chosen one. init asks ScenarioManager which kinds are open, then builds the map, its icons, two
 * row tables and the three tabs that share them. Taps come back as events; update pops one per
 * call and passes it to a dialog, to close or to an eventMove method. All of those but the shop's
 * run the warp animation through runWarpAction and replace the scene at its end. Every way out
 * sets leaving_, after which update drops events and row taps are ignored.
 */
#include "screen/home/WarpzoneState.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/EventTowerTicketStruct.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/EventTowerListState.h"
#include "screen/home/HomeScene.h"
#include "screen/social/AvatarUnbookmarkDialog.h"
#include "screen/social/PlayerListModelStruct.h"
#include "screen/social/PlayerListTable.h"
#include "screen/social/TowerCodeInputDialog.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "view/TwinkleEffect.h"
#include "view/Warpzone.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr Easing QUAD_OUT = 12;
constexpr float FADE_SECONDS = 1.0f;

// One row per icon besides the player's own tower: init and createTowerIcon both read this table,
// so an icon's label, event, place and "new" key are kept together. newKey points at the shared
// key string and does not own it.
struct IconSpec {
    TowerType kind;
    const char* label;
    int event;
    engine::Vec2 position;
    const std::string* newKey;
};

// The kinds after the own tower, in the order they are created.
const std::vector<IconSpec>& otherIcons() {
    // Built once, on the first call. init keeps its enabled and isNew vectors by the same index,
    // so entry i of each belongs to specs[i].
    static const std::vector<IconSpec> specs = {
        {TOWER_TYPE_CENTRAL, "txt_tower_central", WarpzoneState::EVENT_CENTRAL, {306.f, 170.f},
         &UserDefaultKeys::IS_SHOW_CENTRAL_TOWER_ICON},
        {TOWER_TYPE_DUEL, "txt_tower_duel", WarpzoneState::EVENT_DUEL, {96.f, 190.f},
         &UserDefaultKeys::IS_SHOW_DUEL_TOWER_ICON},
        {TOWER_TYPE_UNDERGROUND, "txt_tower_underground", WarpzoneState::EVENT_UNDERGROUND, {508.f, 40.f},
         &UserDefaultKeys::IS_SHOW_UNDERGROUND_TOWER_ICON},
        {TOWER_TYPE_EVENT, "txt_warpzone_event_button", WarpzoneState::EVENT_EVENT_LIST, {520.f, 190.f},
         &UserDefaultKeys::IS_SHOW_EVENT_TOWER_ICON},
    };
    return specs;
}

// The decimal text read as a 64-bit number (leading blanks and sign allowed, saturating past
// the range); 0 when it has no digits.
std::int64_t readId(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll leaves end at the start when it found no number: "abc" gives 0 here, while "12ab"
    // gives 12.
    if (end == text.c_str()) return 0;
    return value;
}

void replaceScene(engine::Scene* scene) {
    // A null scene changes nothing, so a scene that could not be created leaves the current one
    // running.
    if (scene) engine::Director::instance()->replaceScene(engine::FadeTransition::create(FADE_SECONDS, scene));
}

}  // namespace

// The file name carries the enum's number, so a kind with value 2 reads warpzone_icon_2.png.
// Renumbering TowerType would therefore swap or lose pictures. Event towers use the ticket picture
// instead.
std::string WarpzoneState::iconPicture(TowerType kind) {
    if (kind == TOWER_TYPE_EVENT) return "image/ui/icon_dungeon_ticket.png";
    return "image/home/warpzone/warpzone_icon_" + std::to_string(int(kind)) + ".png";
}

WarpzoneState* WarpzoneState::create() { return engine::twoPhaseCreate(new WarpzoneState()); }

// Spreads players over an arc by the last two digits of their id, so the same player gets the same
// spot at each opening. For a non-negative id the result lies between 220 and 319 degrees:
// "1234567" gives 67 + 220 = 287 degrees, about 5.01 radians.
float WarpzoneState::ownTowerAngle(const std::string& uid) {
    const std::int64_t id = readId(uid);
    const double degrees = double(id % 100 + 220);
    return float(degrees * 3.14 / 180.0);
}

// A point on a flat ellipse, 80 wide and 40 high in radius, around the window's middle. Over the
// arc of non-negative ids the sine is negative, so y stays between 28 and about 42: 287 degrees
// gives roughly 23 to the right of the middle and y near 30.
engine::Vec2 WarpzoneState::ownTowerPosition(const std::string& uid) {
    const float angle = ownTowerAngle(uid);
    return engine::Vec2(float(Window::DEFAULT_WINDOW_WIDTH / 2) + 80.f * std::cos(angle), 68.f + 40.f * std::sin(angle));
}

// Builds one row per player, in the given order. A null player still gets a row, with only its
// defaults filled in, so the result has the same length as the input.
std::vector<std::shared_ptr<PlayerListModelStruct>> WarpzoneState::getPlayerListModels(
    const std::vector<std::shared_ptr<PlayerModel>>& players) {
    std::vector<std::shared_ptr<PlayerListModelStruct>> rows;
    rows.reserve(players.size());
    // The visit records of all rows in one read.
    std::vector<std::string> ids;
    ids.reserve(players.size());
    for (const auto& player : players) {
        if (player) ids.push_back(player->getId());
    }
    const auto visits = UserDataManager::getInstance()->getUserTowerVisitsModels(TOWER_TYPE_PLAYER, ids);
    size_t next = 0;
    for (const auto& player : players) {
        auto row = std::make_shared<PlayerListModelStruct>();
        row->player = player;
        if (player) {
            row->maxHeight = player->getMaxHeight();
            // next advances only for non-null players, just as ids was filled, which keeps the two
            // in step: for A, null, B the ids are A, B, and B reads visits[1]. This needs one
            // visit entry per id in the same order; an entry may be null, and then the row keeps
            // its default floor.
            if (const auto& visit = visits[next++]) row->maxClearedFloor = visit->getMaxClearedFloor();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Prefers the scene remembered by init and otherwise looks at the scene now running. The result is
// null when that is not a HomeScene, so each caller tests it.
HomeScene* WarpzoneState::homeScene() const {
    if (HomeScene* kept = home_.get()) return kept;
    return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
}

bool WarpzoneState::init() {
    if (!State::initView(true)) return false;
    SE::play("se_open", 0.2f);
    mapTabShowing_ = true;
    home_ = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
    ScenarioManager* scenario = ScenarioManager::getInstance();
    centralVisible_ = scenario->checkVisibleWarpzoneCentral();
    undergroundVisible_ = scenario->checkVisibleWarpzoneUnderground();
    otherVisible_ = scenario->checkVisibleWarpzoneOther();
    eventVisible_ = scenario->checkVisibleEventTower();
    duelVisible_ = scenario->checkVisibleWarpzoneDuelTower();

    window_ = Window::createFullScreen();
    if (!window_) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->addLine(526);

    const std::string mapPath = AssetPathLookup::getAssetPath("image/home/warpzone/warpzone_map.png");
    // The same picture is loaded twice, once as the stencil and once as the drawn map. The icons
    // hang on the drawn one, inside the clip node, so they too show only within the map's shape.
    engine::Sprite* stencil = engine::Sprite::create(mapPath);
    mapPicture_ = engine::Sprite::create(mapPath);
    mapLayer_ = stencil ? engine::ClipNode::create(stencil) : nullptr;
    if (!mapLayer_ || !mapPicture_) return false;
    mapLayer_->setAlphaThreshold(0.f);
    mapLayer_->setInverted(false);
    mapLayer_->setPosition(engine::Vec2(MAP_X, MAP_Y));
    mapLayer_->addChild(mapPicture_);
    window_->addChild(mapLayer_);

    UserDataManager* user = UserDataManager::getInstance();
    // The own tower is the one icon that is always enabled and never marked new. Its order of 10
    // draws it over the other icons, which are added with the default order.
    if (CommonButton* own = createTowerIcon(TOWER_TYPE_PLAYER, true, false)) {
        own->setPosition(ownTowerPosition(user->getUid()));
        mapPicture_->addChild(own, 10);
    }
    // One listing of the event towers serves the icon and the "new" mark.
    std::vector<std::shared_ptr<EventTowerTicketStruct>> events;
    // When event towers are not visible the listing stays empty, which disables the event icon and
    // also rules out the "new" mark further down.
    if (eventVisible_) events = user->getAvailableEvents();
    const bool eventsAvailable = !events.empty();
    const std::vector<IconSpec>& specs = otherIcons();
    std::vector<bool> enabled(specs.size(), false);
    std::vector<bool> isNew(specs.size(), false);
    {
        // An enabled kind's "new" key is cleared as the map shows it: the keys of one opening go
        // to the settings file in one write (the batch holds only these gets and sets).
        UserDefaultManager* settings = UserDefaultManager::getInstance();
        UserDefaultManager::Batch newKeys;
        for (size_t i = 0; i < specs.size(); ++i) {
            switch (specs[i].kind) {
                case TOWER_TYPE_CENTRAL: enabled[i] = centralVisible_; break;
                case TOWER_TYPE_DUEL: enabled[i] = duelVisible_; break;
                case TOWER_TYPE_UNDERGROUND: enabled[i] = undergroundVisible_; break;
                case TOWER_TYPE_EVENT: enabled[i] = eventsAvailable; break;
                default: break;
            }
            // A key that was never stored reads as true, so a kind twinkles the first time the map
            // opens with it enabled and not at later openings. A disabled kind leaves its key
            // alone and keeps its first twinkle for the day it opens.
            if (enabled[i] && settings->getBoolForKey(*specs[i].newKey, true)) {
                settings->setBoolForKey(*specs[i].newKey, false);
                isNew[i] = true;
            }
        }
    }
    for (size_t i = 0; i < specs.size(); ++i) {
        // Disabled kinds are created too and appear dimmed; only a failed creation leaves a gap on
        // the map.
        if (CommonButton* icon = createTowerIcon(specs[i].kind, enabled[i], isNew[i])) {
            icon->setPosition(specs[i].position);
            mapPicture_->addChild(icon);
        }
    }

    towerCodeButton_ = MessageButton::create(MasterGameTextModel::get("txt_tower_code_input"), EVENT_TOWER_CODE, 0,
                                             engine::Size(200.f, 55.f), false);
    if (!towerCodeButton_) return false;
    towerCodeButton_->setFontSize(24);
    towerCodeButton_->setName("warp.code");
    towerCodeButton_->setPosition(engine::Vec2(120.f, 50.f));
    towerCodeButton_->setEnabled(scenario->checkUnlockTowerCode());
    window_->addChild(towerCodeButton_, 10);

    eventButton_ = MessageButton::create(MasterGameTextModel::get("txt_warpzone_event_button"), EVENT_EVENT_LIST, 0,
                                         engine::Size(200.f, 55.f), false);
    if (!eventButton_) return false;
    eventButton_->setFontSize(24);
    eventButton_->setPosition(engine::Vec2(490.f, 50.f));
    eventButton_->setVisible(eventVisible_);
    window_->addChild(eventButton_, 10);

    if (std::any_of(events.begin(), events.end(), [](const auto& entry) { return entry->isNew; })) {
        if (engine::Sprite* mark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_update.png"))) {
            mark->setPosition(engine::Vec2(float(Window::DEFAULT_WINDOW_WIDTH) - 30.f, 60.f));
            mark->setAnchorPoint(engine::Vec2(0.348f, 0.289f));
            window_->addChild(mark, 100);
            // The easing wraps the whole sequence, so it bends the timing of the pause and both
            // turns together, not of each turn alone. The last turn ends at 0 degrees, which lets
            // the loop restart without a jump.
            mark->runAction(act::repeatForever(act::ease(
                engine::EaseKind::ElasticOut,
                act::sequence({act::delay(1.0f), act::rotateTo(0.5f, -20.f), act::rotateTo(0.5f, 0.f)}))));
            newMark_ = mark;
        }
    }

    scrollView_ = vantor::FastScrollView::create();
    if (!scrollView_) return false;
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(engine::Vec2(0.f, 96.f));
    // From 96 up by 430 the view ends at 526, the height of the line drawn under the tabs.
    scrollView_->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), 430.f));
    window_->addChild(scrollView_);

    // The marks have to exist before the first lists are filled, because the fills below look them
    // up by tag to show or hide them.
    addEmptyMarks();

    engine::Weak<WarpzoneState> self(this);
    // Both tables lie in the same scroll layer, so one visible rectangle serves the two.
    const engine::Rect visible = ScrollViewClip::sceneRect(scrollView_);
    historyList_ = PlayerListTable::create(visible);
    if (!historyList_) return false;
    // The map tab is shown first, so the history table starts off to the side. onTabSelected later
    // swaps the two by their x alone and keeps both alive.
    historyList_->setPosition(engine::Vec2(HIDDEN_LIST_X, 0.f));
    historyList_->setScroll(scrollView_);
    historyList_->setOnTouchCallback([self](engine::Node*, std::shared_ptr<PlayerModel> player) {
        if (WarpzoneState* s = self.get()) s->onRowTouched(player);
    });
    scrollView_->getScrollLayer()->addChild(historyList_);
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, historyList_->getContentSize().height));
    scrollView_->scrollToTop();
    if (otherVisible_) reloadTowerHistory();

    mapList_ = PlayerMapListTable::create(visible);
    if (!mapList_) return false;
    mapList_->setScroll(scrollView_);
    if (otherVisible_) {
        const auto rows = getPlayerListModels(user->getMapPlayers());
        mapList_->setModel(rows, false);
        setNoMapsVisible(rows.empty());
    }
    mapList_->setPosition(engine::Vec2(0.f, 0.f));
    mapList_->setOnTouchCallback([self](engine::Node*, std::shared_ptr<PlayerListModelStruct> row) {
        if (WarpzoneState* s = self.get(); s && row) s->onRowTouched(row->player);
    });
    scrollView_->getScrollLayer()->addChild(mapList_);
    // Filling the history above may have set the scroll range to that table's height. The map list
    // is the one in front, so its height has to be applied last.
    fitScrollToMapList();
    scrollView_->scrollToTop();

    tabs_ = TabBar::create(584, 50);
    if (!tabs_) return false;
    auto tabLabel = [](const char* key) { return DefaultLabel::create(MasterGameTextModel::get(key), 26.f); };
    // Two tabs of 194 leave 584 - 388 = 196 for the right one. The order added gives the indices
    // 0, 1 and 2 that onTabSelected switches on.
    tabs_->addTab(tabLabel("txt_other_tower"), 194);
    tabs_->addTab(tabLabel("txt_tower_history"), 194);
    tabs_->addRightTab(tabLabel("txt_bookmark"));
    tabs_->setPosition(engine::Vec2(float(Window::DEFAULT_WINDOW_WIDTH) / 2.f, 574.f));
    tabs_->setOnSelectCallback([self](int index) {
        if (WarpzoneState* s = self.get()) s->onTabSelected(index);
    });
    tabs_->setSelectedIndex(0);
    setNoBookMarkVisible(false);
    // reloadTowerHistory shows this mark when the history is empty, although the map tab is in
    // front at this point, so it is hidden again.
    setNoTowerHistoryVisible(false);
    window_->addChild(tabs_);

    addChild(window_);
    setWindow(window_);
    AnimIn([self] {
        WarpzoneState* s = self.get();
        if (!s) return;
        // The window has its final size now: the map's area in world coordinates holds.
        s->applyIconClipping();
        // Opening straight into the event list goes through the same event as a tap, and only
        // after the entrance has ended, so update handles it in the usual way.
        if (s->jumpToEvent_) s->setEvent(EVENT_EVENT_LIST, 0);
    });
    return true;
}

// Creates one icon and records it in icons_, but does not attach it: the caller sets the position
// and adds it to the map. Returns null, with nothing recorded, when the button cannot be made.
CommonButton* WarpzoneState::createTowerIcon(TowerType kind, bool enabled, bool isNew) {
    std::string label;
    int event = EVENT_MY_TOWER;
    if (kind == TOWER_TYPE_PLAYER) {
        label = MasterGameTextModel::get("txt_tower");
        const std::string myself = MasterGameTextModel::get("txt_myself");
        // The text has a slot for the owner: "#1#" is three characters long and is replaced by the
        // word for the player. A text without the slot is used as it is.
        if (const size_t at = label.find("#1#"); at != std::string::npos) label.replace(at, 3, myself);
    } else {
        for (const IconSpec& spec : otherIcons()) {
            if (spec.kind != kind) continue;
            label = MasterGameTextModel::get(spec.label);
            event = spec.event;
        }
    }
    // A kind that is not open hides its name but keeps its picture and place. The button is also
    // dimmed and disabled below, so its event cannot come from a tap.
    if (!enabled) label = "???";

    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath(iconPicture(kind)), event, 0);
    if (!button) return nullptr;
    button->setName("warp." + std::to_string(event));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    if (kind == TOWER_TYPE_EVENT) button->setScaleAnim(false);
    if (EdgeLabel* text = EdgeLabel::create(label, 26.f)) {
        text->setPosition(engine::Vec2(0.f, kind == TOWER_TYPE_CENTRAL ? 10.f : -10.f));
        button->addChild(text);
    }
    if (isNew) {
        if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
            const engine::Size texture = button->getMainTextureSize();
            // The twinkle covers the picture as drawn, texture size times scale: a 100 by 80
            // texture at scale 0.5 gives an area of 50 by 40.
            twinkle->reset(int(texture.width * button->getScaleX()), int(texture.height * button->getScaleY()), 2, 0.8f,
                           0.6f);
            twinkle->setPosition(engine::Vec2(0.f, texture.height / 2.f));
            button->addChild(twinkle);
            twinkle->play();
        }
    }
    if (!enabled) {
        button->setOpacity(120);
        button->setEnabled(false);
    }
    // Recorded for getTowerIcon and applyIconClipping. The pointers do not own the buttons; they
    // hold as long as the map picture keeps its children.
    icons_.emplace_back(kind, button);
    return button;
}

// Finds the icon by kind in a short list. Null means that icon was not created.
CommonButton* WarpzoneState::getTowerIcon(TowerType kind) const {
    for (const auto& [k, button] : icons_) {
        if (k == kind) return button;
    }
    return nullptr;
}

void WarpzoneState::applyIconClipping() {
    // Only the visible map picture takes taps: its rectangle in world coordinates, read once the
    // window hangs in the scene and again when its entrance has ended.
    if (!mapPicture_) return;
    const engine::Size size = mapPicture_->getContentSize();
    const engine::Vec2 low = mapPicture_->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 high = mapPicture_->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // Two opposite corners define the area. Taking the smaller coordinate and the absolute
    // difference keeps the size positive whichever corner ends up lower: corners (40, 600) and
    // (600, 900) give origin (40, 600) and size 560 by 300.
    const engine::Rect area(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y));
    // The buttons get a fixed rectangle that does not follow the window, which is why it has to be
    // set again after the window has moved.
    for (const auto& entry : icons_) entry.second->setClippingArea(area);
}

void WarpzoneState::addEmptyMarks() {
    // Each mark starts hidden and is reached later only through its tag. If one cannot be created
    // it is simply absent, and the setNo methods skip it.
    auto label = [this](const char* key, int tag, float y, bool tall) {
        DefaultLabel* text = DefaultLabel::create(MasterGameTextModel::get(key), 28.f);
        if (!text) return;
        // Only the history text gets a fixed box, 568 by 250, in which it is centred across and
        // starts at the top; the others give just a width.
        text->setDimensions(568.f, tall ? 250.f : 0.f);
        if (tall) {
            text->setHorizontalAlignment(engine::TextHAlignment::Center);
            text->setVerticalAlignment(engine::TextVAlignment::Top);
        }
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->setPosition(engine::Vec2(0.f, y));
        text->setColor(ColorCode::DISABLE);
        text->setVisible(false);
        window_->addChild(text, 1);
        text->setTag(tag);
    };
    auto picture = [this](const char* path, int tag, float scale) {
        engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
        if (!sprite) return;
        sprite->setScale(scale);
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(engine::Vec2(0.f, -100.f));
        sprite->setColor(ColorCode::GRAY_TEXT);
        sprite->setVisible(false);
        window_->addChild(sprite, 2);
        sprite->setTag(tag);
    };
    label("txt_no_other_maps", TAG_NO_MAPS_LABEL, -200.f, false);
    picture("image/ui/icon_map.png", TAG_NO_MAPS_PICTURE, 0.85f);
    label("txt_no_other_bookmarks", TAG_NO_BOOKMARKS_LABEL, -200.f, false);
    picture("image/ui/btn_heart0.png", TAG_NO_BOOKMARKS_PICTURE, 1.f);
    label("txt_no_tower_history", TAG_NO_HISTORY_LABEL, -220.f, true);
}

// Label and picture of a mark belong together, so both tags are switched at once. A missing window
// or child is passed over, which lets this run even when a mark was not built.
void WarpzoneState::setNoMapsVisible(bool visible) {
    for (int tag : {TAG_NO_MAPS_LABEL, TAG_NO_MAPS_PICTURE}) {
        if (engine::Node* n = window_ ? window_->getChildByTag(tag) : nullptr) n->setVisible(visible);
    }
}

void WarpzoneState::setNoBookMarkVisible(bool visible) {
    for (int tag : {TAG_NO_BOOKMARKS_LABEL, TAG_NO_BOOKMARKS_PICTURE}) {
        if (engine::Node* n = window_ ? window_->getChildByTag(tag) : nullptr) n->setVisible(visible);
    }
}

void WarpzoneState::setNoTowerHistoryVisible(bool visible) {
    if (engine::Node* n = window_ ? window_->getChildByTag(TAG_NO_HISTORY_LABEL) : nullptr) n->setVisible(visible);
}

// Takes the height from the map list as it is now, so it belongs after each setModel on that list.
// The history table sets its own range in reloadTowerHistory.
void WarpzoneState::fitScrollToMapList() {
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, mapList_->getContentSize().height));
}

// Replaces the rows and the empty mark only. The scroll range and position are left to the caller,
// which follows with fitScrollToMapList.
void WarpzoneState::reloadMapPlayers() {
    const auto rows = getPlayerListModels(UserDataManager::getInstance()->getMapPlayers());
    mapList_->setModel(rows, false);
    setNoMapsVisible(rows.empty());
}

void WarpzoneState::reloadTowerHistory() {
    std::vector<std::shared_ptr<PlayerModel>> players;
    for (const auto& entry : UserDataManager::getInstance()->getUserTowerHistory()) {
        // Null history entries are left out, so the empty mark below depends on the usable
        // entries, not on the raw count.
        if (entry) players.push_back(entry->getPlayer());
    }
    setNoTowerHistoryVisible(players.empty());
    historyList_->setModel(players);
    historyList_->prepare();
    // Rows first, then the range, then the jump to the top: the range comes from the height of the
    // refilled table, and the top depends on the range.
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, historyList_->getContentSize().height));
    scrollView_->scrollToTop();
}

// Tab 0 shows the map players, 1 the history and 2 the bookmarks. Tabs 0 and 2 share mapList_, so
// each refills it on selection, and mapTabShowing_ tells which content it holds. Each case also
// hides the empty marks of the other tabs, since all marks lie in the same window.
void WarpzoneState::onTabSelected(int index) {
    switch (index) {
        case 0:
            mapList_->setPositionX(0.f);
            historyList_->setPositionX(HIDDEN_LIST_X);
            mapTabShowing_ = true;
            setNoBookMarkVisible(false);
            setNoTowerHistoryVisible(false);
            if (otherVisible_) reloadMapPlayers();
            fitScrollToMapList();
            break;
        case 1:
            mapList_->setPositionX(HIDDEN_LIST_X);
            historyList_->setPositionX(0.f);
            mapTabShowing_ = false;
            setNoMapsVisible(false);
            setNoBookMarkVisible(false);
            setNoTowerHistoryVisible(false);
            // Unlike the other two tabs, the history is filled here without asking otherVisible_,
            // and it sets its own empty mark and scroll range.
            reloadTowerHistory();
            break;
        case 2: {
            mapList_->setPositionX(0.f);
            historyList_->setPositionX(HIDDEN_LIST_X);
            mapTabShowing_ = false;
            setNoMapsVisible(false);
            setNoTowerHistoryVisible(false);
            // While other towers are not open the bookmarks are not read, and the empty mark stays
            // hidden because nothing was looked up.
            if (otherVisible_) {
                const auto rows = getPlayerListModels(UserDataManager::getInstance()->getBookmarkPlayers());
                mapList_->setModel(rows, true);
                mapList_->prepare();
                setNoBookMarkVisible(rows.empty());
            } else {
                setNoBookMarkVisible(false);
            }
            fitScrollToMapList();
            break;
        }
        default:
            // An unknown index leaves the scroll view and both tables as they were.
            return;
    }
    scrollView_->setVisible(true);
    scrollView_->setPositionX(0.f);
    scrollView_->scrollToTop();
}

// A row tap does not start the warp itself. It locks the screens, remembers the id and posts an
// event, so row taps take the same path through update as the icons.
void WarpzoneState::onRowTouched(const std::shared_ptr<PlayerModel>& player) {
    if (!player || leaving_) return;
    if (HomeScene* home = homeScene()) home->lockScreen(true);
    // This lock and the home scene's stop further taps until the move begins. onExit releases the
    // locks counted on this screen.
    lockScreen(true);
    SE::play("se_click", 0.3f);
    // The full text is kept because the event carries only an int. With a 32-bit int, id
    // 4294967301 is narrowed to 5, which would name another player.
    touchedRowId_ = player->getId();
    const std::int64_t id = readId(touchedRowId_);
    if (State* current = StateManager::getInstance()->getCurrent()) current->setEvent(EVENT_OTHERS_TOWER, int(id));
}

void WarpzoneState::update(float dt) {
    State::update(dt);
    // The event is popped before leaving_ is tested, so events that arrive on the way out are used
    // up instead of waiting.
    const StateEvent e = popEvent();
    if (leaving_) return;
    engine::Weak<WarpzoneState> self(this);
    switch (e.event) {
        case EVENT_CLOSE:
            close();
            break;
        case EVENT_CENTRAL:
            eventMoveCentralTower();
            break;
        case EVENT_MY_TOWER:
            eventMoveMyTower();
            break;
        case EVENT_BONUS_TOWER:
            eventMoveBonusTower(e.value);
            break;
        case EVENT_EVENT_TOWER:
            eventMoveEventTower(e.value);
            break;
        case EVENT_UNDERGROUND:
            eventMoveUnderground();
            break;
        case EVENT_OTHERS_TOWER: {
            // The touched row's own id text, unless the event came from elsewhere.
            std::string id = std::to_string(e.value);
            // The kept text is narrowed in the same way before the comparison: "4294967301"
            // matches an event value of 5, and the full id is used. Clearing it afterwards keeps
            // an old tap from matching a later event.
            if (!touchedRowId_.empty() && int(readId(touchedRowId_)) == e.value) id = touchedRowId_;
            touchedRowId_.clear();
            eventMoveOthersTower(id);
            break;
        }
        case EVENT_REMOVE_BOOKMARK: {
            const std::string userId = std::to_string(e.value);
            if (AvatarUnbookmarkDialog* dialog = AvatarUnbookmarkDialog::create(userId)) {
                StateManager::getInstance()->pushState(dialog, [self, userId](StateEvent closed) {
                    // The dialog may close for other reasons, and the map may be gone by then. The
                    // bookmark is removed only when the map still exists and the dialog closed
                    // with its remove event.
                    WarpzoneState* s = self.get();
                    if (s && closed.event == AvatarUnbookmarkDialog::EVENT_REMOVE) s->removeFromBookmarkList(userId);
                });
            }
            break;
        }
        case EVENT_TOWER_CODE:
            if (TowerCodeInputDialog* dialog = TowerCodeInputDialog::create(TowerCodeInputDialog::INPUT_TYPE_REGISTER)) {
                StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
                    WarpzoneState* s = self.get();
                    // Whatever event the dialog closes with, the list is refreshed, but only on
                    // the map tab: on the bookmark tab the same table holds bookmarks, which this
                    // reload would overwrite.
                    if (!s || !s->mapTabShowing_) return;
                    s->reloadMapPlayers();
                    s->fitScrollToMapList();
                    s->scrollView_->scrollToTop();
                });
            }
            break;
        case EVENT_SHOP:
            eventMoveShop();
            break;
        case EVENT_EVENT_LIST:
            // Opening the list counts as having seen the new events, so the mark goes now. It may
            // not exist, when no event was new.
            if (engine::Sprite* mark = newMark_.get()) mark->setVisible(false);
            if (EventTowerListState* list = EventTowerListState::create()) {
                StateManager::getInstance()->pushState(list, nullptr);
            }
            break;
        case EVENT_DUEL:
            eventMoveDuelTower();
            break;
        default:
            break;
    }
}

// Leaves by one of two routes, so the map is removed once: with a home scene the zoom's callback
// closes this state, without one the end of the out-animation pops it.
void WarpzoneState::close() {
    HomeScene* home = homeScene();
    leaving_ = true;
    SE::play("se_close", 0.2f);
    engine::Weak<WarpzoneState> self(this);
    if (home) {
        home->zoomOutRunIn(
            // The map's own close: covered meanwhile, it leaves once it is on top again.
            [self] { StateManager::getInstance()->closeState(self.get()); },
            false);
    }
    // The captured home pointer is only compared with null here and never followed, so it does no
    // harm if the scene is gone when the animation ends.
    AnimOut([home] {
        if (!home) StateManager::getInstance()->popState();
    });
}

void WarpzoneState::removeFromBookmarkList(const std::string& userId) {
    engine::Weak<WarpzoneState> self(this);
    UserDataManager::getInstance()->removeBookmarkUserAsync(userId, [self](int status) {
        WarpzoneState* s = self.get();
        // On failure the list stays as it was, so the row remains and the removal can be tried
        // again.
        if (!s || status != 0) return;
        const auto rows = getPlayerListModels(UserDataManager::getInstance()->getBookmarkPlayers());
        // The scroll position stays where the player left it.
        const engine::Vec2 offset = s->scrollView_->getScrollLayer()->getPosition();
        s->mapList_->setModel(rows, true);
        s->fitScrollToMapList();
        // Restored after the new rows and the new range are set, so that neither step decides
        // where the list ends up.
        s->scrollView_->getScrollLayer()->setPosition(offset);
        s->setNoBookMarkVisible(rows.empty());
    });
}

// The shared way out for tower moves: it locks the home scene, closes the window, plays the gate
// and camera, then calls destination, which replaces the scene. destination runs after both
// objects may have changed, so callers capture plain values in it and not this state.
void WarpzoneState::runWarpAction(std::function<void()> destination) {
    leaving_ = true;
    HomeScene* home = homeScene();
    if (home) home->lockScreen(true);
    // The guide back to the home tower has served its purpose once any warp begins, so it is taken
    // down before the animation.
    if (home && home->getIsShowingBackToHome()) home->removeBackToHomeGuide();
    engine::Weak<WarpzoneState> self(this);
    engine::Weak<HomeScene> weakHome(home);
    AnimOut([self, weakHome, destination = std::move(destination)] {
        WarpzoneState* s = self.get();
        HomeScene* h = weakHome.get();
        if (!s) return;
        if (h) h->showUI(false);
        engine::Node* dimmer = s->getBackground();
        Warpzone* gate = h ? h->getWarpzone() : nullptr;
        // Without a home scene or a gate, a delay of 0 stands in, so the sequence keeps its shape
        // and destination is still reached.
        engine::Action* gateStart = gate ? act::onTarget(gate, gate->getStartAction()) : act::delay(0.f);
        engine::Action* camera = h ? h->getWarpStartAction() : act::delay(0.f);
        // The window and dimmer fade first. Then three things run side by side: the gate at once,
        // the camera after 0.3 s, and the dimmer, which waits 0.8 s and is opaque again at 1.0 s.
        // The call comes after the longest of them, so the scene is not replaced mid-animation.
        s->runAction(act::sequence(
            {act::parallel({AnimationFactory::windowOut(s->window_), AnimationFactory::fadeOut(dimmer)}),
             act::parallel({gateStart, act::sequence({act::delay(0.8f), Between::to(dimmer, "alpha:1", 0.2f, QUAD_OUT)}),
                            act::sequence({act::delay(0.3f), camera})}),
             act::call(destination)}));
    });
}

void WarpzoneState::eventMoveMyTower() {
    runWarpAction([] { replaceScene(HomeScene::createScene(HomeScene::MOVE_TYPE_WARP)); });
}

void WarpzoneState::eventMoveCentralTower() {
    runWarpAction([] { replaceScene(HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_WARP)); });
}

void WarpzoneState::eventMoveDuelTower() {
    runWarpAction(
        [] { replaceScene(HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_WARP, HomeScene::MOVE_EVENT_NONE)); });
}

void WarpzoneState::eventMoveUnderground() {
    runWarpAction([] { replaceScene(HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_WARP)); });
}

void WarpzoneState::eventMoveEventTower(int eventId) {
    runWarpAction([eventId] {
        replaceScene(HomeScene::createEventTowerScene(eventId, HomeScene::MOVE_TYPE_WARP, HomeScene::MOVE_EVENT_NONE));
    });
}

void WarpzoneState::eventMoveBonusTower(int towerType) {
    // The event's number is cast as it stands, so whoever posts EVENT_BONUS_TOWER has to pass a
    // valid TowerType value.
    runWarpAction([towerType] {
        replaceScene(HomeScene::createBonusTowerScene(TowerType(towerType), HomeScene::MOVE_TYPE_WARP,
                                                      HomeScene::MOVE_EVENT_NONE));
    });
}

void WarpzoneState::eventMoveOthersTower(const std::string& userId) {
    // The id is captured by value, because the caller's string is gone long before the animation
    // ends. The tower's data is requested only at that point, so the old scene stays up until the
    // answer arrives.
    runWarpAction([userId] {
        UserDataManager::getInstance()->getNormalTowerInfoAsync(
            userId, [userId](int status, std::shared_ptr<TowerOwnerModel> owner,
                             std::vector<std::shared_ptr<DecorationModel>> decorations) {
                // Without an owner the player lands on the own tower.
                if (status == 0 && owner) {
                    replaceScene(HomeScene::createOtherTowerScene(userId, HomeScene::MOVE_TYPE_WARP, std::move(owner),
                                                                  std::move(decorations), HomeScene::MOVE_EVENT_NONE));
                } else {
                    // A failed request ends here as well. By now the window has closed and
                    // leaving_ is set, so staying on this screen would leave the player with
                    // nothing to use.
                    replaceScene(HomeScene::createScene(HomeScene::MOVE_TYPE_WARP));
                }
            });
    });
}

void WarpzoneState::eventMoveShop() {
    leaving_ = true;
    // The out-animation ends with nothing to do, since closeState below removes the map; a pop
    // here would remove a second state.
    AnimOut([] {});
    SE::play("se_close", 0.2f);
    // The shop is asked of the state that is current once the map has left (the home
    // controller): the map's pop hands it its callback, also when the map was covered meanwhile
    // and leaves only once it is on top again.
    Callback opener = getCallback();
    // The new callback has to be in place before the state is closed. It posts the shop event
    // first and then calls the earlier callback, so whoever opened the map still hears of its
    // closing.
    setCallback([opener = std::move(opener)](StateEvent closed) {
        if (State* below = StateManager::getInstance()->getCurrent()) below->setEvent(CONTROLLER_SHOP_EVENT, 0);
        if (opener) opener(closed);
    });
    engine::Weak<WarpzoneState> self(this);
    auto popAndOpenShop = [self] { StateManager::getInstance()->closeState(self.get()); };
    if (HomeScene* home = homeScene()) {
        home->zoomOutRunIn(popAndOpenShop, false);
    } else {
        // With no home scene there is no zoom to wait for, so the map closes at once.
        popAndOpenShop();
    }
}

// Runs on each entry to the scene, so its steps must stand repetition: the clipping is computed
// afresh, the home UI is hidden again, and the finger is added only if none exists.
void WarpzoneState::onEnter() {
    State::onEnter();
    applyIconClipping();
    HomeScene* home = homeScene();
    if (!home) return;
    home->showUI(false);
    // While the home scene shows its guide back home, a finger points at the own tower's icon. It
    // is a child of that icon and so moves with it.
    if (home->getIsShowingBackToHome() && !finger_.get()) {
        CommonButton* own = getTowerIcon(TOWER_TYPE_PLAYER);
        engine::Sprite* finger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
        if (own && finger) {
            finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
            finger->setScale(0.7f);
            finger->setPosition(engine::Vec2(50.f, 50.f));
            finger->setRotation(-30.f);
            own->addChild(finger);
            // The finger glides by (-10, 5) in half a second and jumps back by (10, -5) at once.
            // The two add up to zero, so it does not drift over many rounds.
            finger->runAction(act::repeatForever(act::sequence(
                {act::ease(engine::EaseKind::QuadOut, act::moveBy(0.5f, engine::Vec2(-10.f, 5.f))),
                 act::moveBy(0.f, engine::Vec2(10.f, -5.f))})));
            finger_ = finger;
        }
    }
}

// Undoes what onEnter and the taps set up: the home UI comes back, the mark's endless animation
// stops, and the remaining locks are released one at a time until the count is 0.
void WarpzoneState::onExit() {
    if (HomeScene* home = homeScene()) home->showUI(true);
    if (engine::Sprite* mark = newMark_.get()) mark->stopAllActions();
    State::onExit();
    // Closed from outside mid-flow: the locks this screen took go with it.
    while (getLockCount() > 0) lockScreen(false);
}

}  // namespace tovra
