/*
 * Runs the screen that sells one pack, from loading its contents to the message after a purchase.
 * The first update asks the billing provider for the pack's records, reload turns them into rows
 * for the table, and later updates handle one queued event each. A purchase goes through an order,
 * then the store, then endPurchase and showResultDialog, with result_ carrying the outcome between
 * these steps. Closing the result message asks for the list again, so the rows follow what the
 * purchase changed. Provider callbacks hold the screen weakly, because an answer can arrive after
 * it has gone.
 */
#include "screen/shop/PackShopState.h"

#include <utility>

#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "bridge/tracking/PartyTrackBridge.h"
#include "manager/UserDataManager.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/GemModel.h"
#include "model/PackItemModel.h"
#include "model/PackageBannerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/PackItemListModelStruct.h"
#include "screen/shop/PackItemListTable.h"
#include "screen/shop/ShopGuardianBuyDialog.h"
#include "screen/shop/ShopItemListState.h"
#include "screen/shop/ShopManager.h"
#include "store/UserDefaultManager.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// A missing key reads as an empty string, so rowsOf can build its models from a record that lacks
// some fields.
std::string field(const vek::ProductMap& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

std::shared_ptr<vek::KivoAuthProvider> billing() { return vek::KivoAuthProvider::getKivoProvider(); }

}  // namespace

// An id of 0 or below is refused before anything is allocated, so callers must expect null.
PackShopState* PackShopState::create(int packageId) {
    if (packageId <= 0) return nullptr;
    return engine::twoPhaseCreate(new PackShopState(), [&](PackShopState* s) { return s->init(packageId); });
}

// Success gives an empty text because showResultDialog builds that message itself, with the pack's
// title. A result without a case of its own is shown with its number: 12, if it had none, would
// add "(12)" on a second line.
std::string PackShopState::resultText(int result) {
    switch (result) {
        case RESULT_NONE:
        case RESULT_SUCCESS:
            return "";
        case RESULT_CANCELLED:
            return MasterGameTextModel::get("s_pay_pack_list_cancel_buy");
        case RESULT_DEFERRED:
            return MasterGameTextModel::get("txt_pay_gem_list_buy_deferred");
        default:
            return MasterGameTextModel::get("s_pay_pack_list_buy_failed") + "\n(" + std::to_string(result) + ")";
    }
}

// One record gives the banner row, the gem row and then one row per good, in that order. Cells
// post their position in this list as the event value, so the order here is also what row()
// resolves later.
std::vector<PackShopState::Row> PackShopState::rowsOf(const vek::ProductMap& record) {
    const std::string currencyCode = field(record, "currency_code");
    const std::string sign = CountryManager::getInstance()->findCurrencySign(currencyCode);
    std::vector<Row> rows;

    auto banner = PackageBannerModel::create(field(record, "package_id"), field(record, "title"), field(record, "price"), 2);
    banner->setBanner(field(record, "banner_path"));
    banner->setUrl(field(record, "url"));
    banner->setCurrencySign(sign);
    banner->setCurrencyCode(currencyCode);
    banner->setEndTime(Converter::toUnixTime64(field(record, "end_time")));
    auto bannerRow = std::make_shared<PackItemListModelStruct>();
    bannerRow->banner = banner;
    bannerRow->type = PackItemListModelStruct::TYPE_BANNER;
    rows.push_back(bannerRow);

    auto gem = GemListState::gemFromRecord(record);
    // makePurchase reads it back from there for the order, so this line must stay after
    // gemFromRecord, which creates the model.
    gem->setPaymentId(field(record, "package_id"));  // the package id travels in the payment id
    gem->setImage(field(record, "icon_path"));
    auto gemRow = std::make_shared<PackItemListModelStruct>();
    gemRow->gem = gem;
    gemRow->type = PackItemListModelStruct::TYPE_GEM;
    rows.push_back(gemRow);

    for (auto& good : PackItemModel::createListFromGoods(field(record, "goods"))) {
        auto goodRow = std::make_shared<PackItemListModelStruct>();
        goodRow->item = std::move(good);
        goodRow->type = PackItemListModelStruct::TYPE_GOOD;
        rows.push_back(goodRow);
    }
    return rows;
}

bool PackShopState::init(int packageId) {
    if (!State::init()) return false;
    packageId_ = packageId;
    result_ = RESULT_NONE;
    firstFrameDone_ = false;

    // The window is required, as are the scroll view and the table below; the subtitle and the
    // agreement buttons are optional, and the screen opens without any that cannot be created.
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTextHeader(MasterGameTextModel::get("txt_package_shop_title"), Window::CENTER, false);
    window_->addCloseButton(EVENT_CLOSE);
    addChild(window_);

    if (DefaultLabel* sub = DefaultLabel::create(MasterGameTextModel::get("txt_package_shop_sub_title"), 23.f)) {
        sub->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sub->setPosition(engine::Vec2(Window::DEFAULT_WINDOW_WIDTH / 2.f, Window::DEFAULT_WINDOW_HEIGHT - 70.f));
        sub->setColor(ColorCode::WHITE);
        window_->addChild(sub);
    }
    window_->addLine(Window::DEFAULT_WINDOW_HEIGHT - 100);

    scroll_ = vantor::FastScrollView::create();
    table_ = PackItemListTable::create();
    if (scroll_ == nullptr || table_ == nullptr) return false;
    // The scroll view gets its position, size and parent before its rectangle is read for the
    // table. Reading it earlier would clip the rows' buttons to the wrong place.
    scroll_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll_->setPosition(engine::Vec2(0.f, 146.f));
    scroll_->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_ITEMLIST_HEIGHT - 45));
    window_->addChild(scroll_);
    // The goods take their long presses inside the list's visible rectangle.
    table_->setClippingArea(ScrollViewClip::sceneRect(scroll_));
    table_->setPosition(engine::Vec2(0.f, 0.f));
    table_->setScroll(scroll_);
    scroll_->getScrollLayer()->addChild(table_);

    const struct {
        const char* text;
        int event;
        float x;
    } agreements[] = {
        {"s_pay_gem_list_payment_agreement", EVENT_PAYMENT_AGREEMENT, 157.f},
        {"s_pay_gem_list_kivo_agreement", EVENT_KIVO_AGREEMENT, 455.f},
    };
    for (const auto& a : agreements) {
        // Created at twice the shown size and then halved: 570 x 80 becomes 285 x 40, and the font
        // of 36 appears as 18.
        MessageButton* button = MessageButton::create(MasterGameTextModel::get(a.text), a.event, engine::Size(570.f, 80.f));
        if (button == nullptr) continue;
        button->setFontSize(36);
        button->setScale(0.5f);
        if (DefaultLabel* label = button->getLabel()) label->setColor(ColorCode::GRAY_TEXT);
        button->setPosition(engine::Vec2(a.x, 130.f));
        window_->addChild(button);
    }

    // Not asked for again by the item shop, even when this pack cannot be loaded.
    UserDefaultManager::getInstance()->setBoolForKey(ShopItemListState::KEY_SHOP_POPUP_PACK_DIALOG, false);
    setWindow(window_);
    AnimIn([] {});
    return true;
}

void PackShopState::update(float dt) {
    State::update(dt);
    // Once closing has begun, no event is handled any more, so a tap during the closing animation
    // can neither start a purchase nor pop the state twice.
    if (closing_) return;
    // The first request waits for the first update instead of running in init, since it pushes a
    // loading state on top of this one. Events queued by then stay for the next update.
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        reloadGemList();
        return;
    }
    const StateEvent event = popEvent();
    if (event.event != 0) handle(event);
}

// The pointer leads into rows_ and is valid only until the next reload, which clears that list.
// Null means that the index fits no current row.
const PackShopState::Row* PackShopState::row(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(index)];
}

void PackShopState::handle(StateEvent event) {
    StateManager* states = StateManager::getInstance();
    switch (event.event) {
        case EVENT_CLOSE:
            closing_ = true;
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_PAYMENT_AGREEMENT:
        case EVENT_KIVO_AGREEMENT:
            GemListState::openTermsPage(event.event);
            break;
        // The value is the row index posted by an item or material row. The row is looked up again
        // and must be a good, since the list may have been rebuilt after the cell was made.
        case EVENT_ITEM_DETAIL: {
            const Row* r = row(event.value);
            if (r == nullptr || (*r)->item == nullptr) return;
            SE::play("se_click", 0.3f);
            auto item = MasterItemModel::create((*r)->item->getTargetId());
            if (item == nullptr) return;
            if (ItemDetailDialog* sheet = ItemDetailDialog::create(item, false, false, nullptr, {})) {
                states->pushState(sheet, nullptr);
            }
            break;
        }
        case EVENT_GUARDIAN_DETAIL: {
            const Row* r = row(event.value);
            if (r == nullptr || (*r)->item == nullptr) return;
            SE::play("se_click", 0.3f);
            ShopGuardianBuyDialog::pushGuardianSheet((*r)->item->getTargetId());
            break;
        }
        case EVENT_BANNER: {
            const Row* r = row(event.value);
            if (r == nullptr || (*r)->banner == nullptr) return;
            WebViewState::pushWebViewState((*r)->banner->getUrl());
            break;
        }
        // The value is not used: the purchase is for the gem product kept by the last reload, and
        // nothing happens before one has been read.
        case EVENT_BUY:
            if (product_ != nullptr) onGemItemClicked(product_);
            break;
        default:
            break;
    }
}

// Used for the first load and again after each result message. Whichever way the request ends, the
// loading state is finished, even if the screen itself is gone.
void PackShopState::reloadGemList() {
    engine::Weak<PackShopState> self(this);
    engine::Weak<LoadingState> overlay(GemListState::pushLoading(LoadingState::TYPE_CENTER, nullptr));
    // Shared by the missing provider and the failed request, so both store a result, rebuild the
    // rows and report the error in the same way.
    const auto fail = [self, overlay](int code, std::string) {
        PackShopState* s = self.get();
        if (s == nullptr) return GemListState::finishLoading(overlay, nullptr);
        s->result_ = GemListState::failureResult(code);
        s->reload();  // from the records kept before
        GemListState::failList(overlay, engine::Weak<State>(s), MasterErrorTextModel::get(code));
    };
    auto provider = billing();
    if (provider == nullptr) return fail(-1, "");
    provider->queryPackProductList(
        packageId_,
        [self, overlay](std::string cpId, std::vector<vek::ProductMap> records) {
            if (PackShopState* s = self.get()) {
                s->records_ = std::move(records);
                s->reload();
                // Kept for sendCommitPayment, which passes it to the store with the purchase.
                s->cpId_ = std::move(cpId);
            }
            GemListState::finishLoading(overlay, nullptr);
        },
        fail);
}

void PackShopState::reload() {
    rows_.clear();
    if (records_.empty()) {
        // No longer offered (sold out or past its limit): the gem list learns of it, and the
        // screen closes at its next step, after any dialog above it has gone.
        ShopManager::getInstance()->setIsSalePackMaxParchased(true);
        setEvent(EVENT_CLOSE, 0);
    }
    for (const vek::ProductMap& record : records_) {
        for (Row& r : rowsOf(record)) {
            // The banner and the gem are copied out before the row is moved into rows_, as the
            // move leaves r empty. banner_ later supplies the title for the success message.
            if (r->banner != nullptr) banner_ = r->banner;
            if (r->gem != nullptr) product_ = r->gem;
            rows_.push_back(std::move(r));
        }
    }
    if (table_ == nullptr || scroll_ == nullptr) return;
    // The data goes in first because the scroll size is taken from the table's height, which
    // depends on the rows. The return to the top comes last, when the new size is known.
    table_->setData(rows_);
    scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
    scroll_->scrollToTop();
}

void PackShopState::onGemItemClicked(const std::shared_ptr<GemModel>& gem) {
    if (purchaseLoading_) return;  // one purchase at a time
    SE::play("se_click", 0.3f);
    // Cleared so that a result of an earlier purchase cannot be shown again: with RESULT_NONE,
    // showResultDialog does nothing.
    result_ = RESULT_NONE;
    engine::Weak<PackShopState> self(this);
    // Pushed before makePurchase, which can fail at once and call endPurchase; that call needs
    // this loading state to finish.
    purchaseLoading_ = GemListState::pushLoading(LoadingState::TYPE_CENTER_DIMMED, [self](StateEvent) {
        if (PackShopState* s = self.get()) s->showResultDialog();
    });
    makePurchase(gem);
}

// Each outcome of a purchase comes through here, with result_ already set, since the dialog reads
// it. Clearing purchaseLoading_ is what allows the next purchase, and it comes after finishLoading
// because that call still needs the value.
void PackShopState::endPurchase() {
    engine::Weak<PackShopState> self(this);
    GemListState::finishLoading(purchaseLoading_, [self] {
        if (PackShopState* s = self.get()) s->showResultDialog();
    });
    purchaseLoading_ = nullptr;
}

// The first of two steps: it asks for an order, and only an order that was granted leads on to the
// store. The callback holds its own share of the gem, so a reload that replaces product_ meanwhile
// does not change what is being bought.
void PackShopState::makePurchase(const std::shared_ptr<GemModel>& gem) {
    engine::Weak<PackShopState> self(this);
    auto provider = billing();
    if (provider == nullptr) {
        result_ = RESULT_STORE_FAILED;
        return endPurchase();
    }
    provider->queryPackOrder(
        gem->getGemId(), gem->getCurrencyCode(), gem->getPrice(), gem->getPaymentId(),
        [self, gem](std::string orderId, std::string orderStatus) {
            if (PackShopState* s = self.get()) s->sendCommitPayment(gem, orderId, orderStatus);
        },
        [self](int code, std::string) {
            if (PackShopState* s = self.get()) {
                s->result_ = GemListState::failureResult(code);
                s->endPurchase();
            }
        });
}

void PackShopState::sendCommitPayment(const std::shared_ptr<GemModel>& gem, const std::string& orderId,
                                      const std::string& orderStatus) {
    result_ = RESULT_NONE;
    auto provider = billing();
    // False if there is no provider or the call was not accepted; in both cases the callback
    // cannot be relied on to end the purchase.
    const bool sent = provider != nullptr &&
                      provider->doInAppPurchase(
                          cpId_, gem->getGemId(), gem->getCurrencyCode(), gem->getPrice(), orderId, orderStatus,
                          [self = engine::Weak<PackShopState>(this), gem](int status, int code, std::string) {
                              PackShopState* s = self.get();
                              if (s == nullptr) return;
                              s->result_ = GemListState::storeResult(status, code);
                              // The payment is reported for tracking only on success; a cancelled,
                              // deferred or failed purchase goes straight to its message.
                              if (s->result_ == RESULT_SUCCESS) {
                                  vek::PartyTrackBridge::sendPayment(Converter::toFloat(gem->getPrice()),
                                                                     gem->getCurrencyCode(), gem->getTitle());
                              }
                              s->endPurchase();
                          });
    if (!sent) {  // nothing will ever answer: a failed purchase at once
        result_ = RESULT_STORE_FAILED;
        endPurchase();
    }
}

// Each message leads back to reloadGemList when it closes, after a failure too. If the pack can no
// longer be bought after a success, that request returns no records and reload closes the screen.
void PackShopState::showResultDialog() {
    if (result_ == RESULT_NONE) return;
    engine::Weak<PackShopState> self(this);
    const auto askAgain = [self](State::StateEvent) {
        if (PackShopState* s = self.get()) s->reloadGemList();
    };
    const auto show = [askAgain](const std::string& text) {
        if (MessageDialog* message = MessageDialog::create(text, true, GRAVITY_DEFAULT)) {
            StateManager::getInstance()->pushState(message, askAgain);
        } else {
            // With no dialog there is nothing to close, so the list is refreshed directly.
            askAgain({});
        }
    };
    if (result_ != RESULT_SUCCESS) {
        show(resultText(result_));
        return;
    }
    // The text is completed before the balance is asked for and travels in the callback by value,
    // so later changes to banner_ do not affect it.
    auto text = TemplateModel::create(MasterGameTextModel::get("s_pay_pack_list_buy_success"));
    text->assign("#pack#", banner_ != nullptr ? banner_->getTitle() : std::string());
    updateTotalGemAsync([show, message = text->toString()] { show(message); });
}

// Runs after in each case: no provider, a balance received or a failed request. A success message
// therefore never depends on the balance, and the request only decides whether the stored gem
// total is renewed.
void PackShopState::updateTotalGemAsync(std::function<void()> after) {
    engine::Weak<LoadingState> overlay(GemListState::pushLoading(LoadingState::TYPE_CENTER_DIMMED, [after](StateEvent) {
        if (after) after();
    }));
    auto provider = billing();
    if (provider == nullptr) return GemListState::finishLoading(overlay, after);
    provider->queryBalance(
        [overlay, after](std::map<std::string, int64_t> balance) {
            const auto total = balance.find("total");
            // An answer without a "total" entry leaves the stored number as it was instead of
            // setting it to 0.
            if (total != balance.end()) UserDataManager::getInstance()->setTotalGems(static_cast<int>(total->second));
            GemListState::finishLoading(overlay, after);
        },
        [overlay, after](int, std::string) {
            GemListState::finishLoading(overlay, after);  // silent: the message follows all the same
        });
}

}  // namespace tovra
