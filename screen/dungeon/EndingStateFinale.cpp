// The second half of the ending: the staff roll, the drifting clouds, the music schedule and
// the home finale (landscape, falling tower, shake, zoom onto the board and its texts).
#include <cstdio>

#include "Classes/Util/TemplateModel.h"
#include "app/BGM.h"
#include "app/ColorCode.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterStaffRollModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "screen/dungeon/EndingState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace act = engine::act;

namespace {

// Every name gets these nine seconds from under the screen up to kStaffTopY, so the names climb at
// nearly one speed; a taller label starts lower and so moves slightly faster.
constexpr float kStaffRiseSeconds = 9.0f;
constexpr float kStaffTopY = 1164.f;
constexpr float kThemeSeconds = 92.f;
// Length of the whole landscape rise. Layers that start later get a shorter move, so they all come
// to rest at the same moment.
constexpr float kLandscapeSeconds = 33.f;

// Fetched ahead by preloadHomeBackground. The same paths are written out again in
// createHomeBackground and addSmokeAction, so a path changed there has to change here too.
const char* const kHomeImages[] = {
    "image/dungeon/last/home/home_ending_base_1.png",     "image/dungeon/last/home/home_ending_base_2.png",
    "image/dungeon/last/home/home_ending_backview.png",   "image/dungeon/last/home/home_ending_frontview_1.png",
    "image/dungeon/last/home/home_ending_frontview_2.png", "image/dungeon/last/home/home_ending_cloud_1.png",
    "image/dungeon/last/home/home_ending_cloud_2.png",    "image/dungeon/last/home/home_ending_light_1.png",
    "image/dungeon/last/home/home_ending_light_2.png",    "image/home/common/board_base.png",
    "image/dungeon/last/home/home_ending_smoke.png"};

// Falls back to an empty sprite when the picture gives none, so callers use the result without a
// null check and the sequence runs on with nothing drawn in that place.
engine::Sprite* picture(const std::string& path) {
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
    return sprite ? sprite : engine::Sprite::create();
}

engine::Rect fullScreen() { return ScreenManager::getInstance()->getFullScreenRect(); }

}  // namespace

engine::Size EndingState::getSpriteSize(engine::Node* node) {
    if (!node) return engine::Size(0.f, 0.f);
    const engine::Size size = node->getContentSize();
    return engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY());
}

// --- staff roll ----------------------------------------------------------------------------------

void EndingState::updateStaffRoll(float dt) {
    // State 1 starts the first name and state 2 lets the others follow; state 3 means the roll is
    // over, and in any other state this does nothing. With no names at all, state 2 finds nothing
    // outstanding and goes straight to 3.
    if (staffRollState == 1) {
        createNextNameLabel();
        staffRollState = 2;
    } else if (staffRollState == 2) {
        updateStaffRollName(dt);
        bool all = true;
        // The appeared flag is set when a name has finished its climb, not when it comes into
        // view, so the roll ends only after the last label has reached the top.
        for (const auto& name : staffNames) all = all && name.appeared;
        if (all) staffRollState = 3;
    }
}

void EndingState::createNextNameLabel() {
    // The index moves on before anything can fail, so a row is never tried twice. Past the end of
    // the list the call only advances the counter.
    const unsigned index = nextIndex++;
    if (index >= staffNames.size()) return;
    StaffRollName& entry = staffNames[index];
    const auto& row = entry.row;
    DefaultLabel* label = DefaultLabel::create(row ? row->getMessage() : std::string(), row ? float(row->getFontSize()) : 24.f);
    if (!label) {
        // A name without a label counts as finished. Otherwise updateStaffRoll would wait for it
        // forever and never reach state 3.
        entry.appeared = true;
        return;
    }
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    // Starts a full label height below the lower screen edge; this needs the content size, which
    // is known only once the text is set.
    label->setPosition(engine::Vec2(320.f, fullScreen().origin.y - label->getContentSize().height));
    addChild(label, 125, TAG_STAFF_NAME);
    entry.label = label;
    engine::Weak<EndingState> weak(this);
    // The callback must run before removeNode: entry.label is a plain pointer, and
    // updateStaffRollName would read a dead label if it were not cleared first. The index is
    // captured instead of a reference to the entry, and checked again when the climb ends.
    label->runAction(act::sequence({act::moveTo(kStaffRiseSeconds, engine::Vec2(320.f, kStaffTopY)), act::call([weak, index] {
                                        EndingState* self = weak.get();
                                        if (!self || index >= self->staffNames.size()) return;
                                        // The entry forgets its label as the label goes.
                                        self->staffNames[index].appeared = true;
                                        self->staffNames[index].label = nullptr;
                                    }),
                                    act::removeNode()}));
}

void EndingState::updateStaffRollName(float) {
    // nextIndex is the row to start next, so the row before it is the one to watch. Zero means
    // that no name has started yet, and there would be no previous entry to read.
    if (nextIndex >= staffNames.size() || nextIndex == 0) return;
    const StaffRollName& previous = staffNames[nextIndex - 1];
    // A previous name that has already finished (a very large padding) lets the next start now.
    if (previous.appeared || !previous.label) {
        createNextNameLabel();
        return;
    }
    // The padding belongs to the row about to start and is the extra gap kept before it.
    const auto& nextRow = staffNames[nextIndex].row;
    const float padding = nextRow ? static_cast<float>(nextRow->getPadding()) : 0.f;
    // The previous label has to climb two of its heights plus the padding. With the screen edge at
    // 0, a height of 30 and a padding of 20, it starts at -30 and the next name starts once it
    // reaches 50.
    if (previous.label->getPositionY() >= fullScreen().origin.y + previous.label->getContentSize().height + padding)
        createNextNameLabel();
}

// The index counts back from the end of the list: with 10 names, index 2 means row 7, and the
// answer is true once nextIndex reaches 7. The signed 64-bit arithmetic keeps an empty list or a
// large index from wrapping round.
bool EndingState::isAppearedStaffName(int index) const {
    return static_cast<long long>(staffNames.size()) - 1 - index <= static_cast<long long>(nextIndex);
}

// --- clouds --------------------------------------------------------------------------------------

void EndingState::createCloud(float at, float dt, float interval) {
    // Guards the divisions below; an interval of zero or less makes no clouds.
    if (interval <= 0.f) return;
    // A cloud is made only in the frame that crosses a multiple of the interval. With interval 1
    // and dt 0.02, time 3.01 gives 3 against 2 for the frame before, so one appears; at 3.03 both
    // give 3 and nothing happens. A long frame that crosses several multiples still makes one
    // cloud.
    const int k = static_cast<int>(at / interval);
    if (k == static_cast<int>((at - dt) / interval)) return;
    char path[64];
    // The three pictures take turns: k = 3 uses 01, k = 4 uses 02, k = 5 uses 03.
    std::snprintf(path, sizeof path, "image/home/common/home_cloud%02d.png", k % 3 + 1);
    // Only drawn: the views' stream.
    RandomStream& random = RandomManager::getInstance()->views();
    // Each draw below passes the array's length as the upper argument of getInt, so the lookups
    // rely on that bound being left out of the result. A table that grows or shrinks needs its
    // draw changed with it.
    static const uint8_t kOpacity[] = {25, 38, 50};
    static const float kScale[] = {0.5f, 0.7f, 1.2f};
    static const float kX[] = {80.f, 160.f, 480.f, 560.f};
    static const float kSeconds[] = {9.0f, 11.5f};
    engine::Sprite* cloud = picture(path);
    cloud->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    cloud->setOpacity(kOpacity[random.getInt(0, 3)]);
    cloud->setFlippedX(random.getInt(0, 2) == 0);
    cloud->setScale(kScale[random.getInt(0, 3)]);
    const float x = kX[random.getInt(0, 4)];
    const float seconds = kSeconds[random.getInt(0, 2)];
    const engine::Rect screen = fullScreen();
    // Measured after setScale, because the start and the length of the path both depend on the
    // drawn height.
    const float height = getSpriteSize(cloud).height;
    cloud->setPosition(engine::Vec2(x, screen.origin.y * 0.5f - height));
    addChild(cloud, Z_CLOUD);
    // The extra height in the distance carries the cloud's lower edge past the top before it is
    // removed: with the origin at 0 and a screen 960 high, a cloud 100 high goes from -100 to 960.
    cloud->runAction(act::sequence({act::moveBy(seconds, engine::Vec2(0.f, screen.size.height + height)), act::removeNode()}));
}

void EndingState::updateCloudRoll(float dt) {
    if (cloudRollOn) createCloud(elapsed, dt, cloudInterval);
}

void EndingState::setCloudRollOn(float interval) {
    cloudRollOn = true;
    cloudInterval = interval;
}

// Stops new clouds only; those already drifting finish their path and remove themselves.
void EndingState::setCloudRollOff() { cloudRollOn = false; }

// --- music ---------------------------------------------------------------------------------------

void EndingState::updateBGM(float dt) {
    // Only state 1 counts time. Moving to state 2 at the switch keeps the ambient track from being
    // started again every frame.
    if (bgmState != 1) return;
    bgmTimer += dt;
    if (bgmTimer >= kThemeSeconds) {
        bgmState = 2;
        BGM::play("bgm_home_ambient", false);
    }
}

// Resets the timer along with the state, so a second call gives the theme its full time again.
void EndingState::playBGMThemeFull() {
    bgmState = 1;
    bgmTimer = 0.f;
    BGM::play("bgm_theme_full", false);
}

// --- home finale ---------------------------------------------------------------------------------

void EndingState::preloadHomeBackground() {
    engine::TextureCache* cache = engine::Director::instance()->textureCache();
    if (!cache) return;
    for (const char* path : kHomeImages) cache->addImage(AssetPathLookup::getAssetPath(path));
}

// Places every layer at its final resting position first, then lowers them all and lets them rise.
// The two steps must not be mixed: base1 is stacked on base2's current position, so lowering base2
// first would leave base1 too low at the end.
void EndingState::createHomeBackground() {
    const float bottom = fullScreen().origin.y - 20.f;
    auto place = [this, bottom](const char* path, int z, int tag, engine::Node* below) {
        engine::Sprite* sprite = picture(path);
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // With the anchor at the bottom centre, the position of the layer below plus its drawn
        // height is its top edge, where this layer begins.
        if (below) {
            sprite->setPosition(engine::Vec2(below->getPositionX(), below->getPositionY() + getSpriteSize(below).height));
        } else {
            sprite->setPosition(engine::Vec2(320.f, bottom));
        }
        addChild(sprite, z, tag);
        return sprite;
    };
    engine::Sprite* base2 = place("image/dungeon/last/home/home_ending_base_2.png", 111, 20, nullptr);
    engine::Sprite* base1 = place("image/dungeon/last/home/home_ending_base_1.png", 110, 19, base2);
    engine::Sprite* back = place("image/dungeon/last/home/home_ending_backview.png", 112, 21, nullptr);
    engine::Sprite* front2 = place("image/dungeon/last/home/home_ending_frontview_2.png", 113, 22, nullptr);
    engine::Sprite* front1 = place("image/dungeon/last/home/home_ending_frontview_1.png", 115, 23, nullptr);
    engine::Sprite* cloud2 = place("image/dungeon/last/home/home_ending_cloud_2.png", 121, 26, nullptr);
    engine::Sprite* cloud1 = place("image/dungeon/last/home/home_ending_cloud_1.png", 120, 25, cloud2);
    engine::Sprite* light2 = place("image/dungeon/last/home/home_ending_light_2.png", 123, 28, nullptr);
    engine::Sprite* light1 = place("image/dungeon/last/home/home_ending_light_1.png", 122, 27, light2);
    for (engine::Sprite* light : {light1, light2}) light->setBlendFunc(engine::BlendFunc::Additive);
    engine::Sprite* board = picture("image/home/common/board_base.png");
    // The anchor in the lower left corner matters to zoomBoard, which finds the board's centre by
    // adding half its size to its position.
    board->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Small enough to stand in the landscape; zoomBoard's factor of 4.5 brings it to 0.99, close
    // to the picture's natural size.
    board->setScale(0.22f);
    board->setPosition(engine::Vec2(105.f, 200.f));
    addChild(board, 117, TAG_BOARD);

    // Both halves of a stacked pair move by the height of the pair, so they rise as one picture
    // without a gap.
    const float bases = getSpriteSize(base2).height + getSpriteSize(base1).height;
    const float clouds = getSpriteSize(cloud2).height + getSpriteSize(cloud1).height;
    const float lights = getSpriteSize(light2).height + getSpriteSize(light1).height;
    const float fronts = getSpriteSize(front2).height;
    moveHomeBackground(base2, 0.f, bases);
    moveHomeBackground(base1, 0.f, bases);
    moveHomeBackground(cloud2, 0.1f, clouds);
    moveHomeBackground(cloud1, 0.1f, clouds);
    moveHomeBackground(light2, 0.15f, lights);
    moveHomeBackground(light1, 0.15f, lights);
    moveHomeBackground(back, 0.25f, getSpriteSize(back).height);
    moveHomeBackground(front2, 0.5f, fronts);
    moveHomeBackground(front1, 0.5f, fronts);
    // Same start and distance as the front views, so the board keeps its place on them during the
    // rise.
    moveHomeBackground(board, 0.5f, fronts);
}

// Expects the node at its resting place. For start 0.25 it waits 8.25 seconds unseen, then rises
// for 24.75 seconds, slowing towards the end. The plain node pointer in the callback holds because
// the action runs on that same node.
void EndingState::moveHomeBackground(engine::Node* node, float start, float distance) {
    if (!node) return;
    node->setPositionY(node->getPositionY() - distance);
    node->setOpacity(0);
    node->runAction(act::sequence({act::delay(start * kLandscapeSeconds), act::call([node] { node->setOpacity(255); }),
                                   act::ease(engine::EaseKind::CubicOut,
                                             act::moveBy(kLandscapeSeconds - kLandscapeSeconds * start, engine::Vec2(0.f, distance)))}));
}

void EndingState::fallTower() {
    engine::Node* front = getChildByTag(23);
    // Read once, so the front view has to be at rest by now; a later move would leave the tower
    // beside its target.
    const engine::Vec2 target = front ? engine::Vec2(front->getPositionX(), front->getPositionY() + getSpriteSize(front).height + 13.f)
                                      : engine::Vec2(320.f, 480.f);
    engine::Sprite* tower = picture("image/home/tower/tower_1_1.png");
    tower->setScale(0.7f);
    tower->setRotation(3.5f);
    tower->setPosition(target + engine::Vec2(0.f, 1000.f));
    // Depth 114 lies between the two front views (113 and 115), so the nearer one covers the
    // tower's foot. addSmokeAction finds the tower by tag 29.
    addChild(tower, 114, 29);
    engine::Weak<EndingState> weak(this);
    // The landing comes 1.35 seconds after the call, while the sound below starts at once. The
    // weak reference covers a state that is gone by then.
    tower->runAction(act::sequence({act::delay(0.95f), act::moveTo(0.4f, target), act::call([weak] {
                                        if (EndingState* self = weak.get()) self->advanceTo(14);
                                    })}));
    SE::playStream("se_tower_fall", 0.5f);
}

void EndingState::shake() {
    addSmokeAction(true);
    addSmokeAction(false);
    engine::Weak<EndingState> weak(this);
    // Each downward step is undone by an equal one upward, so the state ends exactly where it
    // began and zoomBoard's relative move starts from the right place. The steps take 0.45
    // seconds; with the pause, phase 15 follows after 1.45.
    runAction(act::sequence({act::moveBy(0.05f, engine::Vec2(0.f, -12.f)), act::moveBy(0.05f, engine::Vec2(0.f, 12.f)),
                             act::moveBy(0.075f, engine::Vec2(0.f, -8.f)), act::moveBy(0.075f, engine::Vec2(0.f, 8.f)),
                             act::moveBy(0.1f, engine::Vec2(0.f, -4.f)), act::moveBy(0.1f, engine::Vec2(0.f, 4.f)),
                             act::delay(1.0f), act::call([weak] {
                                 if (EndingState* self = weak.get()) self->advanceTo(15);
                             })}));
}

void EndingState::addSmokeAction(bool left) {
    engine::Node* tower = getChildByTag(29);
    engine::Sprite* smoke = picture("image/dungeon/last/home/home_ending_smoke.png");
    smoke->setPosition(tower ? tower->getPosition() : engine::Vec2(320.f, 480.f));
    smoke->setScale(0.3f);
    smoke->setOpacity(255);
    smoke->setAnchorPoint(left ? engine::Vec2(0.f, 0.5f) : engine::Vec2(1.f, 0.5f));
    addChild(smoke, 116);
    // Half of the whole drift, because two equal legs of 0.675 seconds each move by it: the left
    // puff goes -16.5 across and 40 up per leg, at a steady pace while the fade changes speed.
    const engine::Vec2 half = engine::Vec2(left ? -33.f : 33.f, 80.f) * 0.5f;
    smoke->runAction(act::sequence({act::parallel({act::scaleTo(0.125f, 0.6f), act::fadeTo(0.125f, 245)}),
                                    act::parallel({act::scaleTo(0.675f, 0.825f), act::fadeTo(0.675f, 204), act::moveBy(0.675f, half)}),
                                    act::parallel({act::scaleTo(0.675f, 1.05f), act::fadeTo(0.675f, 0), act::moveBy(0.675f, half)}),
                                    act::removeNode()}));
}

void EndingState::zoomBoard() {
    engine::Node* board = getChildByTag(TAG_BOARD);
    const engine::Rect r = fullScreen();
    const engine::Vec2 target((r.size.width + r.origin.x * 0.5f) * 0.5f, (r.size.height + r.origin.y * 0.5f) * 0.5f);
    const engine::Size size = getSpriteSize(board);
    // Without a board the size is zero and the centre is the origin; the zoom still runs, so the
    // sequence goes on.
    const engine::Vec2 centre = (board ? board->getPosition() : engine::Vec2()) + engine::Vec2(size.width / 2.f, size.height / 2.f);
    engine::Weak<EndingState> weak(this);
    // Move and scale share one factor, duration and easing, and must change together. Scaled about
    // the target, a board centre 100 units to its left ends up 450 to the left, and the move of
    // 450 to the right brings it back.
    runAction(act::sequence({act::parallel({act::ease(engine::EaseKind::RateIn, act::moveBy(2.0f, (target - centre) * 4.5f), 0.8f),
                                            act::ease(engine::EaseKind::RateIn, act::scaleTo(2.0f, 4.5f), 0.8f)}),
                             act::delay(0.5f), act::call([weak] {
                                 if (EndingState* self = weak.get()) self->advanceTo(16);
                             })}));
}

void EndingState::fadeInOnBoard(engine::Node* node, PHASE_MAIN next) {
    engine::Node* board = getChildByTag(TAG_BOARD);
    // A text that could not be made is skipped at once, so it cannot hold up the closing button.
    if (!node) {
        advanceTo(next);
        return;
    }
    (board ? board : this)->addChild(node, 126);
    // As a child of the board, the node is placed in the board's coordinates and grows with it. It
    // shows fully after three seconds, and only then does the next phase begin.
    node->setOpacity(0);
    engine::Weak<EndingState> weak(this);
    node->runAction(act::sequence({act::delay(1.0f), act::fadeIn(2.0f), act::call([weak, next] {
                                       if (EndingState* self = weak.get()) self->advanceTo(next);
                                   })}));
}

void EndingState::appearMessage() {
    engine::Node* board = getChildByTag(TAG_BOARD);
    const engine::Size b = board ? board->getContentSize() : engine::Size(0.f, 0.f);
    // Meant for after the zoom, when 0.22 times 4.5 gives 0.99 and the label lands near the middle
    // of the board; before it, the factor of 0.22 would pull the label towards the corner.
    const float sx = (board ? board->getScaleX() : 1.f) * getScaleX();
    const float sy = (board ? board->getScaleY() : 1.f) * getScaleY();
    DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get("txt_ending_3"), 30.f);
    if (label) {
        label->setColor(ColorCode::NOTICE_BOARD_TEXT);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        label->setHorizontalAlignment(engine::TextHAlignment::Center);
        label->setPosition(engine::Vec2(b.width * sx * 0.5f, b.height * sy * 0.5f + 180.f));
    }
    fadeInOnBoard(label, 17);
}

void EndingState::appearName() {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_from"));
    // Signed with the name of the first party member; an empty party or a null first entry leaves
    // the name blank.
    text->assign("#1#", !party.empty() && party[0] ? party[0]->getName() : std::string());
    DefaultLabel* label = DefaultLabel::create(text->toString(), 24.f);
    if (label) {
        label->setColor(ColorCode::NOTICE_BOARD_TEXT);
        label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        label->setHorizontalAlignment(engine::TextHAlignment::Right);
        label->setPosition(engine::Vec2(405.f, 340.f));
    }
    fadeInOnBoard(label, 18);
}

void EndingState::appearOwari() {
    engine::Sprite* mark = picture("image/dungeon/last/home/sekainoowari.png");
    mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mark->setPosition(engine::Vec2(430.f, 80.f));
    fadeInOnBoard(mark, 19);
}

void EndingState::appearButton() {
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE, 0);
    engine::Node* board = getChildByTag(TAG_BOARD);
    if (!close) return;
    close->setName("close");
    close->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The negative height puts the button 70 units under the board's lower edge, clear of the
    // texts.
    close->setPosition(engine::Vec2(294.f, -70.f));
    close->setTag(TAG_CLOSE);
    (board ? board : this)->addChild(close, 126, TAG_CLOSE);
    close->setOpacity(0);
    engine::Weak<EndingState> weak(this);
    // Same timing as fadeInOnBoard, ending in the phase that waits for the close event.
    close->runAction(act::sequence({act::delay(1.0f), act::fadeIn(2.0f), act::call([weak] {
                                        if (EndingState* self = weak.get()) self->advanceTo(PHASE_WAIT_CLOSE);
                                    })}));
}

}  // namespace tovra
