#include "debug/BGMTestState.h"

#include "app/BGM.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

const std::vector<BGMTestState::Track>& BGMTestState::tracks() {
    static const std::vector<Track> rows = {
        {"[All Stop]", EVENT_ALL_STOP, nullptr, false},
        {"preload boss_bgm play/stop", 1, "bgm_battle", true},
        {"boss(stream)", 2, "bgm_battle", true},
        {"gameover", 3, "bgm_gameover", false},
        {"dungeon", 4, "bgm_dungeon", false},
        {"central", 5, "bgm_central", false},
        {"battle_tower", 6, "bgm_battle_tower", false},
        {"underground", 7, "bgm_underground", false},
    };
    return rows;
}

BGMTestState* BGMTestState::create() { return engine::twoPhaseCreate(new BGMTestState()); }

bool BGMTestState::init() {
    TestMenuWindow::Rows rows;
    for (const Track& t : tracks()) rows.push_back(TestMenuWindow::row(t.label, t.event));
    return initMenu("State", EVENT_CLOSE, Close::PopState, rows);
}

void BGMTestState::onMenuEvent(int event, int value) {
    (void)value;
    for (const Track& t : tracks()) {
        if (t.event != event) continue;
        if (t.name == nullptr) {
            BGM::stop(STOP_FADE_SECONDS);
        } else {
            BGM::play(t.name, t.loop, 0.f);
        }
        return;
    }
}

}  // namespace tovra
