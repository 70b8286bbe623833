/*
 * Lets the player pick a wallpaper from a horizontal strip and applies the choice to the
 * decoration scene. Cell touches, the close button and the gallery's answer all become events, and
 * update handles them one at a time, so the scene is changed from that one place. The gallery path
 * takes a detour: openGallery registers a callback, the callback stores the path and raises an
 * event, and picked checks the files before using them.
 */
#include "screen/home/DecorateWallpaperDialog.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "bridge/device/ImagePicker.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/DecorationScene.h"
#include "screen/items/DecorateWallpaperListTable.h"
#include "store/LocalStorage.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr float CELL_WIDTH = 170.f;
constexpr float CELL_HEIGHT = 180.f;
constexpr Easing QUAD_IN = 11;
constexpr Easing QUAD_OUT = 12;
}  // namespace

DecorateWallpaperDialog* DecorateWallpaperDialog::create() { return engine::twoPhaseCreate(new DecorateWallpaperDialog()); }

std::string DecorateWallpaperDialog::companionPath(const std::string& picked) {
    // The test is case-sensitive and needs at least one character before the suffix: "a.png" gives
    // "a_m.png", while ".png" and "a.PNG" give "".
    static const std::string kPng = ".png";
    if (picked.size() <= kPng.size() || picked.compare(picked.size() - kPng.size(), kPng.size(), kPng) != 0) return "";
    return picked.substr(0, picked.size() - kPng.size()) + "_m.png";
}

bool DecorateWallpaperDialog::init() {
    if (!initView(false)) return false;
    SE::play("se_open", 0.2f);
    scene = dynamic_cast<DecorationScene*>(StateManager::getInstance()->getScene());
    window = Window::create(engine::Size(612, 360));
    if (!window) return false;
    window->setPosition(320.f, 300.f);
    window->addLine(110);
    addChild(window);

    scrollView = vantor::FastScrollView::create();
    wallpaperTable = DecorateWallpaperListTable::create();
    if (!scrollView || !wallpaperTable) return false;
    scrollView->setScrollDirection(vantor::FastScrollView::HORIZONTAL);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(3.f, 150.f);
    scrollView->setContentSize(engine::Size(606.f, CELL_HEIGHT));
    window->addChild(scrollView);
    wallpaperTable->setPosition(0.f, 0.f);
    engine::Weak<DecorateWallpaperDialog> self(this);
    // The table's callback holds only a weak handle and merely raises an event; the work happens
    // in the next update that pops it.
    wallpaperTable->setOnTouchCallback([self](engine::Node*, int id) {
        DecorateWallpaperDialog* d = self.get();
        if (!d) return;
        // Cell 0 is the gallery; for the other cells the cell id is passed on unchanged as the
        // preset id.
        if (id == 0) {
            d->setEvent(EVENT_GALLERY, 0);
        } else {
            d->setEvent(EVENT_PRESET, id);
        }
    });
    wallpaperTable->setScroll(scrollView);
    scrollView->getScrollLayer()->addChild(wallpaperTable);
    std::vector<int> ids;
    for (int id = 0; id < CELL_COUNT; ++id) ids.push_back(id);
    wallpaperTable->setModel(ids);
    // 9 cells of 170 make a strip 1530 wide behind a view of 606, so about three and a half cells
    // show at once. Changing CELL_COUNT resizes both the model and this width.
    scrollView->setScrollSize(engine::Size(CELL_COUNT * CELL_WIDTH, CELL_HEIGHT));
    scrollView->scrollToTop();

    closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (!closeButton) return false;
    closeButton->setPosition(320.f, 60.f);
    closeButton->setName("close");
    window->addChild(closeButton, 2);

    // The strip starts transparent and fades in; cascading lets the cells inside follow its
    // opacity.
    scrollView->setCascadeOpacityEnabled(true);
    scrollView->setOpacity(0);
    scrollView->runAction(Between::to(scrollView, "alpha:1", 0.7f, QUAD_IN));
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void DecorateWallpaperDialog::update(float dt) {
    State::update(dt);
    // The event is taken even while closing, so a late touch or pick is discarded rather than left
    // waiting.
    const StateEvent pending = popEvent();
    if (closing) return;
    switch (pending.event) {
    case EVENT_PRESET:
        if (scene) scene->setDecoration(pending.value);
        SE::play("se_click", 0.3f);
        break;
    case EVENT_GALLERY:
        SE::play("se_click", 0.3f);
        openGallery();
        break;
    case EVENT_PICKED:
        picked();
        break;
    case EVENT_CLOSE:
        close();
        break;
    default:
        break;
    }
}

void DecorateWallpaperDialog::openGallery() {
    engine::Weak<DecorateWallpaperDialog> self(this);
    ImagePicker::getInstance()->setImageSelectedCallback([self](const std::string& path) {
        // The answer is handed to the main queue and the weak handle resolved only there, since
        // the dialog may be gone by the time the block runs.
        dispatch::main().async([self, path] {
            DecorateWallpaperDialog* d = self.get();
            if (!d) return;
            // Stored before the event is raised, because picked reads the path from this field and
            // not from the event.
            d->pickedPath = path;
            d->setEvent(EVENT_PICKED, 0);
        });
    });
    ImagePicker::getInstance()->pickImageFromGalleryForWallpaper();
}

void DecorateWallpaperDialog::picked() {
    const std::string medium = companionPath(pickedPath);
    // Both files are checked before the scene is touched, so wallpaper and exterior change
    // together or not at all.
    if (medium.empty() || !AssetFileUtils::existFileData(pickedPath) || !AssetFileUtils::existFileData(medium)) {
        pickedPath.clear();
        return;
    }
    if (scene) scene->setDecorationByPath(pickedPath, medium);
    LocalStorage::getInstance()->disableBackup(pickedPath);
    LocalStorage::getInstance()->disableBackup(medium);
}

void DecorateWallpaperDialog::close() {
    // Set first, so update ignores further events while the animation runs; the state is popped
    // only when that has ended.
    closing = true;
    scrollView->runAction(Between::to(scrollView, "alpha:0", 0.05f, QUAD_OUT));
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
