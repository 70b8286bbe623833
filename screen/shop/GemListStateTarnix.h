// tovra::GemListStateTarnix: the gem purchase screen of the edition that bills through the
// parent company's SDK (tarnix::Payment) instead of the publisher platform. It shows the same
// window, rows and terms buttons as GemListState, with gem products only. A tapped row is
// bought at once: the SDK's order for the product, then its submission; the result dialog
// follows the purchase overlay's pop, a success refreshes the balance (the SDK's total sets the
// player's gems) and every result ends in a fresh list. When the SDK asks for caution with an
// order (the buyer's age decides the limits), nothing is bought: the birth-date entry opens
// and, once it closes, the buyer's age group is asked again under an overlay.
//
// Its static entry points open nothing, so the scenes keep using GemListState; the screen is
// made with create() and pushed by whoever wants it. Main thread only (the SDK answers on the
// main thread).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screen/shop/GemListState.h"

namespace tovra {

class GemListStateTarnix : public State {
public:
    using Rows = GemListState::Rows;

    static constexpr int RESULT_NONE = GemListState::RESULT_NONE;
    static constexpr int RESULT_SUCCESS = GemListState::RESULT_SUCCESS;

    static GemListStateTarnix* create();
    // Calls `after` at once and opens nothing.
    static void showBuyGem(std::function<void()> after);
    // Does nothing.
    static void showBuyGemsFromHomeScene(HomeScene* scene);

    bool init() override;
    void update(float dt) override;

    int getResult() const { return result_; }
    const Rows& getRows() const { return rows_; }
    const std::vector<std::shared_ptr<GemModel>>& getProducts() const { return products_; }
    int getSelectedIndex() const { return selected_; }
    Window* getListWindow() const { return window_; }

protected:
    GemListStateTarnix() = default;

private:
    void reloadGemList();
    void reload();
    void onGemItemClicked();
    void makePurchase(const std::shared_ptr<GemModel>& gem);
    void showResultDialog();
    void updateTotalGemAsync(std::function<void()> then);
    void showInputBirthdate();
    void updateAgeGroup(std::function<void()> then);

    int result_ = RESULT_NONE;
    std::vector<std::shared_ptr<GemModel>> products_;
    Rows rows_;
    int selected_ = -1;
    Window* window_ = nullptr;  // children of the state
    vantor::FastScrollView* scroll_ = nullptr;
    GemListTable* table_ = nullptr;
    bool firstFrame_ = false;
};

}  // namespace tovra
