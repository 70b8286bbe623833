/*
 * Lets the player build an ordered selection from a list of candidates and derives the target
 * level and both seed counts from it. A tap on the strip only posts an event that carries the item
 * as a number; update pops it later and toggle turns the number back into a candidate. toggle then
 * recalculates the totals, passes the new state to the strip and the yes button, and has updateUI
 * redraw the numbers. confirm sends the selected ids and locks input through busy; onAnswer either
 * unlocks it or starts the effects that end in closing.
 */
#include "screen/items/ItemStrengthenItemDialog.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemEventValue.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/StrengthenPreviewRows.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/ItemImage.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"
#include "view/StrengthEffect.h"
#include "view/StrengthTaneEffect.h"

namespace tovra {

ItemStrengthenItemDialog* ItemStrengthenItemDialog::create(ItemPtr item, std::vector<ItemPtr> candidates,
                                                           bool isGuardianItem, std::string guardianId) {
    return engine::twoPhaseCreate(new ItemStrengthenItemDialog(), [&](ItemStrengthenItemDialog* d) {
        return d->init(std::move(item), std::move(candidates), isGuardianItem, std::move(guardianId));
    });
}

bool ItemStrengthenItemDialog::init(ItemPtr owned, std::vector<ItemPtr> materials, bool guardianItem,
                                    std::string guardian) {
    if (!State::initDialog(true) || owned == nullptr) {
        return false;
    }
    item = std::move(owned);
    isGuardianItem = guardianItem;
    guardianId = std::move(guardian);
    master = StrengthenSequence::masterOf(item);
    if (master == nullptr) {
        return false;
    }
    level = item->getLevel();
    maxLevel = master->getMaxLevel();
    targetLevel = level;
    const auto keys = StrengthenPreviewRows::seedKeys(*master);
    for (int i = 0; i < 2; ++i) {
        seedKeys[i] = keys[i];
        // seedsBefore stays fixed from here on as the base that toggle counts from; seedsAfter
        // starts equal to it, so the gain is 0 until something is chosen.
        seedsBefore[i] = seedsAfter[i] = item->getTaneCount(keys[i]);
    }
    for (ItemPtr& candidate : materials) {
        // Null entries are dropped here because the sort below and the later loops dereference the
        // candidates without a check.
        if (candidate != nullptr) candidates.push_back(std::move(candidate));
    }
    // Stable, so candidates of equal level keep the order they were passed in: levels 5, 1, 5, 1
    // become 1, 1, 5, 5 with each pair in its old order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->getLevel() < b->getLevel(); });

    window = WindowFactory::createGrayWindow(WINDOW_HEIGHT);
    if (window == nullptr) {
        return false;
    }
    window->setPosition(320.f, 458.f);
    addChild(window);
    const engine::Size size = window->getContentSize();
    if (engine::Sprite* line = WindowFactory::createLine(176)) window->addChild(line);
    icon = StrengthenSequence::addIcon(this, master->getId(), StrengthenSequence::ICON_Y, 7.f);
    if (icon == nullptr) {
        return false;
    }
    StrengthenSequence::addName(window, *master, size.height - 30.f);
    number = Number::create();
    maxLabel = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_max.png"));
    if (number == nullptr || maxLabel == nullptr) {
        return false;
    }
    number->setScale(3.f);
    number->setPosition(size.width / 2.f, 350.f);
    window->addChild(number, 0, NUMBER_TAG);
    maxLabel->setScale(0.7f);
    // Anchored at the left middle, so updateUI can place the label by its left edge beside the
    // number.
    maxLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    maxLabel->setVisible(false);
    window->addChild(maxLabel, 0, MAX_TAG);
    if (DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_power_up_lost"), 24.f)) {
        caption->setColor(ColorCode::TEXT);
        caption->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        caption->setPosition(18.f, 200.f);
        window->addChild(caption);
    }

    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    if (noButton == nullptr || yesButton == nullptr) {
        return false;
    }
    yesButton->setEnabled(false);  // until a material is chosen (a button made disabled stays inoperable)
    noButton->setPosition(220.f, 100.f);
    yesButton->setPosition(420.f, 100.f);
    addChild(noButton, 1);
    addChild(yesButton, 1);
    noButton->animIn();
    yesButton->animIn();

    scrollView = vantor::FastScrollView::create();
    strip = ItemHorizontalListTable::create();
    if (scrollView == nullptr || strip == nullptr) {
        return false;
    }
    scrollView->setScrollDirection(vantor::FastScrollView::HORIZONTAL);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(3.f, 8.f);
    scrollView->setContentSize(engine::Size(606.f, ItemHorizontalListTable::CELL_HEIGHT));
    window->addChild(scrollView);
    strip->setScroll(scrollView);
    // Taken from the scroll view only after its position, size and parent are set.
    strip->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setModel(candidates);
    // One cell width for each candidate, chosen or not, so the scroll range does not change as the
    // selection does.
    scrollView->setScrollSize(engine::Size(ItemHorizontalListTable::CELL_WIDTH * float(candidates.size()),
                                           ItemHorizontalListTable::CELL_HEIGHT));
    scrollView->getScrollLayer()->setPosition(0.f, 0.f);
    // The strip keeps the callback, so it holds the dialog weakly; a tap that finds no dialog does
    // nothing.
    engine::Weak<ItemStrengthenItemDialog> self(this);
    strip->setOnTouchCallback([self](engine::Node*, ItemPtr tapped) {
        ItemStrengthenItemDialog* dialog = self.get();
        if (dialog == nullptr || tapped == nullptr) {
            return;
        }
        // Chosen cells must keep taking taps while the others are disabled. Otherwise a player who
        // had reached all the limits could not take a material back.
        const bool chosen = std::find(dialog->selection.begin(), dialog->selection.end(), tapped) !=
                            dialog->selection.end();
        if (!chosen && dialog->strip->getDisableCells()) {
            return;  // greyed cells take no taps and make no sound
        }
        SE::play("se_click", 0.3f);
        // The selection is not touched here. The event goes to the current state's queue, and if
        // that is this dialog, update applies it or discards it while busy.
        if (State* current = StateManager::getInstance()->getCurrent()) {
            current->setEvent(EVENT_TOGGLE, ItemEventValue::of(*tapped));
        }
    });

    previewNode = engine::Node::create();
    window->addChild(previewNode);
    char text[24];
    std::snprintf(text, sizeof text, "L%d", targetLevel);
    number->setString(text);  // the MAX label stays hidden until the selection first changes

    setWindow(window);
    AnimIn(nullptr);
    return true;
}

// Capped by the room left below the max level: at level 7 of 10, materials of level 2 and 4 sum to
// 6 but give min(3, 6) = 3.
int ItemStrengthenItemDialog::getLevelsGained() const {
    int sum = 0;
    for (const ItemPtr& chosen : selection) sum += chosen->getLevel();
    return std::min(maxLevel - level, sum);
}

// Adds up the gains of both statuses after their caps. Counts going from 98 to 100 and from 40 to
// 42 give 142 - 138 = 4. The limit of MAX_SEEDS_PLAYED affects only the effect, not what the
// request sends.
int ItemStrengthenItemDialog::getSeedsGained() const {
    return std::min(MAX_SEEDS_PLAYED, seedsAfter[0] + seedsAfter[1] - seedsBefore[0] - seedsBefore[1]);
}

void ItemStrengthenItemDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    if (busy) {
        return;
    }
    switch (pending.event) {
    case EVENT_YES: confirm(); break;
    case EVENT_NO:
        busy = true;
        StrengthenSequence::close(this, icon, [this] { buttonsOut(); });
        break;
    case EVENT_TOGGLE: toggle(pending.value); break;
    case EVENT_DETAIL: openDetail(pending.value); break;
    default: break;
    }
}

// Adds or removes one material, then works out the totals again from the starting values.
// Adjusting the capped totals instead would lose levels: at level 9 of 10 a level 5 material gives
// 10, and taking 5 off again would leave 5 instead of 9.
void ItemStrengthenItemDialog::toggle(int value) {
    const ItemPtr material = ItemEventValue::find(candidates, value);
    if (material == nullptr) {
        return;  // names no single candidate: nothing changes
    }
    const auto at = std::find(selection.begin(), selection.end(), material);
    if (at != selection.end()) {
        // The rest keep their order; a material chosen again later goes to the end, which also
        // changes the order of the ids sent.
        selection.erase(at);
    } else {
        selection.push_back(material);
    }
    int levels = 0;
    for (const ItemPtr& chosen : selection) levels += chosen->getLevel();
    targetLevel = int(std::min<long long>(maxLevel, (long long)level + levels));
    for (int i = 0; i < 2; ++i) {
        // Each chosen material counts as one seed for both statuses, whatever it carries itself.
        // From 40, two materials holding 3 and 0 seeds of this status give 40 + 2 + 3 = 45; from
        // 98 the same pair gives 103, which is cut to the cap below.
        long long seeds = (long long)seedsBefore[i] + (long long)selection.size();
        if (!seedKeys[i].empty()) {
            for (const ItemPtr& chosen : selection) seeds += chosen->getTaneCount(seedKeys[i]);
        }
        seedsAfter[i] = int(std::min<long long>(seeds, Config::MAX_ENHANCE_TANE_COUNT));
    }
    strip->setCheckItems(selection);
    // The cells close only when the level and both seed counts are full. While one of the three
    // has room, as with the level at its max and seeds at 100 and 99, a further material still
    // adds something.
    strip->setDisableCells(targetLevel >= maxLevel && seedsAfter[0] >= Config::MAX_ENHANCE_TANE_COUNT &&
                           seedsAfter[1] >= Config::MAX_ENHANCE_TANE_COUNT);
    yesButton->setEnabled(!selection.empty());
    // Comes after the check marks and the disabled flag are set, so the reload works with the new
    // state of both.
    strip->reload();
    updateUI();
}

void ItemStrengthenItemDialog::updateUI() {
    char text[24];
    std::snprintf(text, sizeof text, "L%d", targetLevel);
    number->setString(text);
    const bool atMax = targetLevel == maxLevel;
    if (atMax) {
        // Placed after setString, because the position depends on the width of the new text.
        maxLabel->setPosition(number->getPositionX() + number->getContentSize().width / 2.f, number->getPositionY());
    }
    maxLabel->setVisible(atMax);

    std::array<std::string, 2> keys = {seedKeys[0], seedKeys[1]};
    // The preview model is given the new seed counts and then the target level before rebuild
    // reads it; the before and after counts travel separately in seeds.
    auto preview = StrengthenPreviewRows::seededPreview(*item, keys, seedsAfter);
    preview->setLevel(targetLevel);
    StrengthenPreviewRows::Seeds seeds;
    seeds.showChange = !selection.empty();
    for (int i = 0; i < 2; ++i) {
        seeds.before[i] = seedsBefore[i];
        seeds.after[i] = seedsAfter[i];
    }
    StrengthenPreviewRows::rebuild(previewNode, PREVIEW_TOP, *master, *preview, seeds);
}

void ItemStrengthenItemDialog::buttonsOut() {
    yesButton->animOut();
    noButton->animOut();
}

void ItemStrengthenItemDialog::openDetail(int value) {
    const ItemPtr material = ItemEventValue::find(candidates, value);
    // Looks the item up again by its id, so the detail dialog gets the entry UserDataManager holds
    // now rather than the candidate. If the candidate or that entry is missing, no dialog opens.
    const ItemPtr owned =
        material != nullptr ? UserDataManager::getInstance()->getUserItem(material->getUserItemId()) : nullptr;
    if (owned == nullptr) {
        return;
    }
    if (ItemDetailDialog* detail = ItemDetailDialog::create(owned)) {
        StateManager::getInstance()->pushState(detail, nullptr);
    }
}

void ItemStrengthenItemDialog::confirm() {
    // A request is never sent without materials, even if a yes event arrives while the button is
    // disabled.
    if (selection.empty()) {
        return;
    }
    busy = true;
    buttonsOut();
    std::vector<std::string> ids;
    for (const ItemPtr& chosen : selection) ids.push_back(chosen->getUserItemId());
    // Both gains are fixed before sending and travel with the callback, so the effects match the
    // selection that was sent.
    const int levelsGained = getLevelsGained();
    const int seedsGained = getSeedsGained();
    engine::Weak<ItemStrengthenItemDialog> self(this);
    auto answer = [self, levelsGained, seedsGained](int status) {
        if (ItemStrengthenItemDialog* dialog = self.get()) dialog->onAnswer(status, levelsGained, seedsGained);
    };
    UserDataManager* user = UserDataManager::getInstance();
    if (isGuardianItem) {
        user->enhanceGuardianItemsWithItemAsync(guardianId, item->getUserItemId(), ids, answer);
    } else {
        user->enhanceItemsWithItemAsync(item->getUserItemId(), ids, answer);
    }
}

void ItemStrengthenItemDialog::onAnswer(int status, int levelsGained, int seedsGained) {
    // The selection and its totals are left as they were, so the player can press yes again at
    // once.
    if (status != 0) {
        busy = false;
        yesButton->animIn();
        noButton->animIn();
        return;
    }
    // The seeds fly beside the level pulses; the level effect's end closes the dialog.
    if (StrengthTaneEffect* seeds = StrengthTaneEffect::create(seedsGained, false, false, nullptr)) {
        seeds->setPosition(StrengthenSequence::ICON_X, StrengthenSequence::ICON_Y);
        addChild(seeds, StrengthenSequence::EFFECT_Z);
    }
    // confirm has already sent the buttons out, so finish gets no extra step. The seed effect was
    // given no callback either, so closing does not wait for it or depend on its creation.
    auto done = StrengthenSequence::finish(this, icon, nullptr);
    StrengthenSequence::playEffect(this, StrengthEffect::create(levelsGained, done), done);
}

}  // namespace tovra
