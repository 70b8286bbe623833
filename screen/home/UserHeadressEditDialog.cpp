/*
 * Lets the player try on owned headdresses and store one for an equipment preset. init builds the
 * window, figure, picker and the two round buttons; arrange decides the picker's order. A tap
 * becomes an event that update passes to select, which changes only the preview, the name and
 * selectedItemId_. confirm compares that id with initialItemId_ and either closes or sends the
 * request, with the screen locked and requesting_ set until the answer.
 */
#include "screen/home/UserHeadressEditDialog.h"

#include <algorithm>
#include <charconv>

#include "Classes/Util/Animation/Between.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "model/UserHeaddressesModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/HeadressEditHorizontalListTable.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

// The obtained-at text as a time; text that does not read counts as 0 (oldest).
long long obtainedTime(const UserHeaddressesModel& headdress) {
    const std::string text = headdress.getObtainedAt();
    long long value = 0;
    // from_chars does not throw: empty text, text without leading digits or a number too large for
    // long long leaves the 0 set above.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

UserHeadressEditDialog* UserHeadressEditDialog::create(int equipmentId, const std::shared_ptr<PlayerModel>& player) {
    return engine::twoPhaseCreate(new UserHeadressEditDialog(),
                                  [&](UserHeadressEditDialog* d) { return d->init(equipmentId, player); });
}

bool UserHeadressEditDialog::isSort(int itemId) {
    return std::find(FIXED_ORDER.begin(), FIXED_ORDER.end(), itemId) == FIXED_ORDER.end();
}

// Null entries are dropped. For example, owned 6000046, A (time 10), 6000000 and B (time 20) give
// B, A by time and 6000000, 6000046 as the fixed part, so the result is 6000000, B, A, 6000046.
UserHeadressEditDialog::Headdresses UserHeadressEditDialog::arrange(const Headdresses& owned) {
    Headdresses byTime;
    for (const auto& h : owned)
        if (h && isSort(h->getItemId())) byTime.push_back(h);
    // The stable sort keeps headdresses with equal times in the order they were owned, so the list
    // does not shuffle between openings.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return obtainedTime(*a) > obtainedTime(*b); });
    Headdresses fixed;
    // The outer loop runs over the ids, not the owned list, and that is what puts the result in
    // FIXED_ORDER.
    for (int id : FIXED_ORDER)
        for (const auto& h : owned)
            if (h && h->getItemId() == id) fixed.push_back(h);
    // The insert below needs a first fixed entry, as begin() + 1 is not valid on an empty vector.
    if (fixed.empty()) return byTime;
    fixed.insert(fixed.begin() + 1, byTime.begin(), byTime.end());
    return fixed;
}

bool UserHeadressEditDialog::init(int equipmentId, const std::shared_ptr<PlayerModel>& player) {
    if (!State::init()) return false;
    SE::play("se_open", 0.2f);
    player_ = player;
    equipmentId_ = equipmentId;

    contents_ = Window::create(engine::Size(612, 650));
    if (contents_ == nullptr) return false;
    contents_->setPosition(320.f, 570.f);
    contents_->addLine(220);
    addChild(contents_);
    const float half = contents_->getSize().width / 2.f;
    if (DefaultLabel* label = DefaultLabel::create("", 30.f)) {
        label->setColor(ColorCode::TEXT);
        label->setPosition(half, 260.f);
        contents_->addChild(label);
        nameLabel_ = label;
    }
    if (Avatar* avatar = Avatar::create()) {
        avatar->showShadow(false);
        avatar->setModel(player, false);
        avatar->setTag(TAG_AVATAR);
        avatar->setPosition(310.f, 300.f);
        avatar->setScale(1.2f);
        contents_->addChild(avatar);
    }
    // Without a head item both ids stay -1 and the name stays empty, so a yes before any tap still
    // counts as unchanged.
    if (player && player->getHead()) {
        initialItemId_ = selectedItemId_ = player->getHead()->getMasterItemId();
        if (nameLabel_ != nullptr) nameLabel_->setString(MasterItemModel::create(initialItemId_)->getName());
    }

    const Headdresses list = arrange(UserDataManager::getInstance()->getHeadDressesList(true));
    scrollView_ = vantor::FastScrollView::create();
    picker_ = HeadressEditHorizontalListTable::create();
    if (scrollView_ == nullptr || picker_ == nullptr) return false;
    scrollView_->setScrollDirection(vantor::FastScrollView::HORIZONTAL);
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(3.f, 0.f);
    scrollView_->setContentSize(engine::Size(606.f, float(CELL_HEIGHT)));
    contents_->addChild(scrollView_);
    picker_->setScroll(scrollView_);
    engine::Weak<UserHeadressEditDialog> self(this);
    picker_->setOnTouchCallback([self](engine::Node*, std::shared_ptr<UserHeaddressesModel> headdress) {
        // A cell without a headdress sends no event.
        if (UserHeadressEditDialog* d = self.get(); d != nullptr && headdress)
            d->setEvent(EVENT_SELECT, headdress->getItemId());
    });
    scrollView_->getScrollLayer()->addChild(picker_);
    picker_->setModel(list);
    // The width follows the list: 10 headdresses give 1800 points to scroll, while 3 give 540,
    // less than the 606 of the view.
    scrollView_->setScrollSize(engine::Size(float(CELL_WIDTH * list.size()), float(CELL_HEIGHT)));
    scrollView_->scrollToTop();

    yesButton_ = CircleButton::create(CircleButton::YES, EVENT_YES);
    noButton_ = CircleButton::create(CircleButton::NO, EVENT_NO);
    if (yesButton_ == nullptr || noButton_ == nullptr) return false;
    yesButton_->setPosition(420.f, 160.f);
    noButton_->setPosition(220.f, 160.f);
    // The buttons are children of the dialog, not of the window, and have their own animations;
    // buttonsIn and buttonsOut move them.
    addChild(yesButton_);
    addChild(noButton_);
    buttonsIn();

    scrollView_->setCascadeOpacityEnabled(true);
    scrollView_->setOpacity(0);
    scrollView_->runAction(Between::to(scrollView_, "alpha:1", 0.7f, 11));
    setWindow(contents_);
    AnimIn(nullptr);
    return true;
}

// Finds the figure by its tag and returns null when the window or figure was not made, so callers
// check the result.
Avatar* UserHeadressEditDialog::getAvatar() const {
    return contents_ ? dynamic_cast<Avatar*>(contents_->getChildByTag(TAG_AVATAR)) : nullptr;
}

void UserHeadressEditDialog::update(float dt) {
    (void)dt;
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_SELECT:
        select(e.value);
        break;
    case EVENT_NO:
        buttonsOut();
        close(true);
        break;
    case EVENT_YES:
        confirm();
        break;
    default:
        break;
    }
}

// Nothing is sent here, so the player can tap through headdresses freely and return to the first
// one; only the last id matters to confirm.
void UserHeadressEditDialog::select(int itemId) {
    if (Avatar* avatar = getAvatar()) avatar->changeHeaddress(itemId);
    selectedItemId_ = itemId;
    if (nameLabel_ != nullptr) nameLabel_->setString(MasterItemModel::create(itemId)->getName());
    SE::play("se_click", 0.3f);
}

void UserHeadressEditDialog::buttonsOut() {
    yesButton_->animOut();
    noButton_->animOut();
}

void UserHeadressEditDialog::buttonsIn() {
    yesButton_->animIn();
    noButton_->animIn();
}

void UserHeadressEditDialog::confirm() {
    if (requesting_) return;
    // The lock covers the time the request is out. The unchanged path below and the answer's
    // callback both release it.
    lockScreen(true);
    buttonsOut();
    if (selectedItemId_ == initialItemId_) {
        lockScreen(false);
        close(false);
        return;
    }
    // Set before the call, so the guard at the top already holds if the answer comes at once.
    requesting_ = true;
    engine::Weak<UserHeadressEditDialog> self(this);
    UserDataManager::getInstance()->changeHeaddressAsync(equipmentId_, selectedItemId_, [self](int status) {
        UserHeadressEditDialog* d = self.get();
        if (d == nullptr) return;
        d->requesting_ = false;
        d->lockScreen(false);
        if (status == 0) {
            d->close(true);
        } else {
            // The request sender has shown the error; the choice stays.
            d->buttonsIn();
        }
    });
}

// No and a successful change fade the list out quickly; a yes without a change passes false and
// leaves it to go with the window. The pop waits for AnimOut's callback.
void UserHeadressEditDialog::close(bool fadeList) {
    if (fadeList && scrollView_ != nullptr) scrollView_->runAction(Between::to(scrollView_, "alpha:0", 0.05f, 12));
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
