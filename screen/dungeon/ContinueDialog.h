// tovra::ContinueDialog: the offer to pay gems and go on when a run is about to end: out of
// turns (form 0), after a lost boss battle (1), on a battle-tower floor (2). It shows the price,
// the player's gems (following a purchase made meanwhile) and the items ending the run would
// take: the avatar's equipped items that are not owned yet, then the carried tickets and the
// carried unowned items of any type but 5.
//
// Answers to the opener (the closing event): 0 the turn form's retry succeeded (the turns were
// added and the run saved); 3 refused in a boss battle; 4 refused otherwise; 5 the boss or
// battle-tower form's retry succeeded. Paying with too few gems posts global event 49 (the gem
// purchase list) and keeps the dialog; a failed retry request brings the buttons back and
// changes nothing. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

class CircleButton;

namespace tovra {

class ContinueHorizontalListTable;
class UseGemPanel;
class UserItemModel;
class Window;

enum ContinueType : int { CONTINUE_TYPE_TURN = 0, CONTINUE_TYPE_BOSS = 1, CONTINUE_TYPE_BATTLE_TOWER = 2 };

class ContinueDialog : public State {
public:
    enum Event : int { EVENT_PAY = 1, EVENT_GIVE_UP = 2, EVENT_ITEM = 6 };
    enum Answer : int { ANSWER_TURNS_ADDED = 0, ANSWER_REFUSED_BOSS = 3, ANSWER_REFUSED = 4, ANSWER_RETRIED = 5 };
    enum Tag : int { TAG_GIVE_UP = 2, TAG_PAY = 3, TAG_GEMS = 4 };
    static constexpr int GEM_PURCHASE_EVENT = 49;

    static ContinueDialog* create(ContinueType type);
    static ContinueDialog* createFromTurn() { return create(CONTINUE_TYPE_TURN); }
    static ContinueDialog* createFromBossBattle() { return create(CONTINUE_TYPE_BOSS); }
    static ContinueDialog* createFromBattleTower() { return create(CONTINUE_TYPE_BATTLE_TOWER); }

    using State::init;
    virtual bool init(ContinueType type);
    void update(float dt) override;
    std::string getName() const override { return "tovra::ContinueDialog"; }

    ContinueType getType() const { return type; }
    int getPayingGems() const { return payingGems; }
    const std::vector<std::shared_ptr<UserItemModel>>& getItemsAtStake() const { return itemsAtStake; }
    Window* getDialogWindow() const { return dialogWindow; }

protected:
    ContinueDialog() = default;

private:
    void onRetried(int status);
    void buttonsOut();

    CircleButton* giveUpButton = nullptr;  // children
    CircleButton* payButton = nullptr;
    UseGemPanel* gemPanel = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ContinueHorizontalListTable* itemTable = nullptr;
    Window* dialogWindow = nullptr;
    int shownGems = 0;
    ContinueType type = CONTINUE_TYPE_TURN;
    int payingGems = 0;
    std::vector<std::shared_ptr<UserItemModel>> itemsAtStake;
};

}  // namespace tovra
