/*
 * Fills the coin ranking table with fixed rows and shows it in a menu window. init creates the
 * frame and the table, gives the table its rows, lets the window hold it, and hands the finished
 * window to initWithWindow last, together with the close event.
 */
#include "debug/SocialRankingTestState.h"

#include "model/FriendModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/SocialRankingListTable.h"
#include "ui/Window.h"

namespace tovra {

SocialRankingTestState* SocialRankingTestState::create() { return engine::twoPhaseCreate(new SocialRankingTestState()); }

// A friend model is requested for each row because the name is set on the model: one model used
// for all four rows would show the last name in each.
std::vector<std::shared_ptr<SocialRankingPlayerModel>> SocialRankingTestState::sampleRows() {
    struct Entry {
        const char* id;
        int score;
        int rank;
        const char* name;
    };
    const Entry entries[] = {
        {"1", 500, 1, "とてもながいなまえのテストプレイヤーさん"},
        {"2", 400, 2, "テストPlayerなまえTest"},
        {"3", 300, 3, "Abcdefghijklmnopqrstuvwxy"},
        {"4", 200, 4, "てすと"},
    };
    std::vector<std::shared_ptr<SocialRankingPlayerModel>> rows;
    for (const Entry& e : entries) {
        std::shared_ptr<FriendModel> friendModel = FriendModel::createDummy();
        friendModel->setName(e.name);
        rows.push_back(SocialRankingPlayerModel::createWithData(e.id, e.score, e.rank, friendModel));
    }
    return rows;
}

bool SocialRankingTestState::init() {
    if (!initView(true)) return false;
    Window* window = TestMenuWindow::createFrame(
        engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_WINDOW_HEIGHT)), EVENT_CLOSE,
        "SocialRanking Test");
    SocialRankingListTable* table = SocialRankingListTable::create(false, LIST_TYPE_COIN);
    // Both results are checked before either is used, so a failed window or table ends init with
    // false.
    if (window == nullptr || table == nullptr) return false;
    table->setModel(sampleRows());
    if (!TestMenuWindow::holdTable(window, table)) return false;
    return initWithWindow(window, EVENT_CLOSE, Close::PopScene);
}

}  // namespace tovra
