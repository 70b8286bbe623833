/*
 * Lets the player combine two title parts and sends the pair when the dialog closes. init reads
 * the current ids from TitleManager and keeps a second copy as the baseline; taps then arrive as
 * events that update pops and hands to change, to the detail dialog or to the closing path. change
 * edits only the id of the current tab, then refreshes the name label and the list from both ids.
 * An id of 0 stands for no part. busy_ gates update: once a request or a close has started, no
 * further event is handled unless the request fails.
 */
#include "screen/home/UserTitleEditDialog.h"

#include <algorithm>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/TitleManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTitleModel.h"
#include "model/UserInfoModel.h"
#include "model/UserTitleModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/UserTitleDetailDialog.h"
#include "screen/social/TitleListTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "view/ShineEffect.h"

namespace tovra {

namespace {
constexpr float kWindowX = 320.f;
constexpr float kWindowY = 455.f;
constexpr float kListTop = 650.f;

// A missing title or master record counts as album 0, so the descending sort in reload puts it
// behind every positive album id.
int albumOf(const std::shared_ptr<UserTitleModel>& title) {
    const auto master = title ? title->getMasterTitleModel() : nullptr;
    return master ? master->getAlbumId() : 0;
}
}  // namespace

UserTitleEditDialog* UserTitleEditDialog::create(const std::shared_ptr<UserInfoModel>& userInfo) {
    return engine::twoPhaseCreate(new UserTitleEditDialog(),
                                  [&](UserTitleEditDialog* d) { return d->init(userInfo); });
}

bool UserTitleEditDialog::init(const std::shared_ptr<UserInfoModel>& userInfo) {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    userInfo_ = userInfo;
    TitleManager* titles = TitleManager::getInstance();
    const int key = userInfo ? userInfo->getTitleKey() : 0;
    // Without user info, or with a key that is not positive, both parts start at 0. The initial
    // copies are not written again after this; the closing event compares against them.
    frontId_ = initialFront_ = key > 0 ? titles->getFrontTitleId(key) : 0;
    backId_ = initialBack_ = key > 0 ? titles->getBackTitleId(key) : 0;
    tab_ = TAB_FRONT;

    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(kWindowX, kWindowY);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);
    const engine::Size size = window_->getSize();
    const float half = size.width / 2.f;

    DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_titles"), 30);
    if (heading == nullptr) return false;
    heading->setColor(ColorCode::TEXT);
    heading->setPosition(305.f, 844.f);
    window_->addChild(heading);
    // The plate is only decoration, so init goes on without it, while a missing label, scroll
    // view, list or tab bar makes init fail.
    if (engine::SlicedSprite* plate =
            engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"))) {
        plate->setPreferredSize(engine::Size(528, 60));
        plate->setColor(engine::Rgb{50, 50, 50});
        plate->setPosition(half, 783.f);
        window_->addChild(plate);
    }
    nameLabel_ = DefaultLabel::create(titles->getName(titles->generateKey(frontId_, backId_), true), 36);
    if (nameLabel_ == nullptr) return false;
    nameLabel_->setPosition(half, 783.f);
    window_->addChild(nameLabel_);
    window_->addLine(static_cast<int>(kListTop));

    scroll_ = vantor::FastScrollView::create();
    if (scroll_ == nullptr) return false;
    // The view starts at the footer's height and is shortened by the same amount, so its top edge
    // meets the line drawn at 650.
    const engine::Size view(size.width, kListTop - Window::FOOTER_HEIGHT);
    scroll_->setAnchorPoint(engine::Vec2(0, 0));
    scroll_->setPosition(0.f, static_cast<float>(Window::FOOTER_HEIGHT));
    scroll_->setContentSize(view);
    // The view is placed and attached to the window first, because its rectangle in the scene
    // depends on its parents' positions.
    window_->addChild(scroll_);
    // The list's cells clip to the view's place in the scene.
    const engine::Rect clip = ScrollViewClip::sceneRect(scroll_);
    list_ = TitleListTable::create(TAB_FRONT, frontId_, backId_, clip);
    if (list_ == nullptr) return false;
    list_->setPosition(0.f, 0.f);
    list_->setScroll(scroll_);
    scroll_->getScrollLayer()->addChild(list_);
    // This first fill may run before the tab bar exists, since reload touches only the list and
    // the scroll view.
    reload(TAB_FRONT, true);

    tabs_ = TabBar::create(468, 50);
    if (tabs_ == nullptr) return false;
    tabs_->addTab(DefaultLabel::create(MasterGameTextModel::get("txt_title_front_tab"), 28), 234);
    tabs_->addRightTab(DefaultLabel::create(MasterGameTextModel::get("txt_title_back_tab"), 28));
    tabs_->setPosition(half, 692.f);
    // The callback holds a weak reference, so a selection that arrives after the dialog is gone
    // does nothing.
    engine::Weak<UserTitleEditDialog> self(this);
    tabs_->setOnSelectCallback([self](int index) {
        if (UserTitleEditDialog* d = self.get()) d->selectTab(index);
    });
    tabs_->setSelectedIndex(TAB_FRONT);
    window_->addChild(tabs_);

    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void UserTitleEditDialog::reload(int tab, bool scrollToTop) {
    if (list_ == nullptr) return;
    std::vector<std::shared_ptr<UserTitleModel>> owned = UserDataManager::getInstance()->getTitles(true);
    // The stable sort keeps the fetched order within an album: albums 3, 7, 7, 0 become 7, 7, 3, 0
    // with the two 7s in their old order.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const auto& a, const auto& b) { return albumOf(a) > albumOf(b); });
    list_->setModel(tab, frontId_, backId_, owned);
    // The list's height is read after setModel has taken the new rows, so the scroll range follows
    // the tab just filled.
    scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, list_->getContentSize().height));
    if (scrollToTop) scroll_->scrollToTop();
}

void UserTitleEditDialog::selectTab(int tab) {
    // Any index other than TAB_BACK falls back to the front tab, so tab_ holds one of the two
    // known values.
    tab_ = tab == TAB_BACK ? TAB_BACK : TAB_FRONT;
    reload(tab_, true);
}

void UserTitleEditDialog::change(int titleId) {
    SE::play("se_click", 0.3f);
    // part refers to the member itself, so shine has to be worked out before the assignment below;
    // afterwards titleId would always equal part.
    int& part = tab_ == TAB_FRONT ? frontId_ : backId_;
    const int other = tab_ == TAB_FRONT ? backId_ : frontId_;
    const bool shine = titleId != 0 && titleId != part;
    part = titleId;
    if (shine) {
        // Where the new part stands in the combined title: alone in the middle, else on its side.
        float x = SHINE_X_ALONE;
        // With a back part set, a new front part shines at 321 - 50 = 271; with a front part set,
        // a new back part shines at 321 + 50 = 371.
        if (other != 0) x += tab_ == TAB_FRONT ? -SHINE_X_SHIFT : SHINE_X_SHIFT;
        if (ShineEffect* effect = ShineEffect::create(1)) {
            effect->setScale(0.4f);
            effect->setPosition(x, SHINE_Y);
            addChild(effect, SHINE_Z);
        }
        lastShineX_ = x;
    }
    TitleManager* titles = TitleManager::getInstance();
    nameLabel_->setString(titles->getName(titles->generateKey(frontId_, backId_), true));
    // This is the table's own reload: the owned titles are not fetched or sorted again here, and
    // the scroll view is left alone.
    list_->reload(tab_, frontId_, backId_);
}

void UserTitleEditDialog::close() {
    busy_ = true;
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void UserTitleEditDialog::requestChange() {
    // Set before the request goes out, so a second close event cannot send the pair twice while
    // the answer is pending. On success it stays set through the out-animation.
    busy_ = true;
    engine::Weak<UserTitleEditDialog> self(this);
    UserDataManager::getInstance()->changeTitleAsync(frontId_, backId_, [self](int status) {
        UserTitleEditDialog* d = self.get();
        if (d == nullptr) return;
        if (status != 0) {
            d->busy_ = false;  // the choice stays; close again to retry
            return;
        }
        d->scroll_->runAction(Between::to(d->scroll_, "alpha:0", 0.05f, 12));
        d->close();
    });
}

void UserTitleEditDialog::update(float dt) {
    (void)dt;
    // The test comes before popEvent, so an event is not taken from the state while a request or
    // the closing runs.
    if (busy_) return;
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CHOOSE:
            change(e.value);
            break;
        case EVENT_DETAIL:
            if (UserTitleDetailDialog* detail =
                    UserTitleDetailDialog::create(UserDataManager::getInstance()->getTitle(e.value))) {
                StateManager::getInstance()->pushState(detail, nullptr);
            }
            break;
        case EVENT_CLOSE:
            // Only the final ids count: a part that was changed and then changed back closes
            // without a request.
            if (frontId_ == initialFront_ && backId_ == initialBack_) {
                close();
            } else {
                requestChange();
            }
            break;
        default:
            break;
    }
}

}  // namespace tovra
