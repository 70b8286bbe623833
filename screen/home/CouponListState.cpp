/*
 * Lists the coupons valid at the moment of opening and leads from a tapped row to the code entry.
 * init takes the coupons once and builds either a notice or a scrolling table. A tap is not
 * handled in the table's callback but posted as an event with the coupon's id, which update picks
 * up to push the input dialog.
 */
#include "screen/home/CouponListState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCouponModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/CouponCodeInputDialog.h"
#include "screen/shop/CouponListTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

CouponListState* CouponListState::create() { return engine::twoPhaseCreate(new CouponListState()); }

bool CouponListState::init() {
    if (!initDialog(true)) return false;
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(MasterGameTextModel::get("txt_coupon_code"), Window::LEFT, true);
    addChild(window_);

    const auto now = static_cast<std::uint64_t>(UserDataManager::getInstance()->getCurrentTimestamp());
    coupons_ = MasterCouponModel::getAllWhereDate(now);
    // In this branch scrollView_ and table_ stay null, and in the other one emptyLabel_ does, so
    // users of the getters must expect null.
    if (coupons_.empty()) {
        emptyLabel_ = DefaultLabel::create(MasterGameTextModel::get("txt_no_coupon_list"), 30.f);
        if (emptyLabel_ != nullptr) {
            emptyLabel_->setColor(ColorCode::GRAY_TEXT);
            emptyLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            emptyLabel_->setDimensions(552.f, 250.f);
            emptyLabel_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
            emptyLabel_->setPosition(306.f, 458.f);
            window_->addChild(emptyLabel_);
        }
    } else {
        scrollView_ = vantor::FastScrollView::create();
        table_ = CouponListTable::create();
        // Either one missing fails the whole init, since there would be no list to show.
        if (scrollView_ == nullptr || table_ == nullptr) return false;
        scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
        scrollView_->setPosition(1.f, float(Window::FOOTER_HEIGHT));
        scrollView_->setContentSize(
            engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_CONTENTS_HEIGHT)));
        window_->addChild(scrollView_);
        // The table gets its model and scroll view before prepare, and its height is read for the
        // scroll size only after that. Keep this order, and scroll to the top last, once the size
        // is known.
        table_->setModel(coupons_);
        table_->setPosition(0.f, 0.f);
        table_->setScroll(scrollView_);
        table_->prepare();
        // Reaches the list through the state manager and captures no pointer to it. The row's id
        // travels as the event's value.
        table_->setOnTouchCallback([](engine::Node*, std::shared_ptr<MasterCouponModel> coupon) {
            State* current = StateManager::getInstance()->getCurrent();
            if (current == nullptr || !coupon) return;
            current->setEvent(EVENT_COUPON, coupon->getId());
            SE::play("se_click", 0.3f);
        });
        scrollView_->getScrollLayer()->addChild(table_);
        scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, table_->getContentSize().height));
        scrollView_->scrollToTop();
    }
    setWindow(window_);
    AnimIn({});
    return true;
}

void CouponListState::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_COUPON:
            if (CouponCodeInputDialog* input = CouponCodeInputDialog::create()) {
                // The id is set before the push, so the dialog never appears without its coupon.
                // The null callback passed on is also what the success message inherits, so
                // closing that message simply uncovers this list.
                input->setCouponId(e.value);
                StateManager::getInstance()->pushState(input, nullptr);
            }
            break;
        case EVENT_CLOSE:
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        default:
            break;
    }
}

}  // namespace tovra
