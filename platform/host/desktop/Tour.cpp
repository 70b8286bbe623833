#include "platform/host/desktop/Tour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/Capture.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/Texture.h"

namespace fs = std::filesystem;

namespace platform::host {

namespace {

// The z-order of a layer's full-screen lock blocker (the core's LayerBase::BLOCKER_Z_ORDER; the
// host does not link the core): a touch it claims reached no button.
constexpr int kLockBlockerZ = 2147483647 - 100;
// A tab bar (the core's TabBar) takes the touches of its tabs itself and moves its selection
// mark (tag 21) under the tab it selects; its tabs are its children of tags 10 and on.
constexpr const char* kTabBarKind = "TabBar";
constexpr int kTabMarkTag = 21;
constexpr int kFirstTabTag = 10;

std::string withoutNamespaces(const std::string& kind) {
    const size_t at = kind.rfind("::");
    return at == std::string::npos ? kind : kind.substr(at + 2);
}

bool matches(const engine::Node* node, const TourPress& p) {
    switch (p.by) {
    case TourPress::By::Name:
        return node->getName() == p.key;
    case TourPress::By::Tag:
        return node->getTag() == std::atoi(p.key.c_str());
    case TourPress::By::Kind:
        return withoutNamespaces(engine::testing::kindOf(node)) == p.key;
    case TourPress::By::Text: {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label != nullptr && label->getString() == p.key;
    }
    case TourPress::By::Swipe:
    case TourPress::By::Host:
        return false;  // a swipe or a host step names no node
    }
    return false;
}

void collect(engine::Node* node, const TourPress& p, std::vector<engine::Node*>& out) {
    if (!node) return;
    if (matches(node, p)) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collect(child, p, out);
}

// Whether the node and every ancestor are shown.
bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Where a press on the node lands: the point at (fx, fy) of the part of it that can be seen
// (its centre by default); for a node without an area of its own (a tab's label holder, a
// plain node) its place, when shown.
bool pressPoint(const engine::Node* node, engine::Vec2& at, float fx = 0.5f, float fy = 0.5f) {
    const engine::Rect r = engine::testing::visibleWorldRect(node);
    if (r.size.width > 0.f && r.size.height > 0.f) {
        at = engine::Vec2(r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy);
        return true;
    }
    const engine::Size size = node->getContentSize();
    if ((size.width > 0.f && size.height > 0.f) || !shown(node) || !node->isRunning()) return false;
    at = node->convertToWorldSpaceAR(engine::Vec2(0.f, 0.f));
    const engine::Director* director = engine::Director::instance();
    return engine::Rect(director->visibleOrigin(), director->visibleSize()).containsPoint(at);
}

// With TOVRA_TOUR_TREES=1, for whoever adds a line to the list: the names, tags and kinds on
// the screen, beside its picture (or where a step failed).
void writeTree(const std::string& path) {
    const char* trees = std::getenv("TOVRA_TOUR_TREES");
    if (!trees || *trees != '1') return;
    const std::string tree = engine::testing::dumpTree(engine::Director::instance()->runningScene());
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fwrite(tree.data(), 1, tree.size(), f);
        std::fclose(f);
    }
}

bool seen(const engine::Node* node) {
    engine::Vec2 at;
    return pressPoint(node, at);
}

// A file name for a screen: its order and its name in lower case, words joined by '-'.
std::string slug(size_t index, const std::string& name) {
    char head[8];
    std::snprintf(head, sizeof head, "%02zu-", index + 1);
    std::string s = head;
    bool dash = false;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (dash && s.size() > 3) s += '-';
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            dash = false;
        } else {
            dash = true;
        }
    }
    return s + ".png";
}

}  // namespace

Tour::Tour(std::vector<TourScreen> screens, std::string outDir, Probes probes)
    : screens_(std::move(screens)), outDir_(std::move(outDir)), probes_(std::move(probes)) {}

std::string Tour::topKind(const std::string& stack) const {
    // "<scene>: <top> covering N"
    const size_t colon = stack.find(": ");
    if (colon == std::string::npos) return "";
    const size_t end = stack.find(" covering", colon);
    return withoutNamespaces(stack.substr(colon + 2, end == std::string::npos ? std::string::npos : end - colon - 2));
}

bool Tour::atHome(const std::string& stack) const {
    // The home of another tower (the central one, a friend's) has the same scene and state.
    return stack.rfind("tovra::HomeScene:", 0) == 0 && topKind(stack) == "HomeMainState" && probes_.home &&
           probes_.home() == kOwnTower;
}

bool Tour::stable(const std::string& stack) {
    if (stack != lastStack_) {
        lastStack_ = stack;
        stillFrames_ = 0;
        return false;
    }
    return ++stillFrames_ >= kSettleFrames;
}

Tour::PressResult Tour::swipe(const TourPress& p, std::string& why) {
    // Across the middle of the screen, a fifth of its width, in a few moves as a finger goes.
    engine::Director* director = engine::Director::instance();
    engine::EventDispatcher* dispatcher = director->eventDispatcher();
    const engine::Vec2 origin = director->visibleOrigin();
    const engine::Size size = director->visibleSize();
    const engine::Vec2 from(origin.x + size.width * 0.5f, origin.y + size.height * 0.5f);
    const float reach = size.width * 0.2f;
    const engine::Vec2 way = p.key == "up"     ? engine::Vec2(0.f, reach)
                             : p.key == "down" ? engine::Vec2(0.f, -reach)
                             : p.key == "left" ? engine::Vec2(-reach, 0.f)
                                               : engine::Vec2(reach, 0.f);
    constexpr int kMoves = 4;
    const float dt = static_cast<float>(director->animationInterval());
    const uint64_t before = dispatcher->lastBegan(0).serial;
    engine::testing::touchDown(0, from);
    engine::testing::stepFrames(1, dt);
    const engine::EventDispatcher::BeganRecord began = dispatcher->lastBegan(0);
    for (int i = 1; i <= kMoves; ++i) {
        engine::testing::touchMove(0, from + way * (float(i) / kMoves));
        engine::testing::stepFrames(1, dt);
    }
    engine::testing::touchUp(0, from + way);
    engine::testing::stepFrames(1, dt);
    if (began.serial == before || !began.offered) {
        why = "the touch was not delivered (input off)";
        return PressResult::Waiting;
    }
    if (!began.claimedBy) {
        why = "nothing took the swipe";
        return PressResult::Waiting;
    }
    return PressResult::Pressed;
}

Tour::PressResult Tour::hostStep(const TourPress& p, std::string& why) {
    why = probes_.act ? probes_.act(p.key) : "the host does no steps of its own";
    return why.empty() ? PressResult::Pressed : PressResult::Waiting;
}

Tour::PressResult Tour::press(const TourPress& p, std::string& why) {
    if (p.by == TourPress::By::Swipe) return swipe(p, why);
    if (p.by == TourPress::By::Host) return hostStep(p, why);
    std::vector<engine::Node*> found;
    collect(engine::Director::instance()->runningScene(), p, found);
    engine::Node* target = nullptr;
    if (p.index > 0) {
        if (static_cast<size_t>(p.index) <= found.size()) target = found[static_cast<size_t>(p.index) - 1];
    } else {
        for (auto it = found.rbegin(); it != found.rend() && !target; ++it)
            if (seen(*it)) target = *it;
    }
    if (!target) {
        why = found.empty() ? "no such node" : "no such node can be seen (" + std::to_string(found.size()) + " hidden)";
        return PressResult::Absent;
    }
    if (!seen(target)) {
        why = "the node cannot be seen";
        return PressResult::Absent;
    }
    engine::Vec2 at;
    pressPoint(target, at, p.fx, p.fy);

    // Who took the touch-down, judged on the tree the finger comes down on (input is the first
    // thing a frame delivers): the node or a node inside it (a label's row, for a press by
    // text), or a node holding it that takes its children's touches itself (a list and its
    // rows, a tab bar and its tabs). Every node that may claim is held until the tap is over,
    // so the claimer read back is one of them, compared and named safely, even when the tap
    // removed it from the scene.
    engine::Director* director = engine::Director::instance();
    engine::EventDispatcher* dispatcher = director->eventDispatcher();
    const std::vector<engine::Node*> order = dispatcher->touchOrder();
    const std::vector<engine::RefPtr<engine::Node>> held(order.begin(), order.end());
    engine::RefPtr<engine::Node> keepTarget(target);
    std::vector<engine::Node*> inside;
    std::vector<engine::Node*> holders;
    for (engine::Node* n : order) {
        bool in = false;
        for (const engine::Node* up = n; up && !in; up = up->getParent()) in = up == target;
        bool holds = false;
        for (const engine::Node* up = target->getParent(); up && !in && !holds; up = up->getParent()) holds = up == n;
        if (holds && p.by == TourPress::By::Text) in = true;  // the row under the label
        if (in) inside.push_back(n);
        else if (holds) holders.push_back(n);
    }
    const float dt = static_cast<float>(director->animationInterval());
    const uint64_t before = dispatcher->lastBegan(0).serial;
    engine::testing::touchDown(0, at);
    engine::testing::stepFrames(1, dt);
    const engine::EventDispatcher::BeganRecord began = dispatcher->lastBegan(0);
    engine::testing::touchUp(0, at);
    engine::testing::stepFrames(1, dt);

    if (began.serial == before || !began.offered) {
        why = "the touch was not delivered (input off)";
        return PressResult::Waiting;
    }
    if (!began.claimedBy) {
        why = "nothing took the touch";
        return PressResult::Waiting;
    }
    const bool heldClaimer = std::find(order.begin(), order.end(), began.claimedBy) != order.end();
    if (heldClaimer && began.claimedBy->getLocalZOrder() == kLockBlockerZ) {
        // A layer holding a screen lock (an arrival's camera move, say) swallowed the tap with
        // its full-screen blocker, as it does a player's: tap again once the lock is gone.
        why = "the screen is locked";
        return PressResult::Waiting;
    }
    auto among = [&began](const std::vector<engine::Node*>& nodes) -> engine::Node* {
        for (engine::Node* n : began.claimers)
            if (std::find(nodes.begin(), nodes.end(), n) != nodes.end()) return n;
        return nullptr;
    };
    if (among(inside)) return PressResult::Pressed;
    engine::Node* holder = among(holders);
    if (!holder) {
        why = "the touch was taken by " +
              (heldClaimer ? withoutNamespaces(engine::testing::kindOf(began.claimedBy)) +
                                 (began.claimedBy->getName().empty() ? "" : " '" + began.claimedBy->getName() + "'")
                           : std::string("a node that came after the finger was aimed"));
        return PressResult::Elsewhere;
    }
    const std::string holderKind = withoutNamespaces(engine::testing::kindOf(holder));
    if (holderKind == kTabBarKind && holder == target->getParent()) {
        // The tab counts once its bar shows it selected: the mark stands under it.
        const engine::Node* mark = holder->getChildByTag(kTabMarkTag);
        if (!mark || std::fabs(mark->getPositionX() - target->getPositionX()) > 0.5f) {
            std::string selected = "no tab";
            for (const engine::Node* tab : holder->getChildren()) {
                if (mark && tab->getTag() >= kFirstTabTag && tab->getTag() < kTabMarkTag &&
                    std::fabs(mark->getPositionX() - tab->getPositionX()) <= 0.5f)
                    selected = tab->getName().empty() ? "tab " + std::to_string(tab->getTag() - kFirstTabTag + 1)
                                                      : tab->getName();
            }
            why = "the tab bar took the touch and keeps " + selected + " selected";
            return PressResult::Waiting;
        }
        return PressResult::Pressed;
    }
    // Any other holder (a list that picks the row under the finger) counts once the screen
    // shows it acted.
    why = "the " + holderKind + " holding it took the touch and the screen did not change";
    return PressResult::Held;
}

void Tour::fail(std::vector<std::string>& lines, const std::string& why) {
    const TourScreen& s = screens_[screen_];
    char head[32];
    std::snprintf(head, sizeof head, "[%zu/%zu] ", screen_ + 1, screens_.size());
    lines.push_back("tour: " + std::string(head) + s.name + ": FAILED " + why);
    const std::string picture = slug(screen_, s.name);
    writeTree((fs::absolute(outDir_) / (picture.substr(0, picture.size() - 4) + "-failed.txt")).string());
    ++failed_;
    // Back to the home as far as this screen's own close presses reach.
    changeFrom_.clear();
    lastWhy_.clear();
    recovering_ = true;
    phase_ = Phase::Close;
    pressIndex_ = 0;
    repeats_ = 0;
    waited_ = 0;
}

void Tour::giveUp(std::vector<std::string>& lines, bool opening, const std::string& why) {
    lastWhy_.clear();
    changeFrom_.clear();
    if (opening || !recovering_) {
        const bool closing = !opening;
        fail(lines, why);
        if (closing) {
            // What it closed so far shows in WaitBack; its presses are not made again.
            pressIndex_ = screens_[screen_].close.size();
            phase_ = Phase::WaitBack;
        }
    } else {
        ++pressIndex_;
        repeats_ = 0;
        waited_ = 0;
    }
}

std::vector<std::string> Tour::step() {
    std::vector<std::string> lines;
    if (phase_ == Phase::Done) return lines;
    const std::string stack = probes_.stack ? probes_.stack() : "";
    const bool still = stable(stack);
    char head[32];
    std::snprintf(head, sizeof head, "[%zu/%zu] ", screen_ + 1, screens_.size());
    switch (phase_) {
    case Phase::WaitHome:
        if (screen_ >= screens_.size()) {
            phase_ = Phase::Done;
            break;
        }
        if (screens_[screen_].open.empty()) {
            // A screen the home opens by itself: taken when it comes on top; one that does not
            // come fails (the local server asked for each of them).
            if (topKind(stack) == screens_[screen_].state && still) {
                phase_ = Phase::Capture;
                recovering_ = false;
            } else if (++waited_ > 3 * kGiveUpFrames) {
                fail(lines, "arrival: " + screens_[screen_].state + " never came on top (on top: " + stack + ")");
            }
            break;
        }
        if (atHome(stack) && still) {
            phase_ = Phase::Open;
            pressIndex_ = 0;
            repeats_ = 0;
            waited_ = 0;
            nodeAbsent_ = false;
            recovering_ = false;
        } else if (++waited_ > 3 * kGiveUpFrames) {
            lines.push_back("tour: the own home is not on top (" + stack + (probes_.home ? ", " + probes_.home() : "") +
                            "); the tour stops");
            phase_ = Phase::Done;
        }
        break;
    case Phase::Open:
    case Phase::Close: {
        const bool opening = phase_ == Phase::Open;
        const TourScreen& s = screens_[screen_];
        const std::vector<TourPress>& presses = opening ? s.open : s.close;
        if (pressIndex_ >= presses.size()) {
            phase_ = opening ? Phase::WaitOpen : Phase::WaitBack;
            waited_ = 0;
            break;
        }
        const std::string what = (opening ? "opening: " : "closing: ") + presses[pressIndex_].text();
        if (!changeFrom_.empty()) {
            // A press a holder took counts when the screen changes after it.
            if (stack != changeFrom_) {
                changeFrom_.clear();
                waited_ = 0;
                lastWhy_.clear();
                stillFrames_ = 0;
                if (!presses[pressIndex_].repeat) {
                    ++pressIndex_;
                    repeats_ = 0;
                } else if (++repeats_ >= kMostRepeats) {
                    giveUp(lines, opening, what + ": still shown after " + std::to_string(kMostRepeats) + " presses");
                }
            } else if (++waited_ > kGiveUpFrames) {
                changeFrom_.clear();
                giveUp(lines, opening, what + ": " + lastWhy_);
            }
            break;
        }
        if (!still) {
            // A node still to come may come with a screen that has yet to settle.
            if (++waited_ > (nodeAbsent_ ? kAbsentNodeFrames : kGiveUpFrames))
                giveUp(lines, opening,
                       what + ": " + (lastWhy_.empty() ? "the screen never stood still before it"
                                                       : lastWhy_ + ", and the screen has not stood still since"));
            break;
        }
        std::string why;
        const TourPress& p = presses[pressIndex_];
        const PressResult r = press(p, why);
        lastWhy_ = r == PressResult::Pressed ? "" : why;
        nodeAbsent_ = r == PressResult::Absent;
        if (r == PressResult::Held) {
            changeFrom_ = stack;
            waited_ = 0;
            break;
        }
        if (r == PressResult::Pressed && p.repeat && ++repeats_ >= kMostRepeats) {
            giveUp(lines, opening, what + ": still shown after " + std::to_string(kMostRepeats) + " presses");
        } else if (r == PressResult::Pressed && p.repeat) {
            waited_ = 0;
            stillFrames_ = 0;
        } else if (r == PressResult::Pressed ||
                   ((r == PressResult::Absent || r == PressResult::Elsewhere) && p.repeat && repeats_ > 0)) {
            // A repeated press ends when its node is gone, or when another screen came over it
            // and took the touch (the tap was not made: the next press is for that screen).
            ++pressIndex_;
            repeats_ = 0;
            waited_ = 0;
            lastWhy_.clear();
            stillFrames_ = 0;  // the next press or the capture waits for the screen to settle
        } else if (++waited_ > (r == PressResult::Absent ? kAbsentNodeFrames : kGiveUpFrames)) {
            giveUp(lines, opening, what + ": " + why);
        }
        break;
    }
    case Phase::WaitOpen: {
        const TourScreen& s = screens_[screen_];
        const std::string page = probes_.page ? probes_.page() : "";
        const bool pageShown = s.page.empty() || page.find(s.page) != std::string::npos;
        if (topKind(stack) == s.state && still && pageShown) {
            phase_ = Phase::Capture;
        } else if (++waited_ > kGiveUpFrames) {
            if (topKind(stack) != s.state)
                fail(lines, "opening: " + s.state + " did not come on top (on top: " + stack + ")");
            else if (!pageShown)
                fail(lines, "opening: the page shows " + (page.empty() ? std::string("nothing") : "'" + page + "'") +
                                ", not '" + s.page + "'");
            else
                fail(lines, "opening: " + s.state + " never stood still");
        }
        break;
    }
    case Phase::Capture: {
        std::error_code ec;
        fs::create_directories(outDir_, ec);
        const std::string path = (fs::absolute(outDir_) / slug(screen_, screens_[screen_].name)).string();
        engine::TextMetrics::instance().useFontFiles(true);
        captureState_ = 1;
        engine::captureScreen([this](bool ok, const std::string&) { captureState_ = ok ? 2 : 3; }, path);
        captures_.push_back({screens_[screen_].name, path});
        writeTree(path.substr(0, path.size() - 4) + ".txt");
        phase_ = Phase::WaitCapture;
        waited_ = 0;
        break;
    }
    case Phase::WaitCapture:
        if (captureState_ == 2) {
            phase_ = Phase::Close;
            pressIndex_ = 0;
            repeats_ = 0;
            waited_ = 0;
        } else if (captureState_ == 3 || ++waited_ > kGiveUpFrames) {
            captures_.pop_back();
            fail(lines, "capturing: the picture could not be written");
        }
        break;
    case Phase::WaitBack: {
        const TourScreen& s = screens_[screen_];
        // Back at the own home, or at a screen the home opens by itself that the next line
        // takes (a scene change brings a new arrival); an arrival screen may hand over to
        // another.
        const bool nextArrives = screen_ + 1 < screens_.size() && screens_[screen_ + 1].open.empty() &&
                                 topKind(stack) == screens_[screen_ + 1].state;
        const bool gone = atHome(stack) || nextArrives || (s.open.empty() && !recovering_ && topKind(stack) != s.state);
        if (gone && still) {
            if (!recovering_) {
                ++visited_;
                lines.push_back("tour: " + std::string(head) + s.name + ": opened (" + s.state + "), captured " +
                                fs::path(captures_.back().path).filename().string() + ", closed");
            } else {
                lines.push_back("tour: " + std::string(head) + s.name + ": back at the home after the failure");
            }
            ++screen_;
            phase_ = Phase::WaitHome;
            waited_ = 0;
        } else if (++waited_ > kGiveUpFrames) {
            if (!recovering_) {
                fail(lines, "closing: the own home did not come back (on top: " + stack +
                                (probes_.home ? ", " + probes_.home() : "") + ")");
                pressIndex_ = s.close.size();
                phase_ = Phase::WaitBack;
            } else {
                lines.push_back("tour: cannot get back to the home (on top: " + stack + "); the tour stops");
                phase_ = Phase::Done;
                ++screen_;
            }
        }
        break;
    }
    case Phase::Done:
        break;
    }
    return lines;
}

bool Tour::writeContactSheet(const std::string& path, std::string& error) const {
    if (captures_.empty()) {
        error = "no screen was captured";
        return false;
    }
    constexpr int kColumns = 8;
    constexpr float kThumbWidth = 180.f;
    constexpr float kGap = 12.f;
    constexpr float kLabelHeight = 40.f;
    float thumbHeight = 0.f;
    std::vector<std::pair<int, int>> sizes;
    for (const Capture& c : captures_) {
        int w = 0;
        int h = 0;
        if (!engine::Image::probePng(c.path, w, h, &error)) {
            error = c.path + ": " + error;
            return false;
        }
        sizes.emplace_back(w, h);
        thumbHeight = std::max(thumbHeight, kThumbWidth * float(h) / float(std::max(1, w)));
    }
    const int count = static_cast<int>(captures_.size());
    const int columns = std::min(kColumns, count);
    const int rows = (count + kColumns - 1) / kColumns;
    const float cellW = kThumbWidth + kGap;
    const float cellH = thumbHeight + kLabelHeight + kGap;
    const engine::Size sheet(kGap + cellW * float(columns), kGap + cellH * float(rows));

    engine::RefPtr<engine::Node> root(engine::LayerColor::create(engine::Rgba(40, 40, 48, 255), sheet.width, sheet.height));
    for (int i = 0; i < count; ++i) {
        const int col = i % kColumns;
        const int row = i / kColumns;
        // World y grows upwards: row 0 is at the top of the sheet.
        const float left = kGap + cellW * float(col);
        const float top = sheet.height - kGap - cellH * float(row);
        const auto [w, h] = sizes[static_cast<size_t>(i)];
        engine::Texture* texture = engine::Texture::createFromFile(captures_[static_cast<size_t>(i)].path, w, h);
        engine::Sprite* thumb = engine::Sprite::createWithTexture(texture);
        if (!thumb) continue;
        thumb->setAnchorPoint(engine::Vec2(0.f, 1.f));
        thumb->setScale(kThumbWidth / float(std::max(1, w)));
        thumb->setPosition(engine::Vec2(left, top));
        root->addChild(thumb);
        engine::Label* label = engine::Label::createWithSystemFont(
            captures_[static_cast<size_t>(i)].name, "", 15.f, engine::Size(kThumbWidth, kLabelHeight - 4.f),
            engine::TextHAlignment::Center, engine::TextVAlignment::Top);
        if (label) {
            label->setAnchorPoint(engine::Vec2(0.f, 1.f));
            label->setPosition(engine::Vec2(left, top - kThumbWidth * float(h) / float(std::max(1, w)) - 4.f));
            root->addChild(label);
        }
    }
    engine::TextMetrics::instance().useFontFiles(true);
    engine::SoftwareRenderer target(sheet, 1.f);
    engine::Renderer renderer;
    renderer.setDrawTarget(&target);
    root->visit(renderer, engine::AffineTransform::Identity, 0);
    renderer.render();
    renderer.setDrawTarget(nullptr);
    return target.image().writePng(path, &error);
}

}  // namespace platform::host
