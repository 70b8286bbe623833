// TourAnswers: what the local game server serves only to the desktop host's tour (--tour), so
// the tour reaches the screens of a run by a player's own taps and swipes: the sample player's
// guardian deck chosen (its two guardians join a run of the own tower as allies), and floors of
// the own tower laid out so that the room past the start holds what the tour's line comes for.
// Plain functions of the request; any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <jansson.h>

#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/ServedMasterRows.h"

namespace platform::testing {

class TourAnswers {
public:
    // The master id of the key the tour's locked door wants (the key of the local server's
    // towers); the tour's player never holds it.
    static constexpr int kDoorKeyId = 5040001;

    // The golden ticket, whose sharing the sample master offers; the potions a run buys at the
    // entry for the floors that hold it.
    static constexpr int kTicketId = 5030002;
    static constexpr int kPotionsForTheTicket = 2;

    // The answer to "dungeon/start" for the tour, and to a "dungeon/end" whose bag holds
    // kTicketId; nullopt for any other request.
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "dungeon/start": three floors of the own tower, each one room wide and stacked so that
    // the start is the second room from the far end, the one swipe towards the near end leads
    // to the room after it and the goal is the nearest. The tour's lines tell their runs apart
    // by the potions bought at the entry: with kPotionsForTheTicket that room is a treasure
    // holding kTicketId; with other potions (a run that came to fight) it holds a monster;
    // with kPotionsForTheStrongBoss it is the room of a boss too strong for the party; with none
    // it is a boss room behind a door locked with kDoorKeyId, which asks for the key when swiped
    // at.
    static std::string dungeonStart(int potions);
    // "dungeon/end" of a run that found the ticket: the ticket's sharing event, open (status 0).
    static std::string dungeonEnd();

    // The potions a run buys at the entry for floors whose boss it cannot beat.
    static constexpr int kPotionsForTheStrongBoss = 3;

    // The master tables the tour's player is served in place of the installed ones (rows keyed
    // by id or name): the rows `master` holds of each (the host hands it the sample's), amended
    // by the tour's answers that serve the table: these two, and those of its event tower
    // (TourEventAnswers) and its central tower (TourCentralAnswers). The story events
    // ("scenario_event") add the free-turn lesson, due while the own tower's story is before its
    // third step, so that a tour run whose turns run out is offered free turns; the boss tips
    // ("boss_lose_tips") add the own tower's first block, whose lost boss battle advises two
    // items. The sign-in downloads and installs them as the tables the server changed, named by
    // the "user_data" answer's masterVersion and served at pathOf.
    static constexpr const char* kScenarioEvent = "scenario_event";
    static constexpr const char* kBossLoseTips = "boss_lose_tips";
    // A variant of the tour (the locked screens' tour) amends the served rows further with
    // `more` (its own amend, called after the tour's on each served table).
    using Amend = std::function<bool(const std::string& table, json_t* rows)>;
    static std::vector<std::string> servedTables();
    static std::string rowsOf(const ServedMasterRows& master, const std::string& table,
                              const Amend& more = {});  // "" for a table not served
    static std::string pathOf(const std::string& table);  // "/master/<table>.json"
    // The "master_version" object of the tour's "user_data": every served table, at baseUrl.
    static std::string masterVersion(const ServedMasterRows& master, const std::string& baseUrl, const Amend& more = {});
    // Amends `rows`, the handed rows of `table`, with this class's row; false for a table it
    // does not amend.
    static bool amend(const std::string& table, json_t* rows);
    // The suggested items of the added boss tip.
    static constexpr int kAdvisedItems[] = {5, 8};

    // Makes a "user_data" answer the tour's player: its guardians have faces of their own and
    // ability 1, and one accessory slot is open. (The sample player has deck 1 chosen, so a run
    // of the own tower, whose allies are guardians, starts with the deck's two guardians.)
    static void patchUserData(json_t* answer);
};

}  // namespace platform::testing
