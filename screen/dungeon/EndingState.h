// tovra::EndingState: the ending sequence, the only state of the ending scene. A phase machine
// (phases 0 to 24, each waiting its own time from the last phase change) plays the last battle
// field, the boss's light flying into the player, the player dissolving and rising as a soul,
// then the staff roll with drifting clouds, the home landscape rising into view, a tower
// falling onto it and the zoom onto the notice board with the closing texts and a close
// button. Closing (or SKIP, shown on later viewings) ends the run on the server and returns
// to the title scene.
//
// The ending scene (app) makes this state through its root factory; this file installs it when
// linked. Resumable: while "key_is_in_ending_scene" stays true the next run onto the ending
// floor plays it again. Main thread only; the end request answers on the main thread.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class MasterStaffRollModel;
class PlayerModel;

class EndingState : public State {
public:
    // The phase numbering of the ending sequence (0 is the start).
    using PHASE_MAIN = int;
    static constexpr int PHASE_COUNT = 25;
    static constexpr PHASE_MAIN PHASE_STAFF_ROLL = 10;
    static constexpr PHASE_MAIN PHASE_WAIT_CLOSE = 20;
    static constexpr PHASE_MAIN PHASE_END_REQUEST = 21;
    static constexpr PHASE_MAIN PHASE_LEAVE = 22;
    static constexpr PHASE_MAIN PHASE_DONE = 23;
    static constexpr PHASE_MAIN PHASE_WAIT_CALLBACK = 24;

    static constexpr int EVENT_CLOSE = 1236;
    static constexpr int EVENT_SKIP = 1239;
    static constexpr int TAG_SKIP = 33;
    static constexpr int TAG_STAFF_NAME = 31;
    static constexpr int TAG_CLOSE = 32;
    static constexpr int TAG_SOUL = 14;
    static constexpr int TAG_BOARD = 24;
    static constexpr int Z_CLOUD = 124;
    static constexpr int Z_ITEM_ICON = 102;
    static constexpr int Z_PARTICLE = 101;
    // End-request attempts before the ending gives up and leaves to the title with the run kept.
    static constexpr int MAX_END_ATTEMPTS = 3;
    static constexpr int STATUS_RUN_ALREADY_ENDED = 20310001;

    struct StaffRollName {
        bool appeared = false;
        engine::Node* label = nullptr;  // held by the state's child reference while rising
        std::shared_ptr<MasterStaffRollModel> row;
    };

    // Makes the ending scene root this state. Linking this class already does it; a program
    // part that opens the ending without linking the dungeon screens otherwise calls it.
    static void installInEndingScene();

    // Constructs and runs init with the same values; null when initialisation fails.
    static EndingState* create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId, bool seenBefore,
                               PHASE_MAIN startPhase, bool endRequest);

    // The final battle's background on the node: the picture, the sky above it, six growing
    // clouds and the pillar (tags 0 to 8); nothing for a null node.
    static void createBattleBackground(engine::Node* node);

    using State::init;
    virtual bool init(std::vector<std::shared_ptr<PlayerModel>> party, int bossId, bool seenBefore,
                      PHASE_MAIN startPhase, bool endRequest);
    void update(float dt) override;

    void changePhaseMain(PHASE_MAIN phase);

    // The staff roll, clouds and music (each called every frame by update).
    void updateStaffRoll(float dt);
    void createNextNameLabel();
    void updateStaffRollName(float dt);
    bool isAppearedStaffName(int index) const;
    void createCloud(float elapsed, float dt, float interval);
    void updateCloudRoll(float dt);
    void setCloudRollOn(float interval);
    void setCloudRollOff();
    void updateBGM(float dt);
    void playBGMThemeFull();
    // The home finale.
    void preloadHomeBackground();
    void createHomeBackground();
    void moveHomeBackground(engine::Node* node, float start, float distance);
    void fallTower();
    void shake();
    void addSmokeAction(bool left);
    void zoomBoard();
    void appearMessage();
    void appearName();
    void appearOwari();
    void appearButton();
    // Content size times the node's scales; zero for no node.
    static engine::Size getSpriteSize(engine::Node* node);

    const std::vector<std::shared_ptr<PlayerModel>>& getParty() const { return party; }
    int getBossId() const { return bossId; }
    bool getSeenBefore() const { return seenBefore; }
    PHASE_MAIN getStartPhase() const { return startPhase; }
    PHASE_MAIN getPhase() const { return phase; }
    float getElapsed() const { return elapsed; }
    bool getEndRequest() const { return endRequest; }
    const std::vector<StaffRollName>& getStaffRollNames() const { return staffNames; }
    int getStaffRollState() const { return staffRollState; }
    unsigned getNextIndex() const { return nextIndex; }
    bool isCloudRollOn() const { return cloudRollOn; }
    float getCloudInterval() const { return cloudInterval; }
    int getBgmState() const { return bgmState; }
    int getEndAttempts() const { return endAttempts; }
    const std::vector<Avatar*>& getAvatars() const { return avatars; }

protected:
    EndingState() = default;

private:
    void runPhase();
    // A callback's move to the next phase; ignored once the ending is closing (phase 21 on),
    // so an animation that ends after SKIP cannot pull the machine back.
    void advanceTo(PHASE_MAIN next);
    void skip();
    engine::Vec2 playerPoint() const;
    engine::Vec2 bossTop() const;
    void buildBattleField();
    void rise();
    void glow();
    void flyLight();
    void deathEffect();
    void scatter();
    void ascend();
    void moveEquipment(int itemId, float scale, const engine::Vec2& from);
    void requestEndBattle();
    void onEndAnswer(int status);
    void leave();
    void fadeInOnBoard(engine::Node* node, PHASE_MAIN next);

    PHASE_MAIN phase = 0;
    PHASE_MAIN startPhase = 0;
    float elapsed = 0.f;
    float waits[PHASE_COUNT] = {0.f, 6.0f, 0.f, 1.0f, 1.0f, 0.15f, 0.5f, 0.f, 8.0f, 4.0f, 17.0f, 0.f, 0.f,
                                0.f, 0.f, 2.0f, 0.f, 0.f, 1.0f, 1.0f, 0.f, 0.f, 0.f, 0.f, 0.f};
    std::vector<std::shared_ptr<PlayerModel>> party;
    int bossId = 0;
    bool endRequest = false;
    bool seenBefore = false;
    bool closing = false;  // phase 21 reached: SKIP and late animation callbacks are ignored
    int endAttempts = 0;
    std::vector<Avatar*> avatars;  // not owning; cleared when the battle nodes go

    std::vector<StaffRollName> staffNames;
    int staffRollState = 0;
    unsigned nextIndex = 0;
    bool cloudRollOn = false;
    float cloudInterval = 1.0f;
    int bgmState = 0;
    float bgmTimer = 0.f;
};

}  // namespace tovra
