// tovra::PackShopState: the pack shop screen of one package: the pack's banner, its product row
// and one row per content entry, details of a contained item or guardian on a long press, and
// the pack's purchase for real money through the publisher platform's billing: a reservation on
// the game server, the store's purchase in the publisher wrapper, then the gem balance query
// (the balance, never the purchase result, sets the player's gems). Each step pushes its own
// loading overlay and ends it with done(); what follows (the result dialog, the list-failure
// dialog, the balance follow-up) runs from that overlay's pop callback. A store result with a
// non-zero status is a failure whatever its code. When the server no longer offers the pack,
// the screen raises the shop manager's sold-out flag and closes itself; every result dialog asks
// for the pack again when it closes. Opening stores false under "shop_popup_pack_dialog".
// Main thread only: the billing bridge answers on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "platform/engine/RefCounted.h"
#include "screen/shop/GemListState.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class GemModel;
class LoadingState;
class PackItemListTable;
class PackageBannerModel;
class Window;
struct PackItemListModelStruct;

class PackShopState : public State {
public:
    using Row = std::shared_ptr<PackItemListModelStruct>;

    // Purchase results as the gem purchase screen has them (GemListState::storeResult).
    static constexpr int RESULT_NONE = GemListState::RESULT_NONE;
    static constexpr int RESULT_SUCCESS = GemListState::RESULT_SUCCESS;
    static constexpr int RESULT_CANCELLED = GemListState::RESULT_CANCELLED;
    static constexpr int RESULT_DEFERRED = GemListState::RESULT_DEFERRED;
    static constexpr int RESULT_STORE_FAILED = GemListState::RESULT_STORE_FAILED;

    static constexpr int EVENT_CLOSE = 201;
    static constexpr int EVENT_PAYMENT_AGREEMENT = 204;
    static constexpr int EVENT_KIVO_AGREEMENT = 205;
    static constexpr int EVENT_ITEM_DETAIL = 206;
    static constexpr int EVENT_GUARDIAN_DETAIL = 207;
    static constexpr int EVENT_BANNER = 701;
    static constexpr int EVENT_BUY = 702;

    // The screen of that package; null for a package id that is not positive.
    static PackShopState* create(int packageId);
    using State::init;
    virtual bool init(int packageId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::PackShopState"; }

    // The text a purchase result shows ("" for none and success).
    static std::string resultText(int result);
    // The rows of one package record: banner, product, then one per element of "goods".
    static std::vector<Row> rowsOf(const vek::ProductMap& record);

    int getPackageId() const { return packageId_; }
    int getResult() const { return result_; }
    const std::vector<Row>& getRows() const { return rows_; }
    std::shared_ptr<GemModel> getProduct() const { return product_; }
    std::shared_ptr<PackageBannerModel> getBanner() const { return banner_; }
    const std::string& getCpId() const { return cpId_; }
    Window* getShopWindow() const { return window_; }

protected:
    PackShopState() = default;

private:
    void reloadGemList();
    void reload();
    void onGemItemClicked(const std::shared_ptr<GemModel>& gem);
    void makePurchase(const std::shared_ptr<GemModel>& gem);
    void sendCommitPayment(const std::shared_ptr<GemModel>& gem, const std::string& orderId,
                           const std::string& orderStatus);
    void showResultDialog();
    void updateTotalGemAsync(std::function<void()> after);
    // Ends the purchase's overlay (its pop shows the result).
    void endPurchase();
    void handle(StateEvent event);
    const Row* row(int index) const;

    int packageId_ = 0;
    int result_ = RESULT_NONE;
    std::shared_ptr<GemModel> product_;
    std::shared_ptr<PackageBannerModel> banner_;
    std::vector<Row> rows_;
    std::string cpId_;
    std::vector<vek::ProductMap> records_;
    bool firstFrameDone_ = false;
    bool closing_ = false;
    engine::Weak<LoadingState> purchaseLoading_;  // on the stack while a purchase runs
    Window* window_ = nullptr;  // children
    vantor::FastScrollView* scroll_ = nullptr;
    PackItemListTable* table_ = nullptr;
};

}  // namespace tovra
