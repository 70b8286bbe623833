#include "screen/battle/BattleResultDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

BattleResultDialog* BattleResultDialog::createWin(std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> owner,
                                                  int floor, int turns, int messageId)
{
    return engine::twoPhaseCreate(new BattleResultDialog(), [&](BattleResultDialog* s) {
        return s->init(std::move(player), std::move(owner), floor, turns, messageId);
    });
}

bool BattleResultDialog::init(std::shared_ptr<PlayerModel> p, std::shared_ptr<PlayerModel> o, int f, int t, int m)
{
    if (!initView(true)) return false;
    player = std::move(p);
    owner = std::move(o);
    floor = f;
    turns = t;
    messageId = m;
    return tap_to_close::addCatcher(this);
}

void BattleResultDialog::update(float dt)
{
    (void)dt;
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
