// tovra::PhaseBase: the common base of the ten battle phases that the battle screen
// (BattleState) switches between. A phase's life: onEnter (status 0, entering) ->
// onEnterComplete (1, active: update runs updateActive each frame) -> onExit (2, exiting) ->
// onExitComplete (3, exited). Once the current phase has exited, the battle screen enters the
// phase object whose number the battle manager chose. A phase object is entered again each
// time its number comes up and lives as long as the battle screen.
//
// The virtual table holds the seven operations below in their order and nothing else: the
// destructor is not virtual. Each phase is owned by a shared pointer made with its concrete
// type (BattleState::init), so it is destroyed as that type; the destructor is protected, so
// that nothing can delete a phase through a pointer to this base. Every phase but the enemy
// attack is final; the enemy attack, which the critical attack derives from, has a virtual
// destructor of its own after its own operation. Main thread only.
#pragma once

namespace engine {
class Action;
}

namespace tovra {

class BattleState;

class PhaseBase {
public:
    enum Status : int { STATUS_ENTERING = 0, STATUS_ACTIVE = 1, STATUS_EXITING = 2, STATUS_EXITED = 3 };

    explicit PhaseBase(BattleState* battleState) : battleState(battleState) {}

    virtual void onEnter() { status = STATUS_ENTERING; }
    virtual void onExit() { status = STATUS_EXITING; }
    // updateActive only while active.
    virtual void update(float dt)
    {
        if (status == STATUS_ACTIVE) updateActive(dt);
    }
    virtual void updateActive(float dt) { (void)dt; }
    // A state pushed over the battle screen closed while this phase was active.
    virtual void onResume() {}
    virtual void onEnterComplete() { status = STATUS_ACTIVE; }
    virtual void onExitComplete() { status = STATUS_EXITED; }

    bool isActive() const { return status == STATUS_ACTIVE; }
    bool isExited() const { return status == STATUS_EXITED; }
    int getStatus() const { return status; }
    float getRatio() const { return ratio; }
    // Runs the engine action on the battle screen's node.
    void runAction(engine::Action* action);

protected:
    ~PhaseBase() = default;

    BattleState* battleState = nullptr;  // not owned: the screen owns its phases
    int status = STATUS_ENTERING;
    // Time scale of the phase's durations; copied from the fast-forward ratio on entering.
    float ratio = 1.0f;
};

}  // namespace tovra
