/*
 * Lets the player pick guardians to feed to another one and previews what its ability would gain.
 * The selection in selectedIds_ is the source of the preview: each accepted tap goes through
 * toggle, and updateUI then recomputes points, level, gauge, texts and the list lock from it.
 * Confirming sends the selection to the server through UserDataManager, and the success effect
 * runs only after a status of 0. The busy_ flag covers both confirming and cancelling, so just one
 * of them can be under way.
 */
#include "screen/guardians/GuardianAbilityStrengthenDialog.h"

#include <algorithm>
#include <charconv>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityGrowthModel.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/guardians/GuardianHorizontalListTable.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/CircleButton.h"
#include "ui/CoinBarrelSlider.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"
#include "view/Avatar.h"
#include "view/StrengthEffect.h"

namespace tovra {

namespace {
// A missing growth row counts as 0, which gaugeFor relies on when it works out the span.
int requiredExp(int abilityId, int level) {
    const auto row = MasterAbilityGrowthModel::get(abilityId, level);
    return row ? row->getRequiredExp() : 0;
}

std::string lvupText(int points) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_ability_strengthen_lvup_point"));
    text->assign("#1#", std::to_string(points));
    return text->toString();
}

// The decimal id text as an int, or false.
bool idAsInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // The whole text must be a number that fits an int: "42" passes, while "", "42a" and an
    // overflowing number fail. For "42a" out already holds 42, so callers have to test the result
    // before they read out.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}
}  // namespace

// Works out the two fills of the gauge within the current level. If this level starts at 100 and
// the next at 300, the span is 200. Experience of 150 with a total of 250 gives a front of 0.25, a
// back of 0.75 and 50 still to go. A total of 320 reaches the next level, so the back fill is
// simply full.
GuardianAbilityStrengthenDialog::Gauge GuardianAbilityStrengthenDialog::gaugeFor(const MasterAbilityModel& ability,
                                                                                 int currentExp, int currentLevel,
                                                                                 int totalExp, int previewLevel) {
    const int base = requiredExp(ability.getId(), currentLevel);
    // At the maximum level there is no next row to measure against, so the level's own requirement
    // serves as the span.
    const int span = currentLevel < ability.getMaxLevel() ? requiredExp(ability.getId(), currentLevel + 1) - base : base;
    Gauge g;
    // This also avoids dividing by zero below, and it catches a missing next row, whose 0 makes
    // the span negative.
    if (span <= 0) {  // equal rows, or a maximum row requiring 0: nothing left to fill
        g.front = 1.f;
        g.back = 1.f;
        return g;
    }
    const auto clamp01 = [](float v) { return std::clamp(v, 0.f, 1.f); };
    g.front = clamp01(float(currentExp - base) / float(span));
    // The remaining amount is computed only while the preview stays in the current level; once a
    // level is gained, toNext is left as it was initialised.
    if (previewLevel == currentLevel) {
        g.back = clamp01(float(totalExp - base) / float(span));
        g.toNext = std::max(0, span - (totalExp - base));
    } else {
        g.back = 1.f;
    }
    return g;
}

// Each fed guardian is worth the unite value of the level its experience reaches, with levels and
// values both read from the ability passed in. Two guardians at levels worth 10 and 60 give 70
// points. A level without a growth row adds nothing.
int GuardianAbilityStrengthenDialog::pointsFor(const MasterAbilityModel& ability, const std::vector<int>& fedExps) {
    int points = 0;
    for (int exp : fedExps) {
        const auto row = MasterAbilityGrowthModel::get(ability.getId(), ability.calculateLevel(exp));
        if (row) points += row->getUniteExp();
    }
    return points;
}

GuardianAbilityStrengthenDialog* GuardianAbilityStrengthenDialog::create(const std::string& guardianId) {
    return engine::twoPhaseCreate(new GuardianAbilityStrengthenDialog(),
                                  [&](GuardianAbilityStrengthenDialog* d) { return d->init(guardianId); });
}

bool GuardianAbilityStrengthenDialog::init(const std::string& guardianId) {
    if (!initDialog(true)) return false;
    UserDataManager* user = UserDataManager::getInstance();
    guardianId_ = guardianId;
    info_ = user->getGuardianInfo(guardianId);
    if (info_ == nullptr) return false;
    ability_ = MasterAbilityModel::get(info_->getAbilityId());
    if (ability_ == nullptr) return false;
    currentExp_ = info_->getAbilityExp();
    // The level is derived from the experience and not read from the guardian, so it uses the same
    // rule as the preview in updateUI.
    currentLevel_ = ability_->calculateLevel(currentExp_);
    previewLevel_ = currentLevel_;
    candidates_ = user->getGuardianIngredients(guardianId);
    // Guardians with the least ability experience come first. The order among equal ones is not
    // fixed by std::sort.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const auto& a, const auto& b) { return a->getAbilityExp() < b->getAbilityExp(); });

    auto* window = WindowFactory::createGrayWindow(engine::Size(612.f, 510.f));
    if (window == nullptr) return false;
    window_ = window;
    window->setPosition(320.f, 458.f);
    addChild(window);
    if (engine::Sprite* line = WindowFactory::createLine(176)) window->addChild(line);

    // The figure stands above the window, on the dialog itself.
    figure_ = Avatar::create();
    if (figure_ == nullptr) return false;
    figure_->showShadow(false);
    figure_->setModel(user->getPlayerGuardianModel(guardianId), true);
    figure_->setPosition(320.f, 730.f);
    addChild(figure_, 1);
    figure_->animIn(0.6f);

    DefaultLabel* name = DefaultLabel::create(ability_->getName(), 28.f);
    currentNumber_ = Number::create();
    previewNumber_ = Number::create();
    gaugeView_ = CoinBarrelSlider::create(742);
    toNextLabel_ = DefaultLabel::create("", 20.f);
    descriptionLabel_ = DefaultLabel::create("", 24.f);
    DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("txt_ability_strengthen_notice"), 24.f);
    maxMark_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_max.png"));
    totalLabel_ = DefaultLabel::create("", 22.f);
    noButton_ = CircleButton::create(CircleButton::NO, EVENT_CANCEL);
    yesButton_ = CircleButton::create(CircleButton::YES, EVENT_STRENGTHEN);
    if (name == nullptr || currentNumber_ == nullptr || previewNumber_ == nullptr || gaugeView_ == nullptr ||
        toNextLabel_ == nullptr || descriptionLabel_ == nullptr || notice == nullptr || maxMark_ == nullptr ||
        totalLabel_ == nullptr || noButton_ == nullptr || yesButton_ == nullptr) {
        return false;
    }
    name->setPosition(306.f, 475.f);
    window->addChild(name);
    if (engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"))) {
        icon->setScale(0.45f);
        // Places the icon to the left of the centred name, whatever its length: a name 200 wide
        // puts it at 306 - 100 - 20 = 186.
        icon->setPosition(306.f - name->getContentSize().width / 2.f - 20.f, 475.f);
        window->addChild(icon);
    }
    // The current level is written once here, as it doesn't change with the selection; updateUI
    // writes the previewed one.
    currentNumber_->setString("L" + std::to_string(currentLevel_));
    currentNumber_->setAlign(Number::RIGHT);
    currentNumber_->setScale(2.f);
    currentNumber_->setPosition(266.f, 435.f);
    window->addChild(currentNumber_);
    if (engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"))) {
        arrow->setRotation(270.f);
        arrow->setPosition(306.f, 415.f);
        window->addChild(arrow);
    }
    previewNumber_->setAlign(Number::LEFT);
    previewNumber_->setScale(2.f);
    previewNumber_->setPosition(346.f, 435.f);
    window->addChild(previewNumber_);
    gaugeView_->setScale(0.7f);
    gaugeView_->setPosition(306.f, 355.f);
    window->addChild(gaugeView_);
    toNextLabel_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    toNextLabel_->setPosition(562.f, 320.f);
    window->addChild(toNextLabel_);
    descriptionLabel_->setColor(ColorCode::YELLOW);
    descriptionLabel_->setDimensions(500.f, 0.f);
    descriptionLabel_->setAnchorPoint(engine::Vec2(0.f, 1.f));
    descriptionLabel_->setPosition(18.f, 290.f);
    window->addChild(descriptionLabel_);
    notice->setColor(ColorCode::TEXT);
    notice->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    notice->setPosition(18.f, 200.f);
    window->addChild(notice);
    maxMark_->setScale(0.6f);
    maxMark_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    maxMark_->setVisible(false);
    window->addChild(maxMark_, 10);
    totalLabel_->setPosition(306.f, 20.f);
    window->addChild(totalLabel_);
    noButton_->setPosition(220.f, 100.f);
    yesButton_->setPosition(420.f, 100.f);
    // The buttons belong to the dialog and not the window, so they need their own exit animation
    // through showButtons when the dialog closes.
    addChild(noButton_, 1);
    addChild(yesButton_, 1);
    showButtons(true);
    // Has to come before updateUI, which uses list_ without a null test.
    if (!buildList(window)) return false;

    updateUI();
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

// Builds the horizontal strip of candidates. The view is sized and placed in the window before the
// clipping rectangle is taken from it, because that rectangle depends on where the view stands.
bool GuardianAbilityStrengthenDialog::buildList(engine::Node* window) {
    listView_ = vantor::FastScrollView::create();
    list_ = GuardianHorizontalListTable::create(GuardianHorizontalListTable::LIST_TYPE_ABILITY);
    if (listView_ == nullptr || list_ == nullptr) return false;
    listView_->setScrollDirection(1);
    listView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    listView_->setPosition(3.f, 30.f);
    listView_->setContentSize(engine::Size(606.f, list_->getItemHeight(0)));
    window->addChild(listView_);
    list_->setPosition(engine::Vec2(0.f, 0.f));
    list_->setScroll(listView_);
    list_->setClippingArea(ScrollViewClip::sceneRect(listView_));
    list_->prepare();
    list_->setOnTouchCallback([](engine::Node*, std::shared_ptr<GuardianInfoModel>) {});  // the cells post 4321/4322
    listView_->getScrollLayer()->addChild(list_);
    list_->setData(candidates_);
    // One row, as wide as all candidates together: ten cells 120 wide make 1200. With no
    // candidates the width is 0.
    listView_->setScrollSize(
        engine::Size(list_->getItemWidth() * float(candidates_.size()), list_->getItemHeight(0)));
    listView_->scrollToTop();
    return true;
}

void GuardianAbilityStrengthenDialog::showButtons(bool in) {
    for (CircleButton* b : {noButton_, yesButton_}) {
        if (b == nullptr) continue;
        if (in) {
            b->animIn();
        } else {
            b->animOut();
        }
    }
}

// Adds or removes one guardian. Removing works even when the list is locked, so the player can
// drop back below the maximum and choose differently. A refused tap returns early and leaves the
// preview as it is.
void GuardianAbilityStrengthenDialog::toggle(int id) {
    const auto at = std::find(selectedIds_.begin(), selectedIds_.end(), id);
    if (at != selectedIds_.end()) {
        selectedIds_.erase(at);
    } else {
        const bool known = std::any_of(candidates_.begin(), candidates_.end(), [id](const auto& c) {
            int own = 0;
            return idAsInt(c->getGuardianId(), own) && own == id;
        });
        if (!known || listLocked_) return;  // only offered guardians, and none past the maximum
        selectedIds_.push_back(id);
    }
    updateUI();
}

// Rebuilds the whole preview from the selection and keeps no running total, so adding and removing
// can't drift apart. Steps must keep their order: points give the total, the total gives the
// level, and the level decides the lock, the gauge and the description.
void GuardianAbilityStrengthenDialog::updateUI() {
    list_->setSelectedIds(selectedIds_);
    list_->reload();
    std::vector<int> fed;
    for (int id : selectedIds_) {
        for (const auto& c : candidates_) {
            int own = 0;
            // Ids are numbers in the selection and text in the models, so they are compared as
            // numbers.
            if (idAsInt(c->getGuardianId(), own) && own == id) fed.push_back(c->getAbilityExp());
        }
    }
    points_ = pointsFor(*ability_, fed);
    const int total = currentExp_ + points_;
    previewLevel_ = ability_->calculateLevel(total);
    // When the guardian is already at the maximum, this holds with nothing selected: the list
    // starts locked, no candidate can be added and yes stays disabled.
    const bool atMax = previewLevel_ >= ability_->getMaxLevel();
    listLocked_ = atMax;
    list_->setLock(atMax);  // in force when the reloaded cells are drawn, next frame
    gauge_ = gaugeFor(*ability_, currentExp_, currentLevel_, total, previewLevel_);
    gaugeView_->setValueFront(gauge_.front);
    gaugeView_->setValueBack(gauge_.back);
    toNextLabel_->setString(lvupText(gauge_.toNext));
    // Yellow marks a level that would change; white means the points so far don't reach the next
    // one.
    previewNumber_->setColor(previewLevel_ == currentLevel_ ? ColorCode::WHITE : ColorCode::YELLOW);
    previewNumber_->setString("L" + std::to_string(previewLevel_));
    auto totalText = TemplateModel::create(MasterGameTextModel::get("txt_ability_strengthen_amount_point"));
    totalText->assign("#1#", std::to_string(points_));
    totalLabel_->setString(totalText->toString());
    descriptionLabel_->setString(ability_->getFormattedDescription(previewLevel_));
    // The preview figure stands left-aligned at its position; its size includes its scale.
    maxMark_->setPosition(previewNumber_->getPositionX() + previewNumber_->getContentSize().width + 5.f,
                          previewNumber_->getPositionY());
    maxMark_->setVisible(atMax);
    yesButton_->setEnabled(!selectedIds_.empty());
}

// Sends the selection once. busy_ is set before the request, so a second tap can't feed the same
// guardians again. It is cleared only on failure; after success the dialog is on its way out and
// stays busy.
void GuardianAbilityStrengthenDialog::strengthen() {
    if (busy_ || selectedIds_.empty()) return;
    busy_ = true;
    showButtons(false);
    // Taken before the request, as the effect needs the levels gained as they were previewed. With
    // a maximum of 10, a current level of 8 and a preview of 10, it is 2.
    const int gained = std::min(ability_->getMaxLevel() - currentLevel_, previewLevel_ - currentLevel_);
    // A strong reference keeps the dialog alive until the answer comes, so the callback can use
    // self without a test.
    engine::RefPtr<GuardianAbilityStrengthenDialog> self(this);
    UserDataManager::getInstance()->enhanceGuardianByGuardiansAsync(guardianId_, selectedIds_, [self, gained](int status) {
        if (status != 0) {  // the request layer told the player; the selection stays
            self->busy_ = false;
            self->showButtons(true);
            return;
        }
        Avatar* figure = self->figure_;
        figure->setState(8, false);  // hop
        // The same ending is given to the effect and to playEffect, and it takes the figure away
        // as the dialog finishes.
        auto onEnd = StrengthenSequence::finish(self.get(), nullptr, [figure] { figure->animOut(); });
        StrengthEffect* effect = StrengthEffect::create(std::max(gained, 0), onEnd);
        StrengthenSequence::playEffect(self.get(), effect, onEnd);
        // The effect may be null, so it is placed only if it exists; playEffect above is called
        // either way.
        if (effect != nullptr) effect->setPosition(320.f, 792.f);
    });
}

void GuardianAbilityStrengthenDialog::update(float dt) {
    State::update(dt);
    // One event is taken per call, so each tap is handled in full before the next.
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_STRENGTHEN:
        strengthen();
        break;
    case EVENT_CANCEL:
        // Cancel is ignored while a request or a closing is running. Setting busy_ here in turn
        // makes strengthen return at once.
        if (busy_) break;
        busy_ = true;
        StrengthenSequence::close(this, nullptr, [this] {
            showButtons(false);
            figure_->animOut();
        });
        break;
    case EVENT_TAP_CANDIDATE:
        SE::play("se_click", 0.3f);
        // The event's value is the guardian's id as a number, the form in which selectedIds_ keeps
        // it.
        toggle(e.value);
        break;
    case EVENT_LONG_PRESS_CANDIDATE: {
        SE::play("se_click", 0.3f);
        UserDataManager* user = UserDataManager::getInstance();
        // The manager looks guardians up by text id, so 42 becomes "42". If no such guardian is
        // found, the long press does nothing more than play its sound.
        const std::string id = std::to_string(e.value);
        const auto info = user->getGuardianInfo(id);
        if (info == nullptr) break;
        if (EquipmentState* sheet =
                EquipmentState::createGuardian(user->getPlayerGuardianModel(id), false, false, info->getUniqueId(), false)) {
            // The result of the detail sheet is ignored, so the selection and the preview stay as
            // they were.
            StateManager::getInstance()->pushState(sheet, [](StateEvent) {});
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace tovra
