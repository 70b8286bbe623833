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

namespace tovra {

namespace {

constexpr float kListWidth = Window::DEFAULT_WINDOW_WIDTH;
constexpr float kListHeight = Window::DEFAULT_ITEMLIST_HEIGHT - 100;  // 580
constexpr float kListY = 146.f;

std::string member(const vek::ProductMap& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() ? std::string() : found->second;
}

int number(const vek::ProductMap& record, const char* key) { return Converter::toInt(member(record, key)); }

// A failure code that would read as no result or as success stands for an unknown failure.
int failureResult(int code) {
    return code == GemListState::RESULT_NONE || code == GemListState::RESULT_SUCCESS ? GemListState::RESULT_STORE_FAILED
                                                                                      : code;
}

LoadingState* pushLoading(LoadingState::Type type, State::Callback closed) {
    LoadingState* loading = LoadingState::create(type);
    if (loading != nullptr) StateManager::getInstance()->pushState(loading, std::move(closed));
    return loading;
}

// Pops the overlay; without one (it could not be made) the next step runs at once.
void finish(const engine::Weak<LoadingState>& loading, const std::function<void()>& orAtOnce) {
    if (LoadingState* l = loading.get()) {
        l->done();
    } else if (orAtOnce) {
        orAtOnce();
    }
}

}  // namespace

GemListState* GemListState::create() { return engine::twoPhaseCreate(new GemListState()); }

void GemListState::showBuyGem(std::function<void()> after) {
    GemListState* state = create();
    if (state == nullptr) {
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
    const std::int64_t result = std::int64_t{code} + 1;
    if (result > std::numeric_limits<int>::max()) return RESULT_STORE_FAILED;
    return failureResult(static_cast<int>(result));
}

std::shared_ptr<GemModel> GemListState::gemFromRecord(const vek::ProductMap& record) {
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

bool GemListState::init() {
    if (!State::init()) return false;
    result_ = RESULT_NONE;
    firstFrame_ = false;

    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTextHeader(MasterGameTextModel::get("s_pay_gem_list_buying"), Window::CENTER, true);
    window_->addCloseButton(EVENT_CLOSE);
    addChild(window_);

    scroll_ = vantor::FastScrollView::create();
    if (scroll_ == nullptr) return false;
    scroll_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll_->setPosition(engine::Vec2(0.f, kListY));
    scroll_->setContentSize(engine::Size(kListWidth, kListHeight));
    window_->addChild(scroll_);
    window_->addLine(static_cast<int>(kListHeight) + 96 + 130 - 80);  // 726

    table_ = GemListTable::create();
    if (table_ == nullptr) return false;
    table_->setPosition(engine::Vec2(0.f, 0.f));
    scroll_->getScrollLayer()->addChild(table_);
    table_->setScroll(scroll_);
    table_->prepare();

    if (DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("s_pay_gem_list_giftgem_notice"), 23.f)) {
        notice->setAlignment(engine::TextHAlignment::Left);
        notice->setDimensions(570.f, 80.f);
        notice->setAnchorPoint(engine::Vec2(0.f, 1.f));
        notice->setPosition(engine::Vec2(20.f, 810.f));
        notice->setColor(ColorCode::GRAY_TEXT);
        window_->addChild(notice);
    }
    addTextButton("s_pay_gem_list_payment_agreement", EVENT_PAYMENT_TERMS, 157.f);
    addTextButton("s_pay_gem_list_kivo_agreement", EVENT_COMMERCE_TERMS, 455.f);

    setWindow(window_);
    AnimIn({});
    ShopManager::getInstance()->setIsSalePackMaxParchased(false);
    return true;
}

void GemListState::addTextButton(const std::string& textId, int event, float x) {
    MessageButton* button = MessageButton::create(MasterGameTextModel::get(textId), event, engine::Size(570.f, 80.f));
    if (button == nullptr) return;
    button->setFontSize(36);
    button->setScale(0.5f);
    if (button->getLabel() != nullptr) button->getLabel()->setColor(ColorCode::GRAY_TEXT);
    button->setPosition(engine::Vec2(x, 130.f));
    window_->addChild(button);
}

void GemListState::update(float dt) {
    State::update(dt);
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
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_PAYMENT_TERMS:
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_FUNDS_SETTLEMENT);
        break;
    case EVENT_COMMERCE_TERMS:
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_BUSINESS_RULES);
        break;
    case EVENT_BUY_GEM:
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
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(index)];
}

void GemListState::reloadGemList() {
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER, nullptr));
    engine::Weak<GemListState> self(this);
    auto failed = [self, loading](int code, const std::string&) {
        GemListState* s = self.get();
        if (s == nullptr) return finish(loading, nullptr);
        s->result_ = code;
        s->reload();
        // The error shows once the overlay has gone; closing it closes the screen.
        auto showError = [self, code] {
            MessageDialog* dialog = MessageDialog::create(MasterErrorTextModel::get(code), GRAVITY_DEFAULT);
            if (dialog == nullptr) {
                if (GemListState* screen = self.get()) screen->setEvent(EVENT_CLOSE, 0);
                return;
            }
            StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
                if (GemListState* screen = self.get()) screen->setEvent(EVENT_CLOSE, 0);
            });
        };
        if (LoadingState* l = loading.get()) l->setCallback([showError](StateEvent) { showError(); });
        finish(loading, showError);
    };
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider == nullptr) {
        failed(-1, "");
        return;
    }
    provider->queryProductList(
        [self, loading](std::string cpId, std::vector<vek::ProductMap> gems, std::vector<vek::ProductMap> packages) {
            if (GemListState* s = self.get()) {
                s->gemRecords_ = std::move(gems);
                s->packageRecords_ = std::move(packages);
                s->reload();
                s->cpId_ = std::move(cpId);
            }
            finish(loading, nullptr);
        },
        failed);
}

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
    if (table_ == nullptr || scroll_ == nullptr) return;
    table_->setData(rows_);
    scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
    scroll_->scrollToTop();
}

void GemListState::onGemItemClicked(const std::shared_ptr<GemModel>& gem) {
    SE::play("se_click", 0.3f);
    makePurchase(gem);
}

void GemListState::makePurchase(const std::shared_ptr<GemModel>& gem) {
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
        finish(loading, showResult);
        return;
    }
    provider->queryOrder(
        gem->getGemId(), gem->getCurrencyCode(), gem->getPrice(), gem->getPaymentId(), gem->getSlotId(),
        [self, gem, loading, showResult](std::string orderId, std::string orderStatus) {
            GemListState* s = self.get();
            if (s == nullptr) return finish(loading, nullptr);
            s->result_ = RESULT_NONE;
            s->purchaseLoading_ = loading;
            s->sendCommitPayment(gem, orderId, orderStatus);
        },
        [self, loading, showResult](int code, const std::string&) {
            if (GemListState* s = self.get()) s->result_ = failureResult(code);
            finish(loading, showResult);
        });
}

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
                                          vek::PartyTrackBridge::sendPayment(Converter::toFloat(gem->getPrice()),
                                                                             gem->getCurrencyCode(), gem->getTitle());
                                      }
                                      if (GemListState* s = self.get()) s->result_ = result;
                                      finish(loading, showResult);
                                  });
    if (!sent) {
        // Nothing will ever answer: a failed purchase at once.
        result_ = RESULT_STORE_FAILED;
        finish(loading, showResult);
    }
}

void GemListState::showResultDialog() {
    std::string text;
    switch (result_) {
    case RESULT_NONE:
        return;
    case RESULT_SUCCESS: {
        engine::Weak<GemListState> self(this);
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
        text = MasterErrorTextModel::get(result_);
        break;
    }
    MessageDialog* dialog = MessageDialog::create(text, true, GRAVITY_DEFAULT);
    if (dialog == nullptr) return reloadGemList();
    engine::Weak<GemListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        if (GemListState* s = self.get()) s->reloadGemList();
    });
}

void GemListState::updateTotalGemAsync(std::function<void()> then) {
    auto after = [then](StateEvent) {
        if (then) then();
    };
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER_DIMMED, after));
    auto atOnce = [after] { after({}); };
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider == nullptr) return finish(loading, atOnce);
    provider->queryBalance(
        [loading, atOnce](std::map<std::string, std::int64_t> balance) {
            if (const auto total = balance.find("total"); total != balance.end()) {
                const std::int64_t gems = std::clamp<std::int64_t>(total->second, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                UserDataManager::getInstance()->setTotalGems(static_cast<int>(gems));
            }
            finish(loading, atOnce);
        },
        [loading, atOnce](int, const std::string&) { finish(loading, atOnce); });
}

void GemListState::onPackageClicked(const std::shared_ptr<PackageBannerModel>& banner) {
    SE::play("se_click", 0.3f);
    const int packageId = Converter::toInt(banner->getPackageId());
    if (packageId <= 0) return;
    result_ = RESULT_NONE;
    if (PackShopState* pack = PackShopState::create(packageId)) StateManager::getInstance()->pushState(pack, nullptr);
}

}  // namespace tovra
