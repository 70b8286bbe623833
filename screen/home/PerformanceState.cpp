/*
 * Runs a timed show as a chain of engine actions, started by one tap. init puts up the backdrop
 * and spinner, the spinner's callback leads to showMark, and update turns the tap into the first
 * setAction. From there setAction picks setText or setImage, each ends in its remove method, and
 * fadeAway calls setAction again until recordIndex_ has passed the last record. The screen lock is
 * handed along the same path, so each lock taken in one step is given back in a later one.
 */
#include "screen/home/PerformanceState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/PriorNoticeModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/DefaultLabel.h"
#include "ui/LoadingSpinner.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr const char* kLogTag = "PerformanceState";
const engine::Vec2 kCentre(320.f, 480.f);
}  // namespace

PerformanceState* PerformanceState::create(std::shared_ptr<PriorNoticeModel> notice) {
    auto* state = new PerformanceState();
    // The records are set before init runs. Without a notice the list stays empty, and the first
    // setAction after the tap goes straight to the closing animation.
    if (notice) state->records_ = notice->getPriorNoticeRecords();
    return engine::twoPhaseCreate(state);
}

bool PerformanceState::init() {
    if (!initView(false)) return false;
    // This lock is given back by showMark, or just below when a node cannot be created; a new
    // early return after this line has to release it too.
    lockScreen(true);

    backdrop_ = engine::Sprite::create();
    spinner_ = LoadingSpinner::create();
    if (backdrop_ == nullptr || spinner_ == nullptr) {
        lockScreen(false);
        return false;
    }
    backdrop_->setTextureRect(ScreenManager::getInstance()->getFullScreenRect());
    backdrop_->setColor(engine::Rgb(0, 0, 0));
    backdrop_->setPosition(kCentre);
    backdrop_->setOpacity(0);
    addChild(backdrop_);
    backdrop_->runAction(act::fadeIn(2.0f));

    spinner_->setPosition(320.f, 300.f);
    spinner_->setOpacity(0);
    addChild(spinner_);
    spinner_->runAction(act::fadeIn(1.0f));
    // The callback is kept by the spinner and runs later, so it holds a weak reference and does
    // nothing once the state is gone.
    engine::Weak<PerformanceState> self(this);
    spinner_->setPerformanceAnimation([self] {
        if (PerformanceState* s = self.get()) s->showMark();
    });

    // Reached only when both nodes exist, so a failed init leaves the stored time as it was.
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE,
                                                        UserDataManager::getInstance()->getCurrentTimestamp());
    return true;
}

void PerformanceState::showMark() {
    mark_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/icon_mark.png"));
    if (mark_ != nullptr) {
        mark_->setPosition(320.f, 400.f);
        // The anchor is at the bottom centre, so stretching and squashing change the height while
        // the foot of the mark stays in place.
        mark_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        mark_->setScale(1.0f, 0.25f);
        addChild(mark_);
        // One round starts at a quarter of the height: times 4 gives 1, the jump follows, times
        // 0.25 gives 0.25, times 4 gives 1 for the wait, and times 0.25 ends at 0.25 again. The
        // four factors must multiply to 1, or the mark would grow or shrink with each round. A
        // round lasts 2.02 s.
        mark_->runAction(act::repeatForever(act::sequence({
            act::scaleBy(0.13f, 1.f, 4.f),
            act::jumpBy(0.4f, engine::Vec2(0.f, 0.f), 40.f, 1),
            act::scaleBy(0.13f, 1.f, 0.25f),
            act::scaleBy(0.1f, 1.f, 4.f),
            act::delay(1.16f),
            act::scaleBy(0.1f, 1.f, 0.25f),
        })));
    }
    // Added whether or not the mark's picture loaded, since the tap and not the mark starts the
    // records.
    if (ScreenButton* tap = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT,
                                                 EVENT_TAP, 0)) {
        addChild(tap);
    }
    lockScreen(false);
}

void PerformanceState::update(float dt) {
    State::update(dt);
    // Only the first tap counts: a second setAction would start another chain running over the
    // same recordIndex_.
    if (popEvent().event != EVENT_TAP || tapped_) return;
    tapped_ = true;
    lockScreen(true);
    // The pointers are cleared along with the removal, because the getters hand them out and the
    // nodes may be freed once they leave their parent.
    if (mark_ != nullptr) {
        mark_->removeFromParent(true);
        mark_ = nullptr;
    }
    if (spinner_ != nullptr) {
        spinner_->removeFromParent(true);
        spinner_ = nullptr;
    }
    setAction();
}

std::shared_ptr<PriorNoticeRecordModel> PerformanceState::currentRecord() const {
    if (recordIndex_ < 0 || recordIndex_ >= static_cast<int>(records_.size())) return nullptr;
    return records_[static_cast<size_t>(recordIndex_)];
}

// Plays the record at recordIndex_ or, past the end, closes. The lock from the tap is held through
// the closing animation and released just before the pop. Only index 0 starts without a pause; a
// record that follows a skipped one still waits 0.5 s.
void PerformanceState::setAction() {
    if (recordIndex_ >= static_cast<int>(records_.size())) {
        AnimOut([this] {
            lockScreen(false);
            StateManager::getInstance()->popState();
        });
        return;
    }
    const float pause = recordIndex_ == 0 ? 0.f : PAUSE_SECONDS;
    runAction(act::sequence({act::delay(pause), act::call([this] {
                                 const auto record = currentRecord();
                                 if (record != nullptr && record->getNoticeType() == RECORD_TEXT) {
                                     setText();
                                 } else {
                                     setImage();
                                 }
                             })}));
}

void PerformanceState::setImage() {
    const auto record = currentRecord();
    // Moved on before the picture is loaded, so that the setAction of the failure path finds the
    // next record; otherwise it would try the same one again without end.
    ++recordIndex_;
    imagePath_ = record ? record->getNoticeValue() : std::string();
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(imagePath_));
    const float width = sprite ? sprite->getContentSize().width : 0.f;
    if (width <= 0.f) {
        // No picture to scale to the screen: go on with the next record.
        platform::log(platform::Priority::Warn, kLogTag, "notice picture not loaded: %s", imagePath_.c_str());
        setAction();
        return;
    }
    image_ = sprite;
    const float scale = ScreenManager::getInstance()->getFullScreenRect().size.width / width;
    image_->setPosition(kCentre);
    image_->setOpacity(0);
    image_->setScale(scale * 1.2f);
    addChild(image_);
    // The shrink takes 4.0 s, which is the 3.4 s until removeImage plus the 0.6 s of fading out,
    // so the picture is still moving while it disappears. On a screen 640 wide, a picture of width
    // 320 goes from scale 2.4 to 2.
    image_->runAction(act::parallel({
        act::fadeIn(FADE_SECONDS),
        act::scaleTo(4.0f, scale),
        act::sequence({act::delay(SHOWN_SECONDS), act::call([this] { removeImage(); })}),
    }));
}

void PerformanceState::setText() {
    const auto record = currentRecord();
    ++recordIndex_;
    textValue_ = record ? record->getNoticeValue() : std::string();
    text_ = DefaultLabel::create(textValue_, 50.f);
    if (text_ == nullptr) {
        setAction();
        return;
    }
    text_->setPosition(kCentre);
    text_->setOpacity(0);
    text_->setAlignment(engine::TextHAlignment::Center);
    addChild(text_);
    text_->runAction(act::parallel({
        act::fadeIn(FADE_SECONDS),
        act::sequence({act::delay(SHOWN_SECONDS), act::call([this] { removeText(); })}),
    }));
}

// The member is cleared before the fade starts, so getImage returns null while the node is still
// fading, and a second call does nothing.
void PerformanceState::removeImage() {
    engine::Sprite* node = image_;
    image_ = nullptr;
    if (node == nullptr) return;
    fadeAway(node);
}

void PerformanceState::removeText() {
    DefaultLabel* node = text_;
    text_ = nullptr;
    if (node == nullptr) return;
    fadeAway(node);
}

// The node is passed in because the members are null by now. It is removed only after the full
// fade, and setAction then carries the chain on.
void PerformanceState::fadeAway(engine::Node* node) {
    // Run by the state, so the removal of the node does not cut the step that follows it.
    runAction(act::sequence({act::onTarget(node, act::fadeOut(FADE_SECONDS)), act::call([this, node] {
                                 node->removeFromParent(true);
                                 setAction();
                             })}));
}

}  // namespace tovra
