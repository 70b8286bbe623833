/*
 * Drives the engine one frame at a time and owns the scene stack, whose last entry is the running
 * scene. Replace, push and pop only record a request, which stepFrame applies at a fixed point
 * after input, tasks and updates, so callbacks in those steps do not lose their scene midway. A
 * fade is itself a scene that occupies the top slot until it finishes and gives the slot to its
 * incoming scene. Touches and captures are queued in the same way and swapped out before use.
 */
#include "platform/engine/Director.h"

#include "platform/base/Log.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/FrameCache.h"
#include "platform/engine/MainThreadCheck.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/View.h"

namespace engine {

namespace {
Director* g_director = nullptr;
constexpr float kDefaultVisibleWidth = 640.f;
constexpr float kDefaultVisibleHeight = 960.f;
constexpr const char* kPopIgnored = "popScene ignored: only one scene on the stack";
}  // namespace

Director* Director::instance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::existing() { return g_director; }

void Director::destroyInstance() {
    if (!g_director) return;
    // The destructor clears the global pointer itself, because code it calls during teardown may
    // still ask for the director.
    delete g_director;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionRunner(new ActionRunner()),
      m_dispatcher(new EventDispatcher()),
      m_renderer(new Renderer()),
      m_textureCache(new TextureCache()),
      m_frameCache(new FrameCache()) {}

Director::~Director() {
    m_tearingDown = true;
    m_input.clear();
    m_pending = Pending();
    // Exit and clean the running scene (and a fade's two scenes), then the waiting ones.
    if (!m_stack.empty()) {
        // This reference keeps the top scene alive through its exit calls and serves as the marker
        // that the loop below skips.
        RefPtr<Scene> top = m_stack.back();
        if (auto* fade = dynamic_cast<FadeTransition*>(top.get())) {
            if (fade->m_outgoing) exitScene(fade->m_outgoing.get(), true);
            if (fade->m_incoming) exitScene(fade->m_incoming.get(), true);
            // Both scenes are detached once they have exited, so the fade's own exit runs without
            // them.
            fade->m_outgoing.reset();
            fade->m_incoming.reset();
        }
        exitScene(top.get(), true);
        // Scenes below the top already exited when another was pushed over them, so they need only
        // the cleanup that the push left out.
        for (auto& scene : m_stack)
            if (scene != top) scene->cleanup();
    }
    m_stack.clear();
    m_actionRunner->removeAllActions();
    m_scheduler->unscheduleAll();
    m_dispatcher->removeAllListeners();
    m_view.reset();
    m_captures.clear();
    m_frameCache->removeAll();
    m_textureCache->removeAll();
    // Pooled objects are released while the director and its subsystems still exist, so their
    // destructors can reach them.
    testing::drainReleasePool();
    // Objects that outlive the director (held by tests) find no director from here on.
    g_director = nullptr;
    delete m_frameCache;
    delete m_textureCache;
    delete m_renderer;
    delete m_dispatcher;
    delete m_actionRunner;
    delete m_scheduler;
}

void Director::setView(View* view) { m_view = view; }

Size Director::visibleSize() const {
    return m_view ? m_view->visibleSize() : Size(kDefaultVisibleWidth, kDefaultVisibleHeight);
}

Vec2 Director::visibleOrigin() const { return m_view ? m_view->visibleOrigin() : Vec2::Zero; }

Scene* Director::runningScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

bool Director::isInTransition() const { return dynamic_cast<FadeTransition*>(runningScene()) != nullptr; }

// --- Scene switches -------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!scene) return;
    // With a scene already on the stack this becomes a queued replace; only the first scene starts
    // at once.
    if (!m_stack.empty()) {
        replaceScene(scene);
        return;
    }
    startScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // There is one pending slot, so the last request before the switch point wins: a push of A
    // followed by a replace with B applies only B.
    m_pending.kind = PendingKind::Replace;
    m_pending.scene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    m_pending.kind = PendingKind::Push;
    m_pending.scene = scene;
}

void Director::popScene() {
    // The test looks at the stack as it stands, not at a pending push. With one scene and a push
    // waiting, the pop is ignored and the push stays.
    if (m_stack.size() <= 1) {
        platform::log(platform::Priority::Warn, "engine", "%s", kPopIgnored);
        return;
    }
    m_pending.kind = PendingKind::Pop;
    m_pending.scene.reset();
}

void Director::startScene(Scene* scene) {
    // The scene is stacked before its callbacks, so runningScene() already returns it inside
    // onEnter().
    m_stack.emplace_back(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (cleanup) scene->cleanup();
}

void Director::finishTransition() {
    auto* fade = dynamic_cast<FadeTransition*>(runningScene());
    if (!fade) return;
    // The stack may hold the last reference to the fade, and the final assignment drops it, so it
    // is held here until the function ends. Without a running fade the function does nothing.
    RefPtr<FadeTransition> keep(fade);
    RefPtr<Scene> incoming(fade->finish());
    fade->onExit();
    fade->cleanup();
    m_stack.back() = incoming;
}

void Director::applyPendingSceneChange() {
    // The slot is emptied before any callback runs. A scene that asks for another switch while
    // entering or exiting therefore has it stored for the next switch point instead of erased.
    Pending pending = std::move(m_pending);
    m_pending = Pending();
    if (pending.kind == PendingKind::None) return;
    // A new switch completes a fade still running.
    finishTransition();
    // Read after the fade has finished, so this is the fade's incoming scene and not the fade. The
    // reference also keeps it alive when its stack slot is overwritten.
    RefPtr<Scene> outgoing(runningScene());

    switch (pending.kind) {
        case PendingKind::None:
            return;
        case PendingKind::Replace: {
            if (auto* fade = dynamic_cast<FadeTransition*>(pending.scene.get())) {
                if (m_stack.empty()) m_stack.emplace_back(fade);
                else m_stack.back() = pending.scene;
                // The outgoing scene gets no exit calls here; it is handed to the fade, which has
                // already taken over the top slot.
                fade->onEnter();
                fade->begin(outgoing.get());
                return;
            }
            if (outgoing) {
                // The old scene exits completely before the new one enters. Only the top entry
                // changes, so scenes further down stay where they are.
                exitScene(outgoing.get(), true);
                m_stack.pop_back();
            }
            startScene(pending.scene.get());
            return;
        }
        case PendingKind::Push: {
            // Pushes do not animate: a fade passed here pushes its incoming scene.
            Scene* incoming = pending.scene.get();
            if (auto* fade = dynamic_cast<FadeTransition*>(incoming)) incoming = fade->incomingScene();
            // No cleanup, because a later pop enters this scene again.
            if (outgoing) exitScene(outgoing.get(), false);
            startScene(incoming);
            return;
        }
        case PendingKind::Pop: {
            if (m_stack.size() <= 1) {
                platform::log(platform::Priority::Warn, "engine", "%s", kPopIgnored);
                return;
            }
            // The popped scene will not return through the stack, so it is cleaned up, and the one
            // below gets the same two enter calls as a new scene.
            exitScene(outgoing.get(), true);
            m_stack.pop_back();
            Scene* top = runningScene();
            top->onEnter();
            top->onEnterTransitionDidFinish();
            return;
        }
    }
}

void setRunningSceneForTesting(Scene* scene) {
    Director* d = Director::instance();
    // Guards against the scene's last reference being the stack entry or the fade that is removed
    // below. The switch happens at once and discards any pending request.
    RefPtr<Scene> keep(scene);
    d->m_pending = Director::Pending();
    d->finishTransition();
    if (!d->m_stack.empty()) {
        RefPtr<Scene> outgoing = d->m_stack.back();
        d->m_stack.pop_back();
        if (outgoing != keep) d->exitScene(outgoing.get(), true);
    }
    if (scene) d->startScene(scene);
}

// --- Frame ----------------------------------------------------------------------------------

void Director::queueTouch(TouchPhase phase, int id, const Vec2& world) { m_input.push_back({phase, id, world}); }

void Director::deliverQueuedInput() {
    std::vector<QueuedTouch> input;
    // Swapping first means that touches queued by a handler wait for the next frame and cannot
    // disturb the loop.
    input.swap(m_input);
    // Input during a fade is dropped, independently of the dispatcher's switch.
    if (isInTransition()) return;
    for (const QueuedTouch& t : input) {
        switch (t.phase) {
            case TouchPhase::Began: m_dispatcher->touchBegan(t.id, t.world); break;
            case TouchPhase::Moved: m_dispatcher->touchMoved(t.id, t.world); break;
            case TouchPhase::Ended: m_dispatcher->touchEnded(t.id, t.world); break;
            case TouchPhase::Cancelled: m_dispatcher->touchCancelled(t.id); break;
        }
        if (isInTransition()) return;
    }
}

std::vector<const Node*> Director::renderNow() {
    Scene* scene = runningScene();
    // Cleared before the null check, so no draws from an earlier scene remain when there is none.
    m_renderer->clearList();
    if (!scene) return {};
    RefPtr<Scene> keep(scene);
    scene->visit(*m_renderer, AffineTransform::Identity, 0);
    return m_renderer->render();
}

void Director::stepFrame(float dt) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (m_paused || !m_animating) {
        // A paused frame ends here: its touches are discarded, and the clock, tasks, updates,
        // scene switch and pool do not advance. A pending switch waits for the first frame that
        // runs.
        m_input.clear();
        return;
    }
    // 1. Clock.
    m_interval = m_pendingInterval;
    m_time += dt;
    ++m_frameCount;
    // 2. Input.
    const bool input = !m_input.empty();
    deliverQueuedInput();
    if (input && m_afterInput) m_afterInput();
    // 3. Main-queue tasks (one snapshot).
    dispatch::testing::runMainQueueOnce();
    // 4. Scheduler: actions, then updates by priority, then timers.
    m_actionRunner->step(dt);
    m_scheduler->update(dt);
    // 5. Scene switch point.
    if (auto* fade = dynamic_cast<FadeTransition*>(runningScene())) {
        // The fade advances before pending switches are applied, so one begun in this frame gets
        // its first time step in the next.
        if (fade->advance(dt)) finishTransition();
    }
    applyPendingSceneChange();
    // 6. Render, only when asked.
    if (!m_captures.empty()) {
        // Captures replace the plain render when both were requested, so the flag is cleared here
        // too. Swapping the list leaves captures requested by a capture for the next frame.
        m_renderRequested = false;
        std::vector<std::function<void()>> captures;
        captures.swap(m_captures);
        for (auto& capture : captures) capture();
    } else if (m_renderRequested) {
        m_renderRequested = false;
        renderNow();
    }
    // 7. Release pool.
    testing::drainReleasePool();
}

}  // namespace engine
