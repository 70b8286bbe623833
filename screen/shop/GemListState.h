// tovra::GemListState: the gem purchase screen. It lists the pack banners and the gem products
// that the publisher platform's store offers (package rows first, each group in the answer's
// order), buys a gem product for real money and opens the pack shop for a banner.
//
// A purchase runs: the reservation on the game server, the store's purchase through the
// publisher wrapper, then (on success) the gem balance query, whose "total" alone sets the
// player's gems; nothing is credited from the purchase result itself. Every step that waits
// runs under a loading overlay (type 2 while the list loads, type 1 during a purchase or a
// balance refresh), and the next step (the result dialog, the failure dialog of the list, the
// balance follow-up) runs from that overlay's pop callback, once it has faded out. Every
// result dialog and every successful purchase ends in a fresh list.
//
// When the pack shop raises the shop manager's sold-out flag, the open list reloads once at its
// next frame and clears the flag; opening the screen clears it too.
//
// Main thread only (the billing bridge answers on the main thread).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "platform/engine/RefCounted.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class GemListTable;
class GemModel;
class HomeScene;
class LoadingState;
class PackageBannerModel;
class Window;
struct GemListModelStruct;

class GemListState : public State {
public:
    using Rows = std::vector<std::shared_ptr<GemListModelStruct>>;

    // Outcomes of the last purchase step: none, success, or a failure code (a reservation's
    // code as the server gave it, a store failure as 1 + the store's code).
    static constexpr int RESULT_NONE = 0;
    static constexpr int RESULT_SUCCESS = 1;
    static constexpr int RESULT_CANCELLED = 303;
    static constexpr int RESULT_DEFERRED = 331;
    // A failed store purchase whose code would read as none or success, or one never sent.
    static constexpr int RESULT_STORE_FAILED = -1;

    static constexpr int EVENT_CLOSE = 201;
    static constexpr int EVENT_PAYMENT_TERMS = 204;
    static constexpr int EVENT_COMMERCE_TERMS = 205;
    static constexpr int EVENT_BUY_GEM = 601;   // value: row index
    static constexpr int EVENT_PACKAGE = 701;   // value: row index

    // The screen, or null when it cannot be built.
    static GemListState* create();
    // Pushes the screen; `after` runs when it is popped.
    static void showBuyGem(std::function<void()> after);
    // Pushes the screen over the home scene with its wallet and gem buttons disabled until the
    // screen is popped (a scene gone by then is left alone).
    static void showBuyGemsFromHomeScene(HomeScene* scene);

    // The result of a store answer: status 0 is success; any other status is a failure whatever
    // the code, 1 + code (so 302 cancelled gives 303 and 330 pending gives 331), or
    // RESULT_STORE_FAILED where 1 + code would be none or success.
    static int storeResult(int status, int code);
    // A row of each kind from the store's records.
    static std::shared_ptr<GemModel> gemFromRecord(const vek::ProductMap& record);
    static std::shared_ptr<PackageBannerModel> bannerFromRecord(const vek::ProductMap& record);

    // What the gem screens share. The full-screen window with the header, the close button
    // (201), the 612 x 580 list with its table, the gift notice and the two terms buttons (204,
    // 205), added to `owner` as its animated window; false when a part cannot be made.
    static bool buildListView(State& owner, Window*& window, vantor::FastScrollView*& scroll, GemListTable*& table);
    // Hands the rows to the table, sizes the scroll area to the table and scrolls to the top.
    static void showRows(GemListTable* table, vantor::FastScrollView* scroll, const Rows& rows);
    // 204 opens the payment terms board, 205 the commerce terms board; false for other events.
    static bool openTermsPage(int event);

    // The steps both gem screens wait on. A failure code that would read as none or success
    // stands for an unknown failure (RESULT_STORE_FAILED). pushLoading pushes an overlay of that
    // type whose pop calls `closed`; finishLoading pops it, or runs `orAtOnce` when there is
    // none. failList pops the list's overlay and then shows `text`, whose close sets the close
    // event on `screen`.
    static int failureResult(int code);
    static LoadingState* pushLoading(int type, State::Callback closed);
    static void finishLoading(const engine::Weak<LoadingState>& loading, const std::function<void()>& orAtOnce);
    static void failList(const engine::Weak<LoadingState>& loading, engine::Weak<State> screen, const std::string& text);

    bool init() override;
    void update(float dt) override;

    // How the screen was opened: 0 by create alone, 1 by showBuyGem, 2 from the home scene.
    int getOpenedBy() const { return openedBy_; }
    int getResult() const { return result_; }
    const std::string& getContentProviderId() const { return cpId_; }
    const Rows& getRows() const { return rows_; }
    Window* getListWindow() const { return window_; }
    vantor::FastScrollView* getScrollView() const { return scroll_; }
    GemListTable* getTable() const { return table_; }

protected:
    GemListState() = default;

private:
    void reloadGemList();
    void reload();
    void onGemItemClicked(const std::shared_ptr<GemModel>& gem);
    void makePurchase(const std::shared_ptr<GemModel>& gem);
    void onPackageClicked(const std::shared_ptr<PackageBannerModel>& banner);
    void sendCommitPayment(const std::shared_ptr<GemModel>& gem, const std::string& orderId,
                           const std::string& orderStatus);
    void showResultDialog();
    void updateTotalGemAsync(std::function<void()> then);
    std::shared_ptr<GemListModelStruct> row(int index) const;

    int openedBy_ = 0;
    int result_ = RESULT_NONE;
    std::string cpId_;
    std::vector<vek::ProductMap> gemRecords_;
    std::vector<vek::ProductMap> packageRecords_;
    Rows rows_;
    engine::Weak<LoadingState> purchaseLoading_;  // the overlay of the purchase under way
    Window* window_ = nullptr;                // children of the state
    vantor::FastScrollView* scroll_ = nullptr;
    GemListTable* table_ = nullptr;
    bool firstFrame_ = false;
};

}  // namespace tovra
