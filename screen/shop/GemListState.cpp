/*
 * Drives the gem purchase screen from the product query to the refreshed balance. The first update
 * asks the provider for products; the answer is kept as raw records, reload() turns them into
 * rows_, and a row's position comes back as the event value when it is tapped. A purchase stores
 * its outcome in result_ before finishLoading() closes the overlay, because showResultDialog()
 * reads it once the overlay has gone. Answers may arrive after the screen has gone, so callbacks
 * hold it weakly. The static builders and overlay steps keep no state, so another screen can pass
 * in its members.
 */
#include "screen/shop/GemListState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "bridge/tracking/PartyTrackBridge.h"
#include "manager/UserDataManager.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GemModel.h"
#include "model/PackageBannerModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/HomeScene.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListModelStruct.h"
#include "screen/shop/GemListTable.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopManager.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

constexpr float kListWidth = Window::DEFAULT_WINDOW_WIDTH;
constexpr float kListHeight = Window::DEFAULT_ITEMLIST_HEIGHT - 100;  // 580
constexpr float kListY = 146.f;

// A key the record lacks reads as an empty string, so a record with missing fields still makes a
// row.
std::string member(const vek::ProductMap& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() ? std::string() : found->second;
}

int number(const vek::ProductMap& record, const char* key) { return Converter::toInt(member(record, key)); }

// A grey text button, half size, on the window.
void addTextButton(Window* window, const std::string& textId, int event, float x) {
    // Laid out at twice the shown size: 570 x 80 with font 36 appears as 285 x 40 with font 18.
    // The two callers place their buttons 298 apart (157 and 455), which leaves 13 between them.
    MessageButton* button = MessageButton::create(MasterGameTextModel::get(textId), event, engine::Size(570.f, 80.f));
    if (button == nullptr) return;
    button->setFontSize(36);
    button->setScale(0.5f);
    if (button->getLabel() != nullptr) button->getLabel()->setColor(ColorCode::GRAY_TEXT);
    button->setPosition(engine::Vec2(x, 130.f));
    window->addChild(button);
}

}  // namespace

GemListState* GemListState::create() { return engine::twoPhaseCreate(new GemListState()); }

// Codes 0 and 1 have to be kept out of result_ on a failure: showResultDialog() would return
// silently on 0 and start a balance refresh on 1.
int GemListState::failureResult(int code) {
    return code == RESULT_NONE || code == RESULT_SUCCESS ? RESULT_STORE_FAILED : code;
}

// When no overlay can be made, `closed` is not called from here. The caller then has to give
// finishLoading() the same follow-up as `orAtOnce`, or the chain stops.
LoadingState* GemListState::pushLoading(int type, State::Callback closed) {
    LoadingState* loading = LoadingState::create(type);
    if (loading != nullptr) StateManager::getInstance()->pushState(loading, std::move(closed));
    return loading;
}

// Takes one path or the other: a live overlay is told to finish and its pop callback carries on,
// so `orAtOnce` is ignored; without one, `orAtOnce` runs before this returns.
void GemListState::finishLoading(const engine::Weak<LoadingState>& loading, const std::function<void()>& orAtOnce) {
    if (LoadingState* l = loading.get()) {
        l->done();
    } else if (orAtOnce) {
        orAtOnce();
    }
}

void GemListState::failList(const engine::Weak<LoadingState>& loading, engine::Weak<State> screen, const std::string& text) {
    auto showError = [screen, text] {
        auto closeScreen = [screen](StateEvent) {
            // Sets an event instead of popping, so the screen leaves through its own update() and
            // closing animation.
            if (State* s = screen.get()) s->setEvent(EVENT_CLOSE, 0);
        };
        MessageDialog* dialog = MessageDialog::create(text, GRAVITY_DEFAULT);
        // Without a dialog there is nothing for the player to close, so the screen is told to
        // close at once.
        if (dialog == nullptr) return closeScreen({});
        StateManager::getInstance()->pushState(dialog, closeScreen);
    };
    // The callback must be in place before finishLoading() calls done(), since the overlay was
    // pushed without one and its pop would otherwise show no error.
    if (LoadingState* l = loading.get()) l->setCallback([showError](StateEvent) { showError(); });
    finishLoading(loading, showError);
}

void GemListState::showBuyGem(std::function<void()> after) {
    GemListState* state = create();
    if (state == nullptr) {
        // The caller's follow-up runs even when no screen could be made, so a caller waiting on it
        // is not left hanging.
        if (after) after();
        return;
    }
    state->openedBy_ = 1;
    StateManager::getInstance()->pushState(state, [after = std::move(after)](State::StateEvent) {
        if (after) after();
    });
}

void GemListState::showBuyGemsFromHomeScene(HomeScene* scene) {
    GemListState* state = create();
    // Returns before the buttons are touched: they are enabled again by the pop callback, which
    // would not exist without a pushed screen.
    if (state == nullptr) return;
    state->openedBy_ = 2;
    engine::Weak<HomeScene> home(scene);
    if (scene != nullptr) scene->setEnableWalletAndGemButton(false);
    StateManager::getInstance()->pushState(state, [home](State::StateEvent) {
        if (HomeScene* s = home.get()) s->setEnableWalletAndGemButton(true);
    });
}

int GemListState::storeResult(int status, int code) {
    if (status == 0) return RESULT_SUCCESS;
    // Added in 64 bits because the largest int plus 1 would overflow: 2147483647 becomes
    // 2147483648, which is over the limit and gives RESULT_STORE_FAILED. A code of -1 or 0 becomes
    // 0 or 1 here, and failureResult() turns both into -1.
    const std::int64_t result = std::int64_t{code} + 1;
    if (result > std::numeric_limits<int>::max()) return RESULT_STORE_FAILED;
    return failureResult(static_cast<int>(result));
}

std::shared_ptr<GemModel> GemListState::gemFromRecord(const vek::ProductMap& record) {
    // The record holds text throughout, and the numeric fields are converted one by one.
    // makePurchase() later hands the id, currency code, price, payment id and slot id from this
    // model back to the provider, so a change in how they are read here changes what is ordered.
    auto gem = GemModel::create(member(record, "product_id"), member(record, "title"), member(record, "price"),
                                number(record, "amount"), number(record, "charged"), number(record, "free"));
    const std::string currency = member(record, "currency_code");
    gem->setCurrencySign(CountryManager::getInstance()->findCurrencySign(currency));
    gem->setCurrencyCode(currency);
    gem->setPaymentId(member(record, "payment_id"));
    gem->setDisplayMode(number(record, "display_mode"));
    gem->setSlotId(number(record, "slot_id"));
    gem->setLimitCount(number(record, "limit_count"));
    gem->setLeftCount(number(record, "left_count"));
    gem->setEndTime(Converter::toUnixTime64(member(record, "end_time")));
    gem->setDescription(member(record, "description"));
    gem->setBonus(number(record, "bonus"));
    gem->setImage(member(record, "image"));
    return gem;
}

std::shared_ptr<PackageBannerModel> GemListState::bannerFromRecord(const vek::ProductMap& record) {
    auto banner =
        PackageBannerModel::create(member(record, "package_id"), member(record, "title"), member(record, "price"), 1);
    banner->setCurrencySign(CountryManager::getInstance()->findCurrencySign(member(record, "currency_code")));
    banner->setBanner(member(record, "banner_path"));
    return banner;
}

// The references are the owner's members and are filled in step by step. On false some may already
// be set and the window may already be a child of the owner, so the caller has to fail its own
// init.
bool GemListState::buildListView(State& owner, Window*& window, vantor::FastScrollView*& scroll, GemListTable*& table) {
    window = Window::createFullScreen();
    if (window == nullptr) return false;
    window->setPosition(engine::Vec2(320.f, 455.f));
    window->setTextHeader(MasterGameTextModel::get("s_pay_gem_list_buying"), Window::CENTER, true);
    window->addCloseButton(EVENT_CLOSE);
    owner.addChild(window);

    scroll = vantor::FastScrollView::create();
    if (scroll == nullptr) return false;
    scroll->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll->setPosition(engine::Vec2(0.f, kListY));
    scroll->setContentSize(engine::Size(kListWidth, kListHeight));
    window->addChild(scroll);
    // The sum equals kListY + kListHeight (146 + 580), so the line lies along the top edge of the
    // list. It repeats those values as numbers, so moving the list means changing it too.
    window->addLine(static_cast<int>(kListHeight) + 96 + 130 - 80);  // 726

    table = GemListTable::create();
    if (table == nullptr) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    scroll->getScrollLayer()->addChild(table);
    table->setScroll(scroll);
    // The clipping area is taken from the scroll view, so this comes after the view has its
    // position, size and parent.
    table->setClippingArea(ScrollViewClip::sceneRect(scroll));
    table->prepare();

    // The notice is optional: a failed label leaves it out and the screen still opens. Anchored at
    // its top left, it reaches from 810 down to 730, just above the line at 726.
    if (DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("s_pay_gem_list_giftgem_notice"), 23.f)) {
        notice->setAlignment(engine::TextHAlignment::Left);
        notice->setDimensions(570.f, 80.f);
        notice->setAnchorPoint(engine::Vec2(0.f, 1.f));
        notice->setPosition(engine::Vec2(20.f, 810.f));
        notice->setColor(ColorCode::GRAY_TEXT);
        window->addChild(notice);
    }
    addTextButton(window, "s_pay_gem_list_payment_agreement", EVENT_PAYMENT_TERMS, 157.f);
    addTextButton(window, "s_pay_gem_list_kivo_agreement", EVENT_COMMERCE_TERMS, 455.f);
    owner.setWindow(window);
    return true;
}

void GemListState::showRows(GemListTable* table, vantor::FastScrollView* scroll, const Rows& rows) {
    if (table == nullptr || scroll == nullptr) return;
    // The rows go in first because the table's height, read on the next line, depends on them. The
    // width stays that of the scroll view, so the list scrolls vertically.
    table->setData(rows);
    scroll->setScrollSize(engine::Size(scroll->getContentSize().width, table->getContentSize().height));
    scroll->scrollToTop();
}

bool GemListState::openTermsPage(int event) {
    if (event == EVENT_PAYMENT_TERMS) {
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_FUNDS_SETTLEMENT);
    } else if (event == EVENT_COMMERCE_TERMS) {
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_BUSINESS_RULES);
    } else {
        return false;
    }
    return true;
}

bool GemListState::init() {
    if (!State::init()) return false;
    result_ = RESULT_NONE;
    firstFrame_ = false;
    if (!buildListView(*this, window_, scroll_, table_)) return false;
    AnimIn({});
    // The first update loads the list anyway; a flag left over from before would cause a second
    // load one frame later.
    ShopManager::getInstance()->setIsSalePackMaxParchased(false);
    return true;
}

void GemListState::update(float dt) {
    State::update(dt);
    // The first load waits for a frame because init() runs inside create(), before the screen is
    // pushed. An overlay pushed from there would end up beneath the screen. Events are left for
    // the next frame.
    if (!firstFrame_) {
        firstFrame_ = true;
        reloadGemList();
        return;
    }
    ShopManager* shop = ShopManager::getInstance();
    if (shop->getIsSalePackMaxParchased()) {
        reloadGemList();
        shop->setIsSalePackMaxParchased(false);
    }
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        // The pop is the follow-up of the closing animation, and it is what runs the callback
        // given when the screen was pushed.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_PAYMENT_TERMS:
    case EVENT_COMMERCE_TERMS:
        openTermsPage(pending.event);
        break;
    case EVENT_BUY_GEM:
        // The value is checked for range and kind, since it is just a position in rows_. With two
        // banners and three gems, rows 0 and 1 are banners and 2 to 4 gems, so a buy event with
        // value 1 does nothing.
        if (auto r = row(pending.value); r != nullptr && r->type == GemListModelStruct::TYPE_GEM && r->gem != nullptr) {
            onGemItemClicked(r->gem);
        }
        break;
    case EVENT_PACKAGE:
        if (auto r = row(pending.value);
            r != nullptr && r->type == GemListModelStruct::TYPE_BANNER && r->banner != nullptr) {
            onPackageClicked(r->banner);
        }
        break;
    default:
        break;
    }
}

std::shared_ptr<GemListModelStruct> GemListState::row(int index) const {
    // The sign is tested before the cast to size_t, where -1 would turn into a huge index. Callers
    // get null and drop the event.
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(index)];
}

// The old rows stay on screen until the answer arrives. Both outcomes have to finish the overlay,
// even when the screen has gone, or it would stay up.
void GemListState::reloadGemList() {
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER, nullptr));
    engine::Weak<GemListState> self(this);
    auto failed = [self, loading](int code, const std::string&) {
        GemListState* s = self.get();
        if (s == nullptr) return finishLoading(loading, nullptr);
        s->result_ = code;
        // The records are untouched by a failure, so this rebuilds the rows of the last good
        // answer behind the error dialog.
        s->reload();
        // The error shows once the overlay has gone; closing it closes the screen.
        failList(loading, engine::Weak<State>(s), MasterErrorTextModel::get(code));
    };
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider == nullptr) {
        // Takes the same route as a failed query, so a missing provider also shows an error and
        // closes the screen.
        failed(-1, "");
        return;
    }
    provider->queryProductList(
        [self, loading](std::string cpId, std::vector<vek::ProductMap> gems, std::vector<vek::ProductMap> packages) {
            if (GemListState* s = self.get()) {
                s->gemRecords_ = std::move(gems);
                s->packageRecords_ = std::move(packages);
                s->reload();
                // Kept for sendCommitPayment(), which passes it to the store with each purchase.
                s->cpId_ = std::move(cpId);
            }
            finishLoading(loading, nullptr);
        },
        failed);
}

// Makes no request: the rows come from the records already held. rows_ and the table are replaced
// together because a cell reports a bare index, and the two must agree on what it means.
void GemListState::reload() {
    rows_.clear();
    for (const vek::ProductMap& record : packageRecords_) {
        auto r = std::make_shared<GemListModelStruct>();
        r->banner = bannerFromRecord(record);
        r->type = GemListModelStruct::TYPE_BANNER;
        rows_.push_back(std::move(r));
    }
    for (const vek::ProductMap& record : gemRecords_) {
        auto r = std::make_shared<GemListModelStruct>();
        r->gem = gemFromRecord(record);
        r->type = GemListModelStruct::TYPE_GEM;
        rows_.push_back(std::move(r));
    }
    showRows(table_, scroll_, rows_);
}

void GemListState::onGemItemClicked(const std::shared_ptr<GemModel>& gem) {
    SE::play("se_click", 0.3f);
    makePurchase(gem);
}

void GemListState::makePurchase(const std::shared_ptr<GemModel>& gem) {
    // Clears the last outcome, so an overlay that goes away before any answer makes
    // showResultDialog() do nothing instead of repeating an old result.
    result_ = RESULT_NONE;
    engine::Weak<GemListState> self(this);
    auto showResult = [self] {
        if (GemListState* s = self.get()) s->showResultDialog();
    };
    engine::Weak<LoadingState> loading(
        pushLoading(LoadingState::TYPE_CENTER_DIMMED, [showResult](StateEvent) { showResult(); }));
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider == nullptr) {
        result_ = RESULT_STORE_FAILED;
        finishLoading(loading, showResult);
        return;
    }
    // The callbacks share ownership of the gem, so it outlives a reload that clears rows_ in the
    // meantime.
    provider->queryOrder(
        gem->getGemId(), gem->getCurrencyCode(), gem->getPrice(), gem->getPaymentId(), gem->getSlotId(),
        [self, gem, loading, showResult](std::string orderId, std::string orderStatus) {
            GemListState* s = self.get();
            if (s == nullptr) return finishLoading(loading, nullptr);
            s->result_ = RESULT_NONE;
            // The overlay stays up across both steps: the reservation does not finish it but
            // passes it on here for the store step to close.
            s->purchaseLoading_ = loading;
            s->sendCommitPayment(gem, orderId, orderStatus);
        },
        [self, loading, showResult](int code, const std::string&) {
            if (GemListState* s = self.get()) s->result_ = failureResult(code);
            finishLoading(loading, showResult);
        });
}

// Expects purchaseLoading_ to hold the overlay of this purchase. The outcome arrives through the
// callback, or at once when there is no provider or the call reports that it was not sent.
void GemListState::sendCommitPayment(const std::shared_ptr<GemModel>& gem, const std::string& orderId,
                                     const std::string& orderStatus) {
    engine::Weak<GemListState> self(this);
    engine::Weak<LoadingState> loading = purchaseLoading_;
    auto showResult = [self] {
        if (GemListState* s = self.get()) s->showResultDialog();
    };
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    const bool sent =
        provider != nullptr &&
        provider->doInAppPurchase(cpId_, gem->getGemId(), gem->getCurrencyCode(), gem->getPrice(), orderId, orderStatus,
                                  [self, gem, loading, showResult](int status, int code, std::string) {
                                      const int result = storeResult(status, code);
                                      if (result == RESULT_SUCCESS) {
                                          // Stands outside the check for the screen, so a
                                          // successful payment is reported even if the screen has
                                          // gone by then.
                                          vek::PartyTrackBridge::sendPayment(Converter::toFloat(gem->getPrice()),
                                                                             gem->getCurrencyCode(), gem->getTitle());
                                      }
                                      if (GemListState* s = self.get()) s->result_ = result;
                                      finishLoading(loading, showResult);
                                  });
    if (!sent) {
        // Nothing will ever answer: a failed purchase at once.
        result_ = RESULT_STORE_FAILED;
        finishLoading(loading, showResult);
    }
}

void GemListState::showResultDialog() {
    std::string text;
    switch (result_) {
    case RESULT_NONE:
        return;
    case RESULT_SUCCESS: {
        engine::Weak<GemListState> self(this);
        // Success shows no dialog: the balance is fetched first and the list is loaded after it,
        // whether or not the balance could be read.
        updateTotalGemAsync([self] {
            if (GemListState* s = self.get()) s->reloadGemList();
        });
        return;
    }
    case RESULT_CANCELLED:
        text = MasterGameTextModel::get("s_pay_gem_list_cancel_buy");
        break;
    case RESULT_DEFERRED:
        text = MasterGameTextModel::get("txt_pay_gem_list_buy_deferred");
        break;
    default:
        // Takes the remaining codes, those of the reservation and the store as well as
        // RESULT_STORE_FAILED, and looks their text up by number.
        text = MasterErrorTextModel::get(result_);
        break;
    }
    MessageDialog* dialog = MessageDialog::create(text, true, GRAVITY_DEFAULT);
    // The reload normally waits for the dialog to close; without a dialog it starts right away.
    if (dialog == nullptr) return reloadGemList();
    engine::Weak<GemListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        if (GemListState* s = self.get()) s->reloadGemList();
    });
}

// `then` runs on success, on failure and without a provider alike, so the caller's chain goes on.
// A failed query leaves the player's total as it was.
void GemListState::updateTotalGemAsync(std::function<void()> then) {
    auto after = [then](StateEvent) {
        if (then) then();
    };
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER_DIMMED, after));
    auto atOnce = [after] { after({}); };
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider == nullptr) return finishLoading(loading, atOnce);
    provider->queryBalance(
        [loading, atOnce](std::map<std::string, std::int64_t> balance) {
            if (const auto total = balance.find("total"); total != balance.end()) {
                // The balance is 64 bits wide and the stored total an int, so 3000000000 is held
                // at 2147483647 instead of wrapping to a negative number. An answer without a
                // total changes nothing, rather than setting 0.
                const std::int64_t gems = std::clamp<std::int64_t>(total->second, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                UserDataManager::getInstance()->setTotalGems(static_cast<int>(gems));
            }
            finishLoading(loading, atOnce);
        },
        [loading, atOnce](int, const std::string&) { finishLoading(loading, atOnce); });
}

void GemListState::onPackageClicked(const std::shared_ptr<PackageBannerModel>& banner) {
    SE::play("se_click", 0.3f);
    const int packageId = Converter::toInt(banner->getPackageId());
    if (packageId <= 0) return;
    result_ = RESULT_NONE;
    // No pop callback is given: after a visit to the pack shop the list is reloaded by the flag
    // that update() polls, not by the return itself.
    if (PackShopState* pack = PackShopState::create(packageId)) StateManager::getInstance()->pushState(pack, nullptr);
}

}  // namespace tovra
