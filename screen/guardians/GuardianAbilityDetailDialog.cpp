/*
 * Lays out a read-only page for one ability: a description formatted for the given level, above a
 * line with the maximum level. Everything is built once in init, which fails if the ability is
 * unknown. The height of the scrolling area comes from the measured labels, so they must have
 * their text and width before it is computed. After that, update only waits for the close button.
 */
#include "screen/guardians/GuardianAbilityDetailDialog.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

namespace {
// The width of the scroll view, 612, less the content's left offset of 30 and the same again on
// the right.
constexpr float kTextWidth = 552.f;
constexpr float kRowGap = 42.f;

// Both labels share a fixed width and a height of 0, which leaves the height to the wrapped text.
// The bottom left anchor lets init stack them by adding heights.
DefaultLabel* pageLabel(const std::string& text) {
    DefaultLabel* label = DefaultLabel::create(text, 30.f);
    if (label == nullptr) return nullptr;
    label->setColor(ColorCode::TEXT);
    label->setDimensions(kTextWidth, 0.f);
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return label;
}
}  // namespace

GuardianAbilityDetailDialog* GuardianAbilityDetailDialog::create(int abilityId, int level) {
    return engine::twoPhaseCreate(new GuardianAbilityDetailDialog(),
                                  [&](GuardianAbilityDetailDialog* d) { return d->init(abilityId, level); });
}

std::string GuardianAbilityDetailDialog::getHeaderText() const {
    const auto ability = MasterAbilityModel::get(abilityId_);
    // An ability named "Guard" at level 3 gives "Guard Lv.3"; if the ability isn't found, the name
    // part is empty. It reads the fields, so init must store them before it asks for the header.
    return (ability ? ability->getName() : std::string()) + " Lv." + std::to_string(level_);
}

bool GuardianAbilityDetailDialog::init(int abilityId, int level) {
    if (!initDialog(true)) return false;
    abilityId_ = abilityId;
    level_ = level;
    const auto ability = MasterAbilityModel::get(abilityId);
    if (ability == nullptr) return false;
    SE::play("se_open", 0.2f);

    Window* window = Window::createFullScreen();
    vantor::FastScrollView* scroll = vantor::FastScrollView::create();
    engine::Node* content = engine::Node::create();
    description_ = pageLabel(ability->getFormattedDescription(level));
    maxLevel_ = pageLabel(MasterGameTextModel::get("txt_ability_detail_level_label") +
                          std::to_string(ability->getMaxLevel()));
    if (window == nullptr || scroll == nullptr || content == nullptr || description_ == nullptr ||
        maxLevel_ == nullptr) {
        return false;
    }
    window_ = window;
    window->setPosition(320.f, 455.f);
    window->addCloseButton(EVENT_CLOSE);
    window->setTextHeader(getHeaderText(), Window::CENTER, true);
    addChild(window);

    // 880 - 156 = 724. Starting at 96, the view ends at 820, which leaves 60 of the window's
    // height above it for the header.
    const float viewHeight = float(WINDOW_HEIGHT - 156);
    scroll->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll->setPosition(0.f, 96.f);
    scroll->setContentSize(engine::Size(612.f, viewHeight));
    window->addChild(scroll);
    content->setPosition(30.f, -30.f);
    const float maxHeight = maxLevel_->getContentSize().height;
    const float descriptionHeight = description_->getContentSize().height;
    // The page is stacked from the bottom up. With a maximum level label 30 high and a description
    // 300 high, the labels stand at 42 and 72, and the scroll height is 42 + 30 + 300 = 372.
    maxLevel_->setPosition(0.f, kRowGap);
    description_->setPosition(0.f, kRowGap + maxHeight);
    content->addChild(maxLevel_);
    content->addChild(description_);
    scroll->getScrollLayer()->addChild(content);
    scroll->setScrollSize(engine::Size(612.f, kRowGap + maxHeight + descriptionHeight));
    // Has to follow setScrollSize, since the top depends on the scroll height. The page then opens
    // at the start of the description.
    scroll->scrollToTop();

    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void GuardianAbilityDetailDialog::update(float dt) {
    State::update(dt);
    // Events are taken even while closing and then ignored, so the state is popped once.
    if (popEvent().event != EVENT_CLOSE || closing_) return;
    closing_ = true;
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
