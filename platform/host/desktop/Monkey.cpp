/*
 * Plays random gestures from one seed and watches for hangs, screens without a way out and endless
 * errors. Each step() counts as one frame: watch() judges what earlier input led to, deliver()
 * sends at most one queued event, and plan() queues the next gesture once the queue is empty.
 * After too long away from the home, or when all touches are sent, it presses the button the
 * escape hook names until the home is back. bind() has to find the hooks first, as they supply
 * positions, messages and the home state. summarize() and checkData() report at the end and return
 * 5 for a failure.
 */
#include "platform/host/desktop/Monkey.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/KeyListener.h"
#include "platform/engine/Scene.h"

namespace platform::host {

namespace {

// Where a finding replays from, for the abort handler (which may not allocate).
char g_crashNote[160] = "tovra_host: monkey: aborted before its first touch\n";

// Writes the prepared note to both streams and ends with 5, the status summarize() gives a failed
// run. _exit skips destructors and exit handlers, which should not run on the state an abort
// leaves.
void onAbort(int) {
    std::fflush(stdout);
    const ssize_t n = static_cast<ssize_t>(std::strlen(g_crashNote));
    if (::write(STDOUT_FILENO, g_crashNote, static_cast<size_t>(n)) != n) {
        // Nothing more can be said.
    }
    if (::write(STDERR_FILENO, g_crashNote, static_cast<size_t>(n)) != n) {
        // Nor here.
    }
    _exit(5);
}

// "tovra::HomeScene: tovra::HomeMainState covering 1" -> the scene's and the top state's kinds.
void kindsOf(const std::string& stack, std::string& scene, std::string& top) {
    // The space in ": " keeps the "::" inside class names from matching. Without the separator
    // both outputs are left as they were.
    const size_t colon = stack.find(": ");
    if (colon == std::string::npos) return;
    scene = stack.substr(0, colon);
    const size_t end = stack.find(" covering", colon);
    top = stack.substr(colon + 2, end == std::string::npos ? std::string::npos : end - colon - 2);
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Gestures in hundredths: the back key, taps, long presses, swipes, the rest drags.
constexpr int kBackShare = 6;
// plan() adds the shares up against a roll of 0 to 99: 0-5 is the back key, 6-65 a tap, 66-75 a
// long press, 76-89 a swipe and 90-99 a drag. Raising one share therefore takes from the drags.
constexpr int kTapShare = 60;
constexpr int kLongPressShare = 10;
constexpr int kSwipeShare = 14;
// Hundredths of the touches aimed at a button a finger can press (when the screen shows one).
constexpr int kAimedShare = 50;

}  // namespace

Monkey::Monkey(const Options& options, DescribeFn screen)
    : options_(options), screen_(std::move(screen)), random_(options.seed) {
    updateCrashNote();
}

// Looks the hooks up in a library that is already open and returns false if one is missing. Those
// found are stored even so, and the other methods test each pointer before calling it.
bool Monkey::bind(void* road) {
    hooks_.targets = reinterpret_cast<Text>(dlsym(road, "tovra_host_monkey_targets"));
    hooks_.escape = reinterpret_cast<Text>(dlsym(road, "tovra_host_monkey_escape"));
    hooks_.message = reinterpret_cast<Text>(dlsym(road, "tovra_host_monkey_message"));
    hooks_.atHome = reinterpret_cast<Flag>(dlsym(road, "tovra_host_monkey_at_home"));
    hooks_.player = reinterpret_cast<const char* (*)(const char*)>(dlsym(road, "tovra_host_monkey_player_data"));
    return hooks_.targets && hooks_.escape && hooks_.message && hooks_.atHome && hooks_.player;
}

void Monkey::armCrashNote() const {
    updateCrashNote();
    std::signal(SIGABRT, onAbort);
}

// The text is formatted ahead of time so that the handler only has to write it. It must be renewed
// whenever sent_ changes, or the note names the wrong touch.
void Monkey::updateCrashNote() const {
    std::snprintf(g_crashNote, sizeof g_crashNote, "tovra_host: monkey: FAILED: crashed at touch %ld of %ld, seed %u\n",
                  sent_, options_.touches, options_.seed);
}

// Returns 0 to n - 1. For n of 1 or less no random number is used up. Each one used shifts those
// that follow, so adding or removing a draw changes what a seed replays.
int Monkey::draw(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint32_t>(n)); }

// Stays one unit short of the far edges: with an origin of 0 and a width of 640, x ends between 0
// and 639. std::clamp needs its bounds in order, so the visible size must be at least 1 each way.
engine::Vec2 Monkey::clamped(const engine::Vec2& at) const {
    const engine::Director* director = engine::Director::instance();
    const engine::Vec2 origin = director->visibleOrigin();
    const engine::Size size = director->visibleSize();
    return engine::Vec2(std::clamp(at.x, origin.x, origin.x + size.width - 1.f),
                        std::clamp(at.y, origin.y, origin.y + size.height - 1.f));
}

engine::Vec2 Monkey::randomPoint() {
    const engine::Director* director = engine::Director::instance();
    const engine::Vec2 origin = director->visibleOrigin();
    const engine::Size size = director->visibleSize();
    // draw(10000) gives at most 9999, so the fraction ends at 0.9999 and the point falls short of
    // the far edge.
    const float fx = static_cast<float>(draw(10000)) / 10000.f;
    const float fy = static_cast<float>(draw(10000)) / 10000.f;
    return engine::Vec2(origin.x + size.width * fx, origin.y + size.height * fy);
}

// Reads an "x y" pair per line: the lines "10 20" and "30 40" give two points. A missing hook or
// null text gives an empty list, on which plan() falls back to random points.
std::vector<engine::Vec2> Monkey::targets() const {
    std::vector<engine::Vec2> points;
    const char* text = hooks_.targets ? hooks_.targets() : "";
    for (const char* line = text; line && *line;) {
        float x = 0.f;
        float y = 0.f;
        if (std::sscanf(line, "%f %f", &x, &y) == 2) points.emplace_back(x, y);
        line = std::strchr(line, '\n');
        if (line) ++line;
    }
    return points;
}

bool Monkey::escapePoint(engine::Vec2& at, std::string& what) const {
    const char* text = hooks_.escape ? hooks_.escape() : "";
    int used = 0;
    // %n stores how many characters were read and is not counted in sscanf's result, hence the
    // test for 2. "320 40 close" gives the point (320, 40), used 7 and what "close". The outputs
    // are meaningful only on true.
    if (!text || std::sscanf(text, "%f %f %n", &at.x, &at.y, &used) < 2) return false;
    what = text + used;
    return true;
}

void Monkey::noteRequest(const std::string& line) {
    ++requests_;
    // "action: state N, json, T ms" -> "state N"
    const size_t at = line.find(": state ");
    // Without a comma, end is npos and substr takes the rest of the line. A line that has no state
    // is counted as "unknown".
    const size_t end = at == std::string::npos ? at : line.find(',', at);
    ++outcomes_[at == std::string::npos ? "unknown" : line.substr(at + 2, end - at - 2)];
}

void Monkey::fail(std::vector<std::string>& lines, const std::string& why) {
    // The first failure stands, so its touch number and screen are not overwritten by what follows
    // from it.
    if (!failure_.empty()) return;
    char head[96];
    std::snprintf(head, sizeof head, " (touch %ld of %ld, seed %u)", sent_, options_.touches, options_.seed);
    failure_ = why + head;
    lines.push_back("monkey: FAILED: " + failure_);
    // What the screen held, for whoever replays the finding.
    const std::string tree = engine::testing::dumpTree(engine::Director::instance()->runningScene());
    std::fprintf(stderr, "monkey: the running scene at the failure:\n%s", tree.c_str());
}

std::string Monkey::progress() const {
    return "monkey: " + std::to_string(sent_) + " touches; " + std::to_string(scenes_.size()) + " scenes, " +
           std::to_string(states_.size()) + " state classes seen, " + std::to_string(stateChanges_) +
           " states opened, " + std::to_string(requests_) + " requests sent, " + std::to_string(errorsShown_) +
           " errors shown";
}

void Monkey::watch(std::vector<std::string>& lines) {
    const std::string screen = screen_ ? screen_() : "";
    // A changed description counts as progress: it restarts the stillness count and cancels a
    // running refusal. In refusedSince_ and homeSince_, -1 means that nothing is being timed.
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        stillSince_ = frame_;
        refusedSince_ = -1;
        ++stateChanges_;
        std::string scene;
        std::string top;
        kindsOf(screen, scene, top);
        if (!scene.empty()) scenes_.insert(scene);
        if (!top.empty()) states_.insert(top);
    }
    if (frame_ - stillSince_ > longestStill_) {
        longestStill_ = frame_ - stillSince_;
        longestScreen_ = screen;
    }
    const bool home = hooks_.atHome && hooks_.atHome() != 0;
    if (home) {
        // Moved along on every frame at home, so frame_ - awaySince_ is the time since the home
        // was last seen. homeSince_ is set once per stay, for the settling check at the end.
        awaySince_ = frame_;
        if (homeSince_ < 0) homeSince_ = frame_;
        if (heading_ && sent_ < options_.touches) lines.push_back("monkey: back at the home");
        heading_ = false;
        headingErrors_ = 0;
    } else {
        homeSince_ = -1;
        const bool last = sent_ >= options_.touches;
        // Heading home starts after more than kAwayFrames away, or at once when all touches are
        // sent, and lasts until the home is seen. The escape point is asked here just for the log
        // line; plan() does the pressing.
        if (!heading_ && (last || frame_ - awaySince_ > kAwayFrames)) {
            heading_ = true;
            headingSince_ = frame_;
            engine::Vec2 at;
            std::string way;
            if (!escapePoint(at, way)) way = "nothing yet";
            lines.push_back((last ? "monkey: the touches are sent; heading home from " + screen
                                  : "monkey: the home's root has been off the top for " +
                                        std::to_string(frame_ - awaySince_) + " frames; heading home from " + screen) +
                            ", by " + way);
        }
    }
    std::string message = hooks_.message ? hooks_.message() : "";
    std::replace(message.begin(), message.end(), '\n', ' ');
    // Counts appearances, not frames: the messages A, A, empty, A make two errors, because the
    // empty one resets lastMessage_.
    if (!message.empty() && message != lastMessage_) {
        ++errorsShown_;
        ++errors_[message];
        if (heading_) ++headingErrors_;
        lines.push_back("monkey: error shown: " + message);
    }
    lastMessage_ = message;

    if (checkClaim_) {
        const engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
        const auto began = dispatcher ? dispatcher->lastBegan(0) : engine::EventDispatcher::BeganRecord{};
        // deliver() runs after this method, so a touch-down is judged on a later frame. A changed
        // serial shows that the dispatcher has recorded a new one.
        if (began.serial != serialBefore_) {
            checkClaim_ = false;
            if (began.offered && began.claimedBy) {
                refusedSince_ = -1;
            } else if (refusedSince_ < 0) {
                // Later refusals leave the time of the first one, so the hang check measures the
                // whole spell.
                refusedSince_ = frame_;
            }
        } else if (pending_.empty()) {
            // The gesture ended and its touch-down never reached the dispatcher (input dropped).
            checkClaim_ = false;
            if (refusedSince_ < 0) refusedSince_ = frame_;
        }
    }
    if (refusedSince_ >= 0 && frame_ - refusedSince_ > kHangFrames)
        fail(lines, "hang: " + screen + " stood unchanged and refused every touch for " +
                        std::to_string(frame_ - refusedSince_) + " frames");
    // Timed from the start of the way home, so screens that keep changing do not postpone this
    // failure as they do the hang above.
    if (heading_ && frame_ - headingSince_ > kStuckFrames)
        fail(lines, "no way back: the home's root did not come back in " + std::to_string(kStuckFrames) +
                        " frames of pressing the way back (on top: " + screen + ")");
    if (headingErrors_ >= kEndlessErrors)
        fail(lines, "an error dialog without end: shown " + std::to_string(headingErrors_) +
                        " times on the way home (last: " + lastMessage_ + ")");
    // The home has to stand for kHomeSettleFrames after the last touch with no event left, so
    // trouble that shows up late is still noticed.
    if (sent_ >= options_.touches && homeSince_ >= 0 && frame_ - homeSince_ >= kHomeSettleFrames && pending_.empty())
        done_ = true;
}

void Monkey::deliver() {
    if (pending_.empty()) return;
    Touch& touch = pending_.front();
    // The wait is counted at the head of the queue, one per call. A tap's Up has delay 1: Down
    // goes in one frame, the next frame waits, and Up goes in the third.
    if (touch.delay > 0) {
        --touch.delay;
        return;
    }
    switch (touch.event) {
    case Event::Down: {
        const engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
        // Read before the touch is sent, because watch() compares against it to tell this
        // touch-down from the previous one.
        serialBefore_ = dispatcher ? dispatcher->lastBegan(0).serial : 0;
        checkClaim_ = dispatcher != nullptr;
        engine::testing::touchDown(0, touch.at);
        break;
    }
    case Event::Move:
        engine::testing::touchMove(0, touch.at);
        break;
    case Event::Up:
        engine::testing::touchUp(0, touch.at);
        break;
    case Event::Key:
        engine::testing::pressKey(engine::KeyCode::Back);
        break;
    }
    pending_.pop_front();
}

void Monkey::plan(std::vector<std::string>& lines) {
    if (!pending_.empty()) return;
    if (gap_ > 0) {
        --gap_;
        return;
    }
    // A rest of 2 to 8 frames, counted down once this gesture's events have been sent.
    gap_ = 2 + draw(7);
    engine::Vec2 at;
    std::string what;
    // A way back that changes nothing (a run's sheet the tower does not open) is tried at every
    // fourth gesture only; the others play on at random, as a player would.
    if (lastScreen_ != escapedFrom_) escapeMisses_ = 0;
    // The counter rises only while heading home: at 0 the way back is pressed, at 1 to 3 play is
    // random, at 4 it is pressed again. A screen other than the one last escaped from starts at 0,
    // so its way back is tried on the first gesture.
    if (heading_ && escapeMisses_++ % 4 == 0 && escapePoint(at, what)) {
        // The way back: the button that leads from this screen toward the home.
        escapedFrom_ = lastScreen_;
        ++wayBack_;
        ++kinds_[Kind::Home];
        pending_.push_back({Event::Down, at, 0});
        pending_.push_back({Event::Up, at, 1});
        return;
    }
    if (sent_ >= options_.touches && !heading_) return;  // home after the last touch: it settles
    const bool counted = sent_ < options_.touches;
    if (counted) {
        // Counted when planned, before an event goes out, so the crash note already names the
        // gesture that may bring the application down. A back key uses up a touch as well.
        ++sent_;
        updateCrashNote();
        if (sent_ % kReportEvery == 0) lines.push_back(progress());
    } else {
        // Past the last touch, on the way home: the same random play while the way back offers
        // nothing that helps.
        ++wayBack_;
    }
    const int roll = draw(100);
    if (roll < kBackShare) {
        if (counted) ++kinds_[Kind::Back];
        pending_.push_back({Event::Key, engine::Vec2(), 0});
        return;
    }
    const std::vector<engine::Vec2> buttons = targets();
    // The chance is drawn only when there are buttons, so what a seed replays also depends on the
    // screens shown.
    const bool aimed = !buttons.empty() && draw(100) < kAimedShare;
    const engine::Vec2 from = aimed ? buttons[static_cast<size_t>(draw(static_cast<int>(buttons.size())))] : randomPoint();
    pending_.push_back({Event::Down, from, 0});
    if (roll < kBackShare + kTapShare) {
        if (counted) ++kinds_[Kind::Tap];
        pending_.push_back({Event::Up, from, 1});
    } else if (roll < kBackShare + kTapShare + kLongPressShare) {
        if (counted) ++kinds_[Kind::LongPress];
        // The finger stays down for a wait of 30 to 89 frames.
        pending_.push_back({Event::Up, from, 30 + draw(60)});
    } else {
        // A swipe is a few quick moves, a drag many slow ones, over up to half the screen.
        const bool swipe = roll < kBackShare + kTapShare + kLongPressShare + kSwipeShare;
        if (counted) ++kinds_[swipe ? Kind::Swipe : Kind::Drag];
        const engine::Size size = engine::Director::instance()->visibleSize();
        // Each axis moves by -50 to 50 hundredths of the visible size. From x 600 on a screen 640
        // wide with origin 0, +50 gives 920, which clamped() brings back to 639.
        const engine::Vec2 to = clamped(engine::Vec2(from.x + size.width * static_cast<float>(draw(101) - 50) / 100.f,
                                                     from.y + size.height * static_cast<float>(draw(101) - 50) / 100.f));
        const int moves = swipe ? 3 : 10 + draw(20);
        for (int m = 1; m <= moves; ++m) {
            // Reaches exactly 1 on the last move, so the Up that follows is at the point where the
            // finger already is.
            const float f = static_cast<float>(m) / static_cast<float>(moves);
            pending_.push_back({Event::Move, engine::Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f), 0});
        }
        pending_.push_back({Event::Up, to, 0});
    }
}

std::vector<std::string> Monkey::step() {
    std::vector<std::string> lines;
    if (done()) return lines;
    ++frame_;
    watch(lines);
    // Asked again because watch() can end the run, and then no further input should be sent or
    // planned.
    if (done()) return lines;
    deliver();
    plan(lines);
    return lines;
}

int Monkey::summarize() const {
    auto count = [this](Kind kind) {
        const auto it = kinds_.find(kind);
        return it == kinds_.end() ? 0L : it->second;
    };
    std::printf("  monkey           %ld of %ld touches, seed %u: %ld taps, %ld long presses, %ld swipes, %ld drags, "
                "%ld back keys; %ld touches on the way home\n",
                sent_, options_.touches, options_.seed, count(Kind::Tap), count(Kind::LongPress), count(Kind::Swipe),
                count(Kind::Drag), count(Kind::Back), wayBack_);
    std::printf("  scenes           %zu: %s\n", scenes_.size(), joined(scenes_).c_str());
    std::printf("  state classes    %zu: %s\n", states_.size(), joined(states_).c_str());
    std::printf("  longest still    %ld frames (%s)\n", longestStill_, longestScreen_.c_str());
    std::string outcomes;
    for (const auto& [outcome, n] : outcomes_) outcomes += (outcomes.empty() ? "" : ", ") + outcome + " x" + std::to_string(n);
    std::printf("  monkey requests  %ld completed%s%s\n", requests_, outcomes.empty() ? "" : ": ", outcomes.c_str());
    std::string errors;
    for (const auto& [text, n] : errors_) errors += (errors.empty() ? "" : "; ") + text + " x" + std::to_string(n);
    std::printf("  errors shown     %ld%s%s\n", errorsShown_, errors.empty() ? "" : ": ", errors.c_str());
    if (!failure_.empty()) {
        std::printf("  monkey check     FAILED: %s\n", failure_.c_str());
        return 5;
    }
    // Running out of frames before the settled end fails the run too, even if no finding was made
    // on the way.
    if (!done_) {
        std::printf("  monkey check     FAILED: the frames ran out at touch %ld of %ld (seed %u)\n", sent_,
                    options_.touches, options_.seed);
        return 5;
    }
    std::printf("  monkey check     no hang, no screen it could not leave, no endless error\n");
    return 0;
}

namespace {

// "coins 100; gems 30; items 2 [1001 1002]; ..." -> {"coins": "100", "gems": "30", "items": "2 [1001 1002]", ...}
std::map<std::string, std::string> tablesOf(const std::string& text) {
    std::map<std::string, std::string> tables;
    size_t start = 0;
    int depth = 0;
    // Runs one past the last character so that the final part is stored as well. Separators inside
    // brackets do not split: "items 2 [7; 8]; gems 30" gives items "2 [7; 8]" and gems "30".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '[') ++depth;
        if (i < text.size() && text[i] == ']') --depth;
        if (i == text.size() || (depth == 0 && text.compare(i, 2, "; ") == 0)) {
            const std::string part = text.substr(start, i - start);
            const size_t space = part.find(' ');
            tables[part.substr(0, space)] = space == std::string::npos ? "" : part.substr(space + 1);
            start = i + 2;
        }
    }
    return tables;
}

}  // namespace

// Returns 5 when store and books differ, else 0. start serves the closing list of what moved and
// has no effect on the status.
int Monkey::checkData(const std::string& start, const std::string& books, const std::string& towers) const {
    const std::string client = hooks_.player ? hooks_.player(towers.c_str()) : "";
    std::printf("  monkey player    %s\n", client.c_str());
    const auto mine = tablesOf(client);
    const auto theirs = tablesOf(books);
    std::string differ;
    // The books set the list of tables, so one found in the store alone is not reported. With 100
    // in the store and 120 in the books, the entry reads "coins 100 in the store, 120 in the
    // books".
    for (const auto& [table, value] : theirs) {
        const auto it = mine.find(table);
        if (it == mine.end() || it->second != value)
            differ += (differ.empty() ? "" : "; ") + table + " " + (it == mine.end() ? "(none)" : it->second) +
                      " in the store, " + value + " in the books";
    }
    std::string names;
    for (const auto& [table, value] : theirs) names += (names.empty() ? "" : ", ") + table;
    int status = 0;
    if (differ.empty()) {
        std::printf("  monkey data      the client's store and the local server agree on every table (%s)\n",
                    names.c_str());
    } else {
        std::printf("  monkey data      FAILED: %s\n", differ.c_str());
        status = 5;
    }
    std::string moved;
    const auto before = tablesOf(start);
    for (const auto& [table, value] : theirs) {
        const auto it = before.find(table);
        const std::string was = it == before.end() ? "(none)" : it->second;
        if (was != value) moved += (moved.empty() ? "" : "; ") + table + " " + was + " -> " + value;
    }
    std::printf("  moved            %s\n", moved.empty() ? "nothing: the player ended as it started" : moved.c_str());
    return status;
}

}  // namespace platform::host
