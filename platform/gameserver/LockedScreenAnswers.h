// LockedScreenAnswers: what the local game server serves only to the desktop host's tour of the
// screens that come over a locked scene (--locked-screens), on top of the tour's own answers:
// - the story rows and the follow-up event that put a screen over a held lock: the balloon's
//   tap guide due on the first arrival together with the tower's story (drama), and an event
//   that the tour's event tower opens, with a drama of its own, shown when the player first
//   clears that tower;
// - the record of that clear (the event tower's best floor, its top) in the run's end answer;
// - faults planted on the next answer to an action, as the tour's list asks for them: the
//   maintenance answer (an error list with kMaintenance) on a request the scene waits for
//   locked.
// The rows are plain functions of the served ones; the planted faults are kept under a mutex, as
// the server's threads answer while the tour plants them from the main thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <jansson.h>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class LockedScreenAnswers {
public:
    // The follow-up event: opened by the tour's event tower (TourEventAnswers::kEventId), with
    // the sample master's tower drama kDrama.
    static constexpr int kFollowUpEventId = 4;
    static constexpr int kDrama = 1;
    // The game server's "under maintenance" code.
    static constexpr const char* kMaintenance = "20100109";

    // Amends `rows`, the served rows of `table` (the tour's served tables): the story events
    // ("scenario_event") add the red balloon from the own tower's first step on and its tap guide
    // at the step the sample player stands at (2), the step whose arrival also shows the
    // tower's story; the events ("event", "event_text") add the follow-up event. False for a
    // table it does not amend.
    static bool amend(const std::string& table, json_t* rows);

    // The tour's event tower's end answer (JSON text) with the player's record of that tower:
    // its best floor its top, as a first clear leaves it.
    static std::string withEventTowerRecord(const std::string& endAnswer);

    // Plants a fault on the next answer to `action`: "maintenance". False for another fault.
    bool plant(const std::string& action, const std::string& fault);
    // The planted answer to this request, once; nullopt when none is planted on its action.
    std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

private:
    std::mutex mutex_;
    std::map<std::string, GameServerFixture::Answer> planted_;
};

}  // namespace platform::testing
