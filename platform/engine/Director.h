// Director: the one frame loop, the running scene and the frame services (scheduler, action
// runner, event dispatcher, renderer). Main thread only.
//
// Frame order of stepFrame(dt) — fixed, because the game counts frames:
//   1. Clock: a pending animation-interval change takes effect; the frame clock advances by dt.
//   2. Input: queued touch events are delivered (dropped during a fade transition, and by
//      the dispatcher while its switch is off); then, when input was delivered, the after-input
//      hook (setAfterInputHook).
//   3. Main-queue tasks: one snapshot of the main queue runs (tasks posted while it runs, or
//      later, run next frame).
//   4. Scheduler: the action runner first, then per-frame updates by priority (equal
//      priorities in order of registration), then interval and one-shot timers.
//   5. Scene switch point: a running fade transition advances (and may finish); then a
//      pending replace/push/pop is applied.
//   6. Render: only when asked (requestRender, captures): the running scene is visited and
//      the render list run (render hooks, scissor changes); a capture draws it into pixels.
//   7. Release pool: the references handed over with releaseLater are dropped.
// While paused or with the animation stopped, stepFrame does nothing: queued input is dropped
// and main-queue tasks wait.
//
// Scene switches: runWithScene with no running scene starts it at once (onEnter, then
// onEnterTransitionDidFinish). replaceScene / pushScene / popScene only record the change
// (the last request of a frame wins); at the switch point the outgoing scene gets
// onExitTransitionDidStart, onExit and cleanup (no cleanup on push: it waits on the stack),
// and is released; then the incoming scene gets onEnter and onEnterTransitionDidFinish. A
// FadeTransition passed to replaceScene follows FadeTransition.h; pushes do not animate (a
// fade passed to pushScene pushes its incoming scene). A pop with one scene on the
// stack is ignored and logged.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

class ActionRunner;
class EventDispatcher;
class FadeTransition;
class Node;
class Renderer;
class Scene;
class Scheduler;
class View;
class FrameCache;
class TextureCache;

class Director {
public:
    // Created on first use.
    static Director* instance();
    static Director* getInstance() { return instance(); }
    // The director if it exists, else null (never creates one).
    static Director* existing();

    View* view() const { return m_view.get(); }
    // Retains the view.
    void setView(View* view);

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // The running scene (a FadeTransition while one runs), or null.
    Scene* runningScene() const;
    Scene* getRunningScene() const { return runningScene(); }
    template <class T>
    bool runningSceneIs() const { return dynamic_cast<T*>(runningScene()) != nullptr; }
    size_t sceneStackDepth() const { return m_stack.size(); }
    bool hasPendingSceneChange() const { return m_pending.kind != PendingKind::None; }
    bool isInTransition() const;

    // The view's visible size (640x960 while no view is set).
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Size winSize() const { return visibleSize(); }

    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Seconds per frame; a change takes effect at the next frame.
    void setAnimationInterval(double seconds) { m_pendingInterval = seconds; }
    double animationInterval() const { return m_interval; }

    Scheduler* scheduler() const { return m_scheduler; }
    ActionRunner* actionRunner() const { return m_actionRunner; }
    EventDispatcher* eventDispatcher() const { return m_dispatcher; }
    Renderer* renderer() const { return m_renderer; }
    TextureCache* textureCache() const { return m_textureCache; }
    FrameCache* frameCache() const { return m_frameCache; }

    // Runs one frame (see the order above).
    void stepFrame(float dt);
    // Frames run so far and the frame clock (seconds).
    uint64_t frameCount() const { return m_frameCount; }
    double frameTime() const { return m_time; }

    // Asks for a render at step 6 of the next frame.
    void requestRender() { m_renderRequested = true; }
    // Runs `atRender` at step 6 of this frame (of the next one when asked after step 6), in
    // place of the plain render; captures draw the frame there.
    void requestFrameCapture(std::function<void()> atRender) { m_captures.push_back(std::move(atRender)); }
    // Visits the running scene and runs the render list now; returns the nodes drawn.
    std::vector<const Node*> renderNow();

    // Input queued for the next frame's input phase (world units).
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void queueTouch(TouchPhase phase, int id, const Vec2& world);
    // Delivers the queued input now.
    void deliverQueuedInput();
    // Called in a frame that delivered input, after the input phase and before the task phase
    // (null: none). A touch's handler may start background work (a request) whose answer posts
    // a main-queue task; a host that waits for the background work here has that answer in the
    // frame's task snapshot on any machine, rather than in this frame or the next as the race
    // of the two threads goes. Main thread only.
    void setAfterInputHook(std::function<void()> hook) { m_afterInput = std::move(hook); }

    // Tears the director down: exits and cleans the scenes, stops every action, update,
    // timer and listener, drains the release pool and forgets the view. The next instance()
    // makes a fresh director.
    static void destroyInstance();

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    enum class PendingKind { None, Replace, Push, Pop };
    struct Pending {
        PendingKind kind = PendingKind::None;
        RefPtr<Scene> scene;
    };
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 world;
    };

    void applyPendingSceneChange();
    void startScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void finishTransition();

    friend void setRunningSceneForTesting(Scene* scene);

    RefPtr<View> m_view;
    std::vector<RefPtr<Scene>> m_stack;  // top is running
    Pending m_pending;
    std::vector<QueuedTouch> m_input;
    std::function<void()> m_afterInput;

    Scheduler* m_scheduler = nullptr;
    ActionRunner* m_actionRunner = nullptr;
    EventDispatcher* m_dispatcher = nullptr;
    Renderer* m_renderer = nullptr;
    TextureCache* m_textureCache = nullptr;
    FrameCache* m_frameCache = nullptr;
    std::vector<std::function<void()>> m_captures;

    double m_interval = 1.0 / 60.0;
    double m_pendingInterval = 1.0 / 60.0;
    double m_time = 0.0;
    uint64_t m_frameCount = 0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_renderRequested = false;
    bool m_tearingDown = false;
};

void setRunningSceneForTesting(Scene* scene);

}  // namespace engine
