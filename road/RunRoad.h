// The desktop host's whole run (--run), looked up by name in the road library: from the signed-in
// home (or from a saved run the title resumes) it plays one run of the own tower to its results
// and back home, as a player would, through the host finger: block 1 of the tower and the entry
// window's OK; on each floor a swipe a step along a route it computes from the floor the scene
// holds (passages, doors whose key is carried), the treasure boxes it passes opened, each battle
// fought by the fight button and the taps its results ask for, the continue offer answered by the
// host's choice, the goal's question answered yes; then the end request and the result dialogs
// closed by their buttons in order, until the home's root state stands again.
//
// The floor's other rooms are visited on the way while the turns allow the goal after them, and
// each is answered by its buttons once: the dungeon shop sells one thing the run can pay for, the
// buyer buys one item the present block found, the porter takes one such item home (confirmed
// while the gems pay for it), a met player is greeted and then looked at through the room's
// detail glass, a key's treasure is opened and its door passed (a key monster, a key boss and a
// boss fought in waves are answered by the battle won), the notice board zoomed in and
// closed, the grave's text read, the spa's dialog closed; murals and decorations are only passed
// through and left; a locked door is answered when the road's own swipe through it spent its key.
// The summary counts the kinds met and answered and what they moved (bought, sold, sent home,
// keys spent), for the host's results check; a paid continue is followed until it shows applied.
// Each step of the dungeon's coin counter and each item notice is recorded with the floor, the
// room the road stood in and what that laid-out room keeps of its served record, for the host's
// room check. A process that resumes a saved run records from the resume on: what the killed one
// showed after the run's last save comes again, so its steps are not carried over.
// Standing on the goal with the input back (the climb was refused), the road taps the magic
// circle, which asks again. With the bag full, a treasure's item is kept by throwing the least
// useful carried find away, or its box is left shut (RunRoadBag.cpp).
//
// A box, a meeting and a sale count answered once the run shows the answer (the room changed,
// the coins or gems moved), which is what the run saves, not when their button took the finger.
//
// What the road met and answered, the cells of the floor it stood in and the continues it paid
// are kept in the data folder (run-road-memory.json, written beside and renamed over at the end
// of a step that changed them), and a process that resumes the saved run reads them back, so it
// answers no room twice; a kill loses at most the step it came in.
//
// It never posts a screen's event itself: a screen whose button it cannot find stops the road
// with a line naming the screen, and so does a screen that has not changed for the bounded
// number of frames, and a button pressed six times in a row with nothing a player sees changing
// after any of the presses. What a player sees is the scene and the screen on top, each by the
// serial the road gave it when it came (a new screen is new even at a freed one's address), the
// room, the run's coins, items and turns, the dungeon's black cover, a battle's phase and hit
// points, a story's page and the points a level-up screen has to deal; never the road's own
// counts. One line per step; the summary counts floors, battles, turns, coins and items before
// and after, and the wall time of the run. Main thread only; the texts are held until the next
// call.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "road/ScreenSettle.h"

class Button;
class SceneBase;
class State;

namespace tovra {
class BattleState;
class DungeonScene;
}  // namespace tovra

namespace tovra::host_road {

class RunRoad {
public:
    struct Options {
        // The continue offer after a lost boss battle or the last turn: pay (true) or give up.
        // The road pays one continue a run: a later offer is given up, and so is one the
        // player's gems do not reach (the road buys no gems), so a run whose monsters stay
        // stronger than the party still ends.
        bool acceptContinue = false;
        // Frames a screen may stand unchanged before the road stops.
        int maxWaitFrames = 1800;
        // Potions taken at the entry window (its plus pressed until the count shows them).
        int potions = 0;
    };
    enum class Outcome { Running, Finished, Stopped };

    static RunRoad* getInstance();

    void configure(const Options& options) { options_ = options; }
    // Forgets the road walked so far (its options kept): the next step starts a new one.
    void reset();
    // One look a frame: the lines of what happened ("" when nothing did), '\n' between lines.
    const std::string& step();
    Outcome getOutcome() const { return outcome_; }
    // Frames stepped since the dungeon scene first ran (0 before).
    long getRunFrames() const { return runFrames_; }
    // The summary's lines.
    std::string summary() const;
    // What the host's checks read (see tovra_host_run_road_results).
    std::string results() const;
    // The button that answers a screen as the run does: its known button (OK, close, give up
    // or pay for the continue offer), else a question's yes, else a close or OK picture, else
    // a tap area; null when the screen offers none of them yet. `what` may say what it chose.
    static Button* answerButton(State* top, bool acceptContinue, std::string& what);

private:
    RunRoad() = default;

    // What a tap or stroke in flight was for, counted once the finger's touch-down is claimed.
    enum class Aim { None, Entry, Treasure, Room };
    // A place on view (the scene, the screen on top) and the serial of what stood there last.
    struct Seen {
        engine::Weak<engine::RefCounted> node;
        bool empty = true;
        unsigned serial = 0;
    };
    static unsigned serialOf(Seen& seen, engine::RefCounted* node);
    // What a player sees now (see above), for the watchdog and the presses' effect.
    std::string sight(SceneBase* layer, State* top);
    // Before a press: false, with the road stopped, when the presses since the last change of
    // what a player sees reached the limit.
    bool mayPress(const std::string& screen, Button* button);

    void say(const std::string& line);
    void stop(const std::string& why);
    void finish(const std::string& line);
    bool settled(State* top);
    void onHome();
    void onDungeon(DungeonScene* scene);
    void onBattle(BattleState* battle);
    void explore(DungeonScene* scene);
    void pressDialog(State* top);
    void noteRoom();
    static bool introCovers(DungeonScene* scene);
    void noteBattleEnd();
    // The direction of the next step toward the road's present target, or -1 (with `why`).
    int nextDirection(std::string& why, std::string& target);
    std::string playerWallet() const;
    // The stored wallet as {"coins":C,"gems":G,"items":[masters]}.
    static std::string walletJson();
    // Reads what a dialog of the run shows: an item notice's item, the results' coins, a
    // reward notice's gems.
    void readDialog(State* top);
    // Each step of the dungeon's coin counter and each item notice, with the room the road stands
    // in and what the laid-out room keeps of its served record (see tovra_host_run_road_results).
    void noteCoinStep(DungeonScene* scene);
    void noteRoomStep(bool coins, long long amount);
    // The continue offers: a line for each one met, and for a paid one once it has gone (the
    // retry answered); whether the road pays the offer on top.
    void noteContinue(DungeonScene* scene, State* top);
    bool paysContinue(State* top) const;
    // After a paid continue: whether it gave what it promised (see the source).
    void noteContinueApplied(State* top);
    void notePress(State* top, Button* button);

    // The floor's other rooms (see above). The kind the road counts a room type as ("" for the
    // ones it does not count), and the key of a room of the floor: "F/x,y/kind".
    static std::string roomKind(int type);
    std::string roomKey(const std::string& kind) const;
    // Counts the kind of the room the run stands in once per room and kind.
    void noteRoomKind();
    // A locked door the next swipe goes through (met there), answered in noteRoomKind.
    void noteDoorAhead(int dir);
    static int carriedCount(int master);
    // Keeps what the road met and answered in the data folder, so a resumed process answers
    // no room again (recall() reads it back).
    void remember();
    void recall();
    std::string memoryText() const;
    // Whether the route should lead through the room at `cell` (one of the floor's others the road
    // has not stood in).
    bool wantsVisit(int cell, int type) const;
    // The room view's own taps: a key's treasure box, the notice board, the grave, a met player's
    // detail glass, and the board's zoom closed. True when it pressed.
    bool tapRoomEvent(DungeonScene* scene);
    bool closeZoom(DungeonScene* scene);
    // The button that answers the screen a room opened (shop, buyer, porter, meeting, spa), or null
    // for the screens the common answers serve. Arms the claim that counts the room answered.
    Button* roomScreenButton(State* top, std::string& what);
    // A buyer's or porter's item list: the box of the item chosen (the choice kept), its OK once
    // ticked, or its cancel once answered or with nothing to tick.
    struct ListEvents {
        int check;
        int ok;
        int cancel;
    };
    Button* listButton(State* top, const ListEvents& events, bool forBuyer, std::string& what);
    // Presses `button` for the room `kind`: counted answered once the button takes the finger.
    bool pressForRoom(Button* button, const std::string& kind, const std::string& line);
    void roomAnswered();
    // The run item a buyer's or porter's list should tick: one the present block found (its
    // carried-in finds are the server's since the block before), for the buyer one it takes;
    // "" when there is none.
    std::string chooseItem(bool forBuyer) const;
    // The finds the block carried in (not the player's own items), by master id: pieces.
    std::map<int, int> carriedInFinds() const;
    // What a sale or a porter moved, once its screen has closed; the room counts answered then.
    void noteRoomMoves();
    // Whether the room the road stands in was answered as `kind`, or its sale is on its way.
    bool answeredHere(const std::string& kind) const;
    // A treasure box tapped (a treasure's or a key's) and a meeting greeted: counted opened or
    // answered once the room the road stands in shows the answer (its type changed: the box
    // opened, the avatar met), not when the box or the button took the finger. The room's
    // answer is what the run saves, so a kill before it leaves the box to tap and the meeting to
    // greet again after the resume. A box left shut is passed by.
    void awaitAnswer(const std::string& kind);
    void noteAnswer();
    // The key of a cell of the present floor: "F/x,y/kind".
    static std::string cellKey(int x, int y, const std::string& kind);
    // A full bag, as a player meets it: the notice of an item beyond the bag's limit (keep it and
    // throw the least useful carried item away, or leave the box), the carried items' list it
    // opens to throw from, and the throw's question. Null for the other screens.
    Button* bagButton(State* top, std::string& what);
    // On that list, a stroke toward the row of the item chosen while it is off the view; true
    // when it stroked.
    bool scrollSack(State* top);
    // The carried item a player would throw away for the master `incoming`: a find of the run
    // (never the player's own item nor a key, a ticket or a map) of the lowest selling price,
    // the present block's finds first and the newest of them; "" when none is worth less than
    // `incoming` (a key, a ticket or a map is worth more than any find).
    std::string leastUseful(int incoming) const;
    // Whether a carried item is a find of the present block (not one carried in from the block
    // before, which the server holds already).
    bool foundThisBlock(const std::string& userItemId) const;
    std::string roomsSummary() const;

    Options options_;
    Outcome outcome_ = Outcome::Running;
    std::string text_;
    // Watching the screen.
    Seen layerSeen_;
    Seen topSeen_;
    ScreenSettle settle_;
    int cooldown_ = 0;
    int unchanged_ = 0;
    int noButtonFrames_ = 0;
    int dealPresses_ = 0;
    // Presses made since what a player sees last changed.
    int idlePresses_ = 0;
    std::string lastSight_;
    Aim aim_ = Aim::None;
    // Where the road stands.
    bool entered_ = false;     // the entry window was confirmed (or the run resumed)
    bool inDungeon_ = false;   // the dungeon scene ran
    bool lastFloorCleared_ = false;  // the top floor's goal was taken to the results
    bool windowLogged_ = false;
    bool atTitle_ = false;     // back at the title after the run began
    long runFrames_ = 0;
    int lastFloor_ = 0;
    int goalAsks_ = 0;  // magic circle taps on this floor's goal
    int lastX_ = -1;
    int lastY_ = -1;
    engine::Weak<BattleState> battle_;
    bool inBattle_ = false;
    std::string battleRoom_;
    int battleCommands_ = 0;
    bool battleWon_ = false;  // the battle's last outcome phase was a win
    // The summary.
    int floorsCleared_ = 0;
    int battlesWon_ = 0;
    int battlesLost_ = 0;
    int moves_ = 0;
    int commands_ = 0;
    int treasures_ = 0;
    int turnsLeft_ = 0;
    int runCoins_ = 0;
    bool resumed_ = false;
    std::string before_;
    std::string after_;
    std::string beforeJson_;
    std::string afterJson_;
    // What the run's dialogs showed, for the host's check against the stored wallet and items:
    // the results' coins (-1 before they show), the item of every item notice, the entry price
    // paid, and of a resumed run the coins and finds the server credited before the resume (the
    // finds carried in uncredited count as shown).
    long long shownCoins_ = -1;
    std::vector<int> shownItems_;
    unsigned readNotice_ = 0;  // the serial of the notice read last
    // The coin counter as the road last saw it count (-1 before it showed the run's coins), the
    // counter it watched (a scene built again counts up from 0), and the steps and notices
    // recorded with their rooms (JSON objects).
    long long counterSeen_ = -1;
    engine::Weak<engine::RefCounted> counterNode_;
    std::vector<std::string> roomSteps_;
    int entryPrice_ = 0;
    int creditedCoins_ = 0;
    // The continue offers met and paid, the gems their pay buttons asked, and the gems the
    // reward notices showed.
    int continuesOffered_ = 0;
    int continuesPaid_ = 0;
    int continueGemsPaid_ = 0;
    int shownRewardGems_ = 0;
    engine::Weak<engine::RefCounted> offer_;  // the offer last met
    bool offerPaid_ = false;                  // its pay button was pressed
    int offerPrice_ = 0;
    bool offerForTurns_ = false;
    int turnsAtOffer_ = 0;
    std::vector<int> enemyHpAtOffer_;
    bool awaitingContinue_ = false;  // a paid continue not yet seen applied
    int continuesApplied_ = 0;
    int gemsAtOffer_ = 0;
    unsigned readReward_ = 0;  // the serial of the reward notice read last
    std::chrono::steady_clock::time_point start_;
    double wallSeconds_ = 0.0;
    // The floor's other rooms: kinds met and answered, the rooms seen and answered by their keys,
    // the cells the road stood in on this floor, the press in flight and what the rooms moved.
    std::map<std::string, int> roomsMet_;
    std::map<std::string, int> roomsAnswered_;
    std::set<std::string> roomsSeen_;
    std::set<std::string> roomsDone_;
    std::set<int> visitedCells_;
    std::string doorRoom_;    // the key of the locked room the swipe in flight enters
    int doorKey_ = 0;
    int doorKeysBefore_ = 0;
    std::string standingIn_;  // the key of the cell the road stands in
    std::string passing_;     // the mural or decoration it stands in, answered once left
    // Read back from the memory of a process that died: the kinds it answered, the continues it paid.
    std::map<std::string, int> answeredBefore_;
    int continuesPaidBefore_ = 0;
    std::string remembered_;  // the memory as last written
    std::string aimRoom_;
    std::string aimKey_;
    std::string nextAimRoom_;  // set by roomScreenButton for the press pressDialog makes
    std::string battleKind_;   // the kind of the room the battle in progress stands in
    std::string chosenItem_;  // the user item id ticked on a buyer's or porter's list
    int chosenMaster_ = 0;
    int pendingSale_ = 0;      // master id of an item sold or sent, until its screen closes
    std::string pendingKind_;
    std::string pendingKey_;  // the room of that sale
    // The shop offers tried by this process (a resumed one tries again what a kill cut).
    std::set<std::string> offersTried_;
    int coinsBefore_ = 0;
    int gemsBefore_ = 0;
    std::vector<int> bought_;
    std::vector<int> sold_;
    std::vector<int> sentHome_;
    std::vector<int> keysUsed_;
    int boughtCoins_ = 0;
    int soldCoins_ = 0;
    int sentGems_ = 0;
    // The answer awaited: its room's key, its kind ("treasure", "key item" or "meeting") and
    // the room type it had; the meeting screen greeted (by its serial); the item beyond the bag's limit the road chose to keep and the carried item
    // chosen to make room for it (with its master and whether the present block found it); the
    // present block's finds thrown away, and every item thrown and box left, for the lines.
    std::string awaitKey_;
    std::string awaitKind_;
    int awaitType_ = 0;
    unsigned greetedScreen_ = 0;
    int keptItem_ = 0;
    std::string throwItem_;
    int throwMaster_ = 0;
    bool throwFound_ = false;
    std::vector<int> thrownFinds_;
    std::vector<int> thrown_;
    int boxesLeft_ = 0;
    int sackStrokes_ = 0;
};

}  // namespace tovra::host_road

extern "C" {
// "continue=1" pays for the continue offer (default: give up); "wait=N" bounds a screen's wait.
void tovra_host_run_road_configure(const char* options);
// One step per frame; the lines of this step, or "".
const char* tovra_host_run_road();
// 0 while the road runs, 1 once back home after the results, 2 when it stopped elsewhere.
int tovra_host_run_road_outcome();
// Frames since the dungeon scene first ran.
long tovra_host_run_road_frames();
// "floor F, room (x,y)": where the run stands now.
const char* tovra_host_run_road_where();
// What the road read off the run's screens, for the host's checks: a JSON object of "finished",
// "shown_coins" (-1 before the results showed), "entry_price", "credited_before", "shown_items",
// "before" and "after" (the stored wallet {"coins","gems","items"}, null when not known),
// "bought", "bought_coins", "sold", "sold_coins", "sent_home", "sent_gems", "keys_used", "thrown"
// (the present block's finds thrown away to make room in a full bag),
// "continues_offered", "continues_paid", "continues_applied", "continue_gems", "reward_gems"
// (item lists by master id) and "room_steps": each step
// of the dungeon's coin counter and each item notice in the order they came, as {"what":"coins"
// or "item", "amount" (the coins of the step, or the notice's master id), "floor", "x", "y" (the
// room the road stood in), "signature" (the block the run was served last), "served" (the type
// the room's served record names, "" without one), "type" (the client's name of the room) and
// "monsters" (those of its record, a sequence boss's in wave order)}.
const char* tovra_host_run_road_results();
// "T turns, C coins, items N [masters]": what the run holds now.
const char* tovra_host_run_road_standing();
// The road's summary lines.
const char* tovra_host_run_road_summary();
// The player's data as the store holds it: "coins C; gems G; items N [masters]; tower T/ID cleared C, reached R".
const char* tovra_host_describe_player_data();
// Seeds the rules' and the views' random streams, and lays each floor out from a stream state
// drawn from the seed and the floor's served records.
void tovra_host_seed_random(unsigned seed);
}
