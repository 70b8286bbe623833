// tovra::DuelSelectState: the full-screen list in which the player picks the rival party of a
// duel during a duel-tower run. The dungeon scene pushes it with a callback of its own. A row's
// tap (event 2 with the rival's user id as an integer) chooses that party in the duel manager
// by its own user id text (so ids longer than an int or with leading zeros survive), moves the
// duel state to 2 and closes the screen. The order of the parties is shuffled again whenever
// the screen resumes.
//
// Without any offered party nothing could be chosen, so the screen then shows the bordered
// close button (event 1), which closes it without a choice; the opener decides what a run
// without a rival does. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class DuelPartyModel;
class DuelSelectListTable;
class Window;

class DuelSelectState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_SELECT = 2;

    static DuelSelectState* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onResume() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DuelSelectState"; }

    // Rebuilds the list from the duel manager and fits the scroll area to it.
    virtual void reload(bool scrollToTop);

    Window* getListWindow() const { return window_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    DuelSelectListTable* getTable() const { return table_; }
    DefaultLabel* getTitleLabel() const { return titleLabel_; }
    // The close button exists only while no party is offered.
    engine::Node* getCloseButton() const;

protected:
    DuelSelectState() = default;

private:
    void choose(int rival);
    void updateCloseButton();

    Window* window_ = nullptr;  // children
    vantor::FastScrollView* scrollView_ = nullptr;
    DuelSelectListTable* table_ = nullptr;
    DefaultLabel* titleLabel_ = nullptr;
    bool closeShown_ = false;
};

}  // namespace tovra
