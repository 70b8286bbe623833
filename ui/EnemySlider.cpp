/*
 * Splits a hit point total into bars and plays damage as one action sequence over them. Index 0 of
 * both vectors is the bottom of the total and the last index is the front bar, so damage runs from
 * the back of the vectors to index 0. Each emptied bar that has another below it lifts the whole
 * node by one pitch, and moveHeight gathers the opposite shift for the condition icon.
 */
#include "ui/EnemySlider.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Slider.h"

namespace {

// The look of the k-th bar below the front one.
std::string belowSpec(int k) {
    char spec[64];
    // k = 0 gives alpha 0.7 and scale 0.95, k = 1 gives 0.35 and 0.9. From k = 2 on alpha is 0, so
    // at most two bars show below the front one.
    std::snprintf(spec, sizeof spec, "alpha:%f, scale:%f", std::max(0.f, 0.7f - 0.35f * float(k)),
                  std::max(0.f, 0.95f - 0.05f * float(k)));
    return spec;
}

}  // namespace

EnemySlider* EnemySlider::create(int most, bool isWide) {
    return engine::twoPhaseCreate(new EnemySlider(), [&](EnemySlider* s) { return s->init(most, isWide); });
}

bool EnemySlider::init(int most, bool isWide) {
    if (!ViewBase::init()) {
        return false;
    }
    maximum = current = most;
    wide = isWide;
    moveHeight = 0.f;
    for (int remaining = most; remaining > 0;) {
        if (remaining <= BAR_AMOUNT_HP) {
            // Inserting at the front leaves the remainder at index 0: 25,000 becomes {5000, 10000,
            // 10000}.
            chunks.insert(chunks.begin(), remaining);
            break;
        }
        chunks.insert(chunks.begin(), BAR_AMOUNT_HP);
        remaining -= BAR_AMOUNT_HP;
    }
    const int n = int(chunks.size());
    for (int i = 0; i < n; ++i) {
        // A small remainder gets three times itself as the bar's maximum, so 2,000 shows as a
        // third of 6,000 and not as a sliver of 10,000.
        const int barMaximum = i == 0 && chunks[0] < 3333 ? 3 * chunks[0] : BAR_AMOUNT_HP;
        Slider* bar = Slider::create(chunks[i], barMaximum, wide);
        if (bar == nullptr) {
            return false;
        }
        bar->setPosition(0.f, -20.f * float(n - i));
        bar->setScale(0.f);
        bar->setOpacity(0);
        addChild(bar, i + 3);
        bars.push_back(bar);
    }
    // Made before the return for an empty stack, because the icon methods use it even when there
    // are no bars.
    icon = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    icon->setVisible(false);
    addChild(icon, n + 10);
    if (n == 0) {
        return true;
    }
    Slider* front = bars.back();
    front->setScale(1.f);
    front->setOpacity(255);
    std::vector<engine::Action*> entrance{Between::to(this, "+y:30", 0.5f, 12), Between::to(front, "alpha:1", 0.5f, 11)};
    for (int i = n - 2, k = 0; i >= 0; --i, ++k) {
        entrance.push_back(Between::to(bars[i], belowSpec(k), 0.f, 0));
    }
    runAction(engine::act::parallel(entrance));
    return true;
}

void EnemySlider::setValue(int value) {
    int remaining = value;
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (remaining < chunks[i]) {
            bars[i]->setValue(remaining);
        } else {
            remaining -= chunks[i];
        }
    }
    current = value;
}

void EnemySlider::setValue(int damage, float duration, float wait, std::function<void()> callback) {
    using namespace engine::act;
    const int next = std::max(current - damage, 0);
    const int diff = std::abs(current - next);
    int held = current;
    int rest = diff;
    std::vector<int> starts(chunks.size(), 0);
    for (size_t i = 1; i < chunks.size(); ++i) {
        starts[i] = starts[i - 1] + chunks[i - 1];
    }
    std::vector<engine::Action*> steps;
    for (int i = int(chunks.size()) - 1; i >= 0; --i) {
        // starts[i] is the total at which bar i is empty, so a bar with starts[i] >= held has
        // nothing left to lose.
        if (starts[i] >= held || rest < 1) {
            continue;
        }
        const int amount = held - starts[i];
        const int step = std::min(amount, rest);
        // Time is shared in proportion to the loss. With 12,000 damage to 25,000 over 1 s, the
        // front bar loses 10,000 in about 0.83 s and the next one goes down to 8,000 in about 0.17
        // s.
        const float t = float(step) / float(diff) * duration;
        const bool final = rest - step < 1;
        if (amount > step) {
            steps.push_back(bars[i]->setValue(amount - step, t, final));
        } else {
            float t3 = t / 3.f;
            // Draining takes two thirds of the bar's time and the rise one third. A rise under
            // 0.05 s is set to 0.1 s, so the sequence can outlast duration a little.
            if (t3 < 0.05f) {
                t3 = 0.1f;
            }
            steps.push_back(bars[i]->setValue(0, 2.f * t / 3.f, final));
            if (i >= 1) {
                steps.push_back(call([this] { updateConditionIconPos(0.f, -20.f); }));
                std::vector<engine::Action*> rise;
                for (int j = i - 2, k = 0; j >= 0; --j, ++k) {
                    rise.push_back(Between::to(bars[j], belowSpec(k), t3, 11));
                }
                char up[32];
                // The node moves in its parent's units while the pitch of 20 is in its own, hence
                // the scale factor. The scale is read when the sequence is built, not when the
                // rise starts.
                std::snprintf(up, sizeof up, "+y:%f", 20.f * getScale());
                rise.push_back(Between::to(this, up, t3, 12));
                rise.push_back(Between::to(bars[i], "alpha:0", t3, 11));
                rise.push_back(Between::to(bars[i - 1], "alpha:1, scale:1", t3, 11));
                steps.push_back(parallel(rise));
            }
        }
        held -= step;
        rest -= step;
    }
    steps.push_back(delay(wait));
    steps.push_back(call([this, next, callback = std::move(callback)] {
        // Set before the callback runs, so the callback can start the next hit from the new total.
        // Until this step getValue returns the old one.
        current = next;
        if (callback) {
            callback();
        }
    }));
    runAction(sequence(steps));
}

void EnemySlider::updateConditionIconPos(float dx, float dy) {
    // The shift adds up even while the icon has no base yet; dx is applied to the base each time
    // and does not add up.
    moveHeight += dy;
    if (icon != nullptr && !(iconBase == engine::Vec2::Zero)) {
        icon->setPosition(iconBase.x + dx, iconBase.y + moveHeight);
    }
}

void EnemySlider::visibleConditionIcon(bool show, const std::string& picture, float duration) {
    if (!show) {
        Slider::hideIconAnimated(icon, duration);
        return;
    }
    Slider::showIcon(icon, picture);
    // A zero base means the icon has not been placed. The first show places it, and the call with
    // zeros applies the shifts gathered so far, -40 after two rises.
    if (iconBase == engine::Vec2::Zero) {
        iconBase = engine::Vec2(wide ? -208.f : -133.f, 0.f);
        icon->setPosition(iconBase);
        updateConditionIconPos(0.f, 0.f);
    }
}

void EnemySlider::hideConditionIcon() { icon->setVisible(false); }

void EnemySlider::shakeConditionIcon(float duration) {
    Slider::shakeIcon(icon, engine::Vec2(icon->getPositionX(), iconBase.y + moveHeight), duration);
}
