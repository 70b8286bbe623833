// tovra::TrackingTestState: the analytics test of the debug menu ("Tracking API"): one of each
// record: a merchant and a social record to the event receiver, a whole quest run through the
// tracking manager (row "Quest", see runQuest), a quest record turned into JSON and read back
// with nothing sent, and the publisher's two game-log records (money, play end). The close
// button (999) pops the running scene. Main thread only.
#pragma once

#include <memory>

#include "debug/TestMenuState.h"

namespace tovra {

class TrackingQuestFloorModel;

class TrackingTestState : public TestMenuState {
public:
    enum Event : int {
        EVENT_MERCHANT = 1,
        EVENT_SOCIAL = 2,
        EVENT_QUEST = 3,
        EVENT_QUEST_BACKUP = 4,
        EVENT_KIVO_PROFILE = 5,
        EVENT_KIVO_MONEY = 6,
        EVENT_KIVO_PLAYEND = 7,
        EVENT_CLOSE = 999,
    };
    // The placeholder uid of the publisher game-log records.
    static constexpr const char* KIVO_TEST_UID = "test-mid";

    static TrackingTestState* create();
    bool init() override;
    std::string getName() const override { return "tovra::TrackingTestState"; }

    // The quest run of row "Quest": a start, three floors with battles, boxes, exchanges,
    // heals, retries and keys on the first, each floor ended with two sample items.
    static void runQuest();
    // The record of row "Quest_BackUp" read back from its JSON (null when it does not read).
    static std::shared_ptr<TrackingQuestFloorModel> questBackup();

protected:
    TrackingTestState() = default;
    void onMenuEvent(int event, int value) override;
};

}  // namespace tovra
