/*
 * Runs the gem purchase screen on the tarnix payment SDK, borrowing the window, row display,
 * overlay and error steps from GemListState. The product answer fills products_, reload() makes
 * one gem row from each, and a tap stores its index in selected_ and starts a purchase. The order
 * query then leads to a submit, a request for the birth date or a failure. Submit and failure
 * store result_ before the overlay closes, and showResultDialog() goes on from there to the
 * balance or an error text, then to a fresh list.
 */
#include "screen/shop/GemListStateTarnix.h"

#include <string>

#include "Classes/Util/Converter.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListModelStruct.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/InputBirthdateDialog.h"
#include "ui/MessageDialog.h"

namespace tovra {

namespace {

constexpr auto pushLoading = &GemListState::pushLoading;
constexpr auto finish = &GemListState::finishLoading;

std::shared_ptr<GemModel> gemFromProduct(const tarnix::Product& product) {
    // The model takes its price as text, so the SDK's number is converted. Payment id, slot id,
    // display mode, left count and end time are not set here and stay as create() leaves them.
    auto gem = GemModel::create(product.identifier(), product.name(), Converter::toString(product.price()),
                                product.total(), product.charge(), product.free());
    gem->setCurrencyCode(product.currencyCode());
    gem->setCurrencySign(CountryManager::getInstance()->findCurrencySign(product.currencyCode()));
    gem->setDescription(product.description());
    gem->setBonus(product.bonus());
    // The SDK's thumbnail is a web address, not a picture of the package: the row then shows
    // the product id's own gem picture instead of asking the package for the address.
    if (product.thumbnail().find("://") == std::string::npos) gem->setImage(product.thumbnail());
    gem->setLimitCount(product.limitedCount());
    return gem;
}

// The failure text: the game's text, a new line and the code in parentheses.
std::string failureText(int code) {
    return MasterGameTextModel::get("s_pay_gem_list_buy_failed") + "\n(" + std::to_string(code) + ")";
}

}  // namespace

GemListStateTarnix* GemListStateTarnix::create() { return engine::twoPhaseCreate(new GemListStateTarnix()); }

void GemListStateTarnix::showBuyGem(std::function<void()> after) {
    if (after) after();
}

void GemListStateTarnix::showBuyGemsFromHomeScene(HomeScene* scene) { (void)scene; }

bool GemListStateTarnix::init() {
    if (!State::init()) return false;
    result_ = RESULT_NONE;
    firstFrame_ = false;
    if (!GemListState::buildListView(*this, window_, scroll_, table_)) return false;
    AnimIn({});
    return true;
}

void GemListStateTarnix::update(float dt) {
    State::update(dt);
    // The query pushes an overlay, which has to come after this screen has itself been pushed, so
    // it waits for the first frame and not for init().
    if (!firstFrame_) {
        firstFrame_ = true;
        reloadGemList();
        return;
    }
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case GemListState::EVENT_CLOSE:
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case GemListState::EVENT_PAYMENT_TERMS:
    case GemListState::EVENT_COMMERCE_TERMS:
        GemListState::openTermsPage(pending.event);
        break;
    case GemListState::EVENT_BUY_GEM:
        if (pending.value >= 0 && pending.value < static_cast<int>(rows_.size()) &&
            rows_[static_cast<size_t>(pending.value)]->gem != nullptr) {
            // onGemItemClicked() reads rows_ at this index without a check, so it is stored after
            // the range and the gem have been tested.
            selected_ = pending.value;
            onGemItemClicked();
        }
        break;
    default:
        break;
    }
}

void GemListStateTarnix::reloadGemList() {
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER, nullptr));
    engine::Weak<GemListStateTarnix> self(this);
    tarnix::Payment::getInstance()->queryProductList(
        [self, loading](tarnix::ProductList list) {
            if (GemListStateTarnix* s = self.get()) {
                // Cleared on a good answer and not when the query starts, so a failed query leaves
                // the earlier products and rows in place.
                s->products_.clear();
                for (const tarnix::Product& product : list.products()) s->products_.push_back(gemFromProduct(product));
                s->reload();
            }
            finish(loading, nullptr);
        },
        [self, loading](int code, std::string) {
            // As a failed list of the other edition: the text once the overlay has gone, then
            // the screen closes.
            GemListState::failList(loading, engine::Weak<State>(self.get()), failureText(code));
        });
}

void GemListStateTarnix::reload() {
    // There are no banner rows here, so a row's index is also the index of its gem in products_.
    rows_.clear();
    for (const auto& gem : products_) {
        auto row = std::make_shared<GemListModelStruct>();
        row->gem = gem;
        row->type = GemListModelStruct::TYPE_GEM;
        rows_.push_back(std::move(row));
    }
    GemListState::showRows(table_, scroll_, rows_);
}

void GemListStateTarnix::onGemItemClicked() {
    SE::play("se_click", 0.3f);
    makePurchase(rows_[static_cast<size_t>(selected_)]->gem);
}

void GemListStateTarnix::makePurchase(const std::shared_ptr<GemModel>& gem) {
    result_ = RESULT_NONE;
    engine::Weak<GemListStateTarnix> self(this);
    auto showResult = [self] {
        if (GemListStateTarnix* s = self.get()) s->showResultDialog();
    };
    engine::Weak<LoadingState> loading(
        pushLoading(LoadingState::TYPE_CENTER_DIMMED, [showResult](StateEvent) { showResult(); }));
    // Shared by the order query and the submit. failureResult() turns a code of 0 or 1 into -1, so
    // that a failure cannot pass for none or success.
    auto failed = [self, loading, showResult](int code, std::string) {
        if (GemListStateTarnix* s = self.get()) s->result_ = GemListState::failureResult(code);
        finish(loading, showResult);
    };
    // Runs when the order is granted. The overlay stays up until the submit answers, so one
    // overlay covers both steps.
    auto submit = [self, loading, showResult, failed](tarnix::Order order) {
        tarnix::Payment::getInstance()->submit(
            order,
            [self, loading, showResult] {
                if (GemListStateTarnix* s = self.get()) s->result_ = RESULT_SUCCESS;
                finish(loading, showResult);
            },
            failed);
    };
    // The SDK wants the buyer's age first: nothing is bought, the birth date is asked for.
    auto caution = [self, loading](tarnix::Order) {
        auto askAge = [self] {
            if (GemListStateTarnix* s = self.get()) s->showInputBirthdate();
        };
        // Replaces the callback that would show the result: result_ is still RESULT_NONE, so
        // showResultDialog() would return and the birth date would not be asked for. It is set
        // before finish() starts the closing, and askAge is passed there too in case there is no
        // overlay.
        if (LoadingState* l = loading.get()) l->setCallback([askAge](StateEvent) { askAge(); });
        finish(loading, askAge);
    };
    tarnix::Payment::getInstance()->queryOrder(gem->getGemId(), submit, caution, failed);
}

void GemListStateTarnix::showResultDialog() {
    engine::Weak<GemListStateTarnix> self(this);
    auto reloadList = [self] {
        if (GemListStateTarnix* s = self.get()) s->reloadGemList();
    };
    if (result_ == RESULT_NONE) return;
    if (result_ == RESULT_SUCCESS) return updateTotalGemAsync(reloadList);
    // Failures share one text and differ in the code below it; a stored -1 shows as (-1). Without
    // a dialog the list reloads at once.
    MessageDialog* dialog = MessageDialog::create(failureText(result_), true, GRAVITY_DEFAULT);
    if (dialog == nullptr) return reloadList();
    StateManager::getInstance()->pushState(dialog, [reloadList](StateEvent) { reloadList(); });
}

// `then` runs whether or not the balance arrives: from the overlay's pop, or directly when there
// is no overlay. A failure keeps the old total.
void GemListStateTarnix::updateTotalGemAsync(std::function<void()> then) {
    auto after = [then](StateEvent) {
        if (then) then();
    };
    engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER_DIMMED, after));
    auto atOnce = [after] { after({}); };
    tarnix::Payment::getInstance()->queryBalance(
        [loading, atOnce](tarnix::Balance balance) {
            UserDataManager::getInstance()->setTotalGems(balance.total());
            finish(loading, atOnce);
        },
        [loading, atOnce](int, std::string) { finish(loading, atOnce); });
}

void GemListStateTarnix::showInputBirthdate() {
    InputBirthdateDialog* entry = InputBirthdateDialog::create();
    if (entry == nullptr) return;
    engine::Weak<GemListStateTarnix> self(this);
    // The purchase is not resumed after the entry closes; the player taps the row again, which
    // starts a new order query. This overlay covers the age check alone.
    StateManager::getInstance()->pushState(entry, [self](StateEvent) {
        GemListStateTarnix* s = self.get();
        if (s == nullptr) return;
        engine::Weak<LoadingState> loading(pushLoading(LoadingState::TYPE_CENTER_DIMMED, nullptr));
        s->updateAgeGroup([loading] { finish(loading, nullptr); });
    });
}

void GemListStateTarnix::updateAgeGroup(std::function<void()> then) {
    // The entry registered the date itself; asking again refreshes what the SDK holds.
    tarnix::Payment::getInstance()->verifyAge(
        [then](tarnix::AgeVerification) {
            if (then) then();
        },
        [then](int, std::string) {
            if (then) then();
        });
}

}  // namespace tovra
