// The home scene's camera: the menu buttons' run-out and run-in and the tweens of the field
// node (resting at scale 1 at (320, 480)) onto the tower, a block, the board, the shop and the
// warp gate.
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/home/HomeScene.h"
#include "ui/CommonButton.h"
#include "view/FieldScrollNode.h"
#include "view/Tower.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr Easing QUAD_IN = 11;
constexpr Easing QUAD_OUT = 12;
constexpr Easing EXPO_IN = 31;

// Builds the property string that Between::to takes; spec(2.f, 320, 1060) gives "scale:2.000000,
// x:320, y:1060". Positions are whole numbers, so callers round before they get here.
std::string spec(float scale, int x, int y) {
    char text[96];
    std::snprintf(text, sizeof text, "scale:%f, x:%d, y:%d", double(scale), x, y);
    return text;
}
}  // namespace

// The flag drops before the tweens start, so a second call during the run-out does nothing, while
// getRunInAction can already build the way back.
void HomeScene::runOutAction() {
    if (!isUIShown_) return;
    isUIShown_ = false;
    std::vector<engine::Action*> moves{Between::to(getChildByTag(TAG_MENU_BUTTON), "y:-240", 0.3f, QUAD_OUT),
                                       Between::to(getChildByTag(TAG_EVENT_BUTTON), "x:800", 0.3f, QUAD_OUT)};
    // The add-floor button hangs under the field and not under the scene, so the field has to be
    // found first.
    engine::Node* field = getFieldNode();
    if (engine::Node* add = field ? field->getChildByTag(TAG_ADD_FLOOR) : nullptr) {
        moves.push_back(Between::to(add, "scale:0,alpha:0", 0.1f, QUAD_OUT));
    }
    runAction(act::parallel(moves));
}

// Builds the run-in without starting it; the caller must run the returned action. Whether there is
// anything to do is decided here, at build time, and a zero delay stands in when the UI is already
// out, so the result fits into any sequence or parallel.
engine::Action* HomeScene::getRunInAction() {
    if (isUIShown_) return act::delay(0.f);
    engine::Node* menu = getChildByTag(TAG_MENU_BUTTON);
    engine::Node* event = getChildByTag(TAG_EVENT_BUTTON);
    std::vector<engine::Action*> moves{Between::to(menu, "y:80", 0.3f, QUAD_OUT), Between::to(event, "x:580", 0.4f, QUAD_OUT)};
    engine::Node* field = getFieldNode();
    if (engine::Node* add = field ? field->getChildByTag(TAG_ADD_FLOOR) : nullptr) {
        moves.push_back(Between::to(add, "scale:1,alpha:1", 0.3f, QUAD_IN));
    }
    engine::Weak<HomeScene> self(this);
    return act::sequence({act::parallel(moves), act::call([self] {
                              HomeScene* scene = self.get();
                              if (!scene) return;
                              // Sets the exact resting places once the tweens are over. The
                              // buttons are looked up again here, since they may have gone in the
                              // meantime.
                              if (engine::Node* m = scene->getChildByTag(TAG_MENU_BUTTON)) m->setPositionY(80.f);
                              if (engine::Node* e = scene->getChildByTag(TAG_EVENT_BUTTON)) e->setPositionX(580.f);
                              scene->isUIShown_ = true;
                          })});
}

// Hides the buttons at once through their visibility and leaves their positions alone. Clearing
// the flag also turns a following runOutAction into a no-op.
void HomeScene::hideMenuUI() {
    isUIShown_ = false;
    if (engine::Node* menu = getChildByTag(TAG_MENU_BUTTON)) menu->setVisible(false);
    if (engine::Node* event = getChildByTag(TAG_EVENT_BUTTON)) event->setVisible(false);
    engine::Node* field = getFieldNode();
    if (engine::Node* add = field ? field->getChildByTag(TAG_ADD_FLOOR) : nullptr) add->setVisible(false);
}

void HomeScene::showUI(bool show) {
    auto* ui = dynamic_cast<ViewBase*>(getUINode());
    if (!ui) return;
    // Input switches at once, while the fade still takes half a second. Opacity must cascade, or
    // the children of the UI node would not fade with it.
    ui->setOperable(show);
    ui->setCascadeOpacityEnabled(true);
    ui->runAction(act::fadeTo(0.5f, show ? 255 : 0));
}

void HomeScene::initAddButtonPosition() {
    Tower* tower = getTower();
    engine::Node* field = getFieldNode();
    engine::Node* add = field ? field->getChildByTag(TAG_ADD_FLOOR) : nullptr;
    if (!tower || !add) return;
    // With the tower at y 100 and the next slot at 200 the button lands at 315. The slot moves up
    // with each new block, so addTower calls this again when it ends.
    add->setPosition(engine::Vec2(140.f, tower->getPositionY() + tower->positionOfNext().y + 15.f));
}

void HomeScene::memorizeScrollPosition() {
    scrollMemorized_ = true;
    if (engine::Node* field = getFieldNode()) memorizedHeight_ = field->getPositionY();
}

void HomeScene::zoomOutRunIn(std::function<void()> done, bool restore) {
    int offset = 0;
    if (scrollMemorized_ && restore) {
        fieldScroll_->setCurrentY(memorizedHeight_);
        // A memorized y of 300 gives an offset of 180, and getZoomOutAction then aims at 480 - 180
        // = 300, the same height the scroller was just given.
        offset = 480 - int(memorizedHeight_);
    } else {
        fieldScroll_->resetPosition();
    }
    lockScreen(true);
    engine::Weak<HomeScene> self(this);
    runAction(act::sequence({act::parallel({getRunInAction(), getZoomOutAction(offset)}), act::delay(0.02f),
                             act::call([self, done = std::move(done)] {
                                 // The callback runs while the screen is still locked, and it runs
                                 // even when the scene has gone; only the unlocking needs the
                                 // scene.
                                 if (done) done();
                                 if (HomeScene* scene = self.get()) scene->lockScreen(false);
                             })}));
}

engine::Action* HomeScene::getZoomOutAction(int offset) {
    return Between::to(getFieldNode(), spec(1.f, 320, 480 - offset), 0.3f, QUAD_OUT);
}

// By the formula of convertZoomPosition this centres field point (0, -290): 480 + 2 * 290 = 1060.
engine::Action* HomeScene::getZoomInWarpAction() { return Between::to(getFieldNode(), spec(2.f, 320, 1060), 0.3f, QUAD_OUT); }

engine::Action* HomeScene::getWarpEndAction() { return Between::to(getFieldNode(), spec(2.f, 320, 1060), 0.6f, QUAD_OUT); }

engine::Action* HomeScene::getZoomInBoardAction() { return Between::to(getFieldNode(), spec(4.5f, 1368, 2280), 0.3f, QUAD_OUT); }

// Centres field point (230, -180) at triple size, which is 100 above the spot where shopStandby
// parks the shop.
engine::Action* HomeScene::getZoomInShopAction() { return Between::to(getFieldNode(), spec(3.f, -370, 1020), 0.3f, QUAD_OUT); }

namespace {
// The y of a tower block in field coordinates (the tower's own y when the block is outside).
int blockY(Tower* tower, int index) {
    // The height is read when a zoom is built, so a tower that grows later does not shift a tween
    // already made.
    if (!tower) return 0;
    return int(tower->getPositionY() + tower->positionOf(index).y);
}
}  // namespace

engine::Action* HomeScene::getZoomInTowerAction(int block, float duration) {
    // Blocks count from 1 here and from 0 in blockY. A block at y 100 gives -200 + 900 = 700 and
    // is drawn at 700 + 2 * 100 = 900, so it always sits 420 above the centre line.
    const int y = int(-2 * blockY(getTower(), block - 1) + 480 + 420);
    return Between::to(getFieldNode(), spec(2.f, 320, y), duration, QUAD_OUT);
}

engine::Action* HomeScene::getZoomInAddFloorAction(int block) {
    // Aims one block lower than getZoomInTowerAction does for the same number and draws that block
    // 350 below the centre line, which leaves the space above it in view.
    const int y = int(-2 * blockY(getTower(), block - 2) + 480 - 350);
    return Between::to(getFieldNode(), spec(2.f, 320, y), 0.4f, QUAD_OUT);
}

engine::Action* HomeScene::getWarpStartAction() { return Between::to(getFieldNode(), "y:-1800", 0.7f, EXPO_IN); }

engine::Action* HomeScene::getDungeonInAction(int floor) {
    // A block holds three floors and the division drops the rest, so floor 7 gives block index 2.
    const int block = floor / 3;
    const int y = int(-4 * blockY(getTower(), block) + 480 + 100);
    engine::Node* cover = getChildByTag(TAG_BLACK_COVER);
    if (cover) {
        // Takes effect when the action is built, not when it runs: the cover must be visible but
        // fully transparent before its alpha tween starts.
        cover->setVisible(true);
        cover->setOpacity(0);
    }
    return act::parallel({Between::to(cover, "alpha:1", 0.5f, QUAD_OUT),
                          Between::to(getFieldNode(), spec(4.f, 320, y), 0.5f, QUAD_OUT)});
}

std::string HomeScene::convertZoomPosition(float scale, float x, float y, float offsetX, float offsetY) {
    // Finds where the field must stand for point (x, y) to land on the screen centre, less the
    // offsets. Scale 2 with point (100, 50) and no offsets gives x 320 - 200 = 120 and y 480 - 100
    // = 380; fractions are cut towards zero.
    return spec(scale, int(320.f - x * scale - offsetX), int(480.f - y * scale - offsetY));
}

}  // namespace tovra
