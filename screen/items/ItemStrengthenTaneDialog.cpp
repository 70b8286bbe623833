/*
 * Lets the player divide owned seeds between an item's two statuses and sends the choice to the
 * server. The counts in chosen are the one thing the player changes: plus and minus events pass
 * from update through change, and updateUI then redraws rows, counters and buttons from them. The
 * yes event leads to confirm, which sends the request, and its reply comes back to onAnswer. The
 * busy flag covers the time from sending or refusing until the dialog closes, and a failed reply
 * clears it.
 */
#include "screen/items/ItemStrengthenTaneDialog.h"

#include <algorithm>
#include <charconv>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/StrengthenPreviewRows.h"
#include "screen/items/StrengthenSequence.h"
#include "ui/CircleButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"
#include "view/StrengthTaneEffect.h"

namespace tovra {

namespace {
// Shared x of the caption and of both groups, in window coordinates.
constexpr float kGroupX = 306.f;

// The id text as the int the server reads, or false when it is not a decimal in the int range.
bool idAsInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Each test rejects a different text: "12a" stops before end, "2147483648" gives a range
    // error, and "-5" parses but is negative. out may already have been written when the result is
    // false, so callers must look at the result first.
    return !text.empty() && ec == std::errc() && ptr == end && out >= 0;
}
}  // namespace

ItemStrengthenTaneDialog* ItemStrengthenTaneDialog::create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                                           std::string guardianId) {
    return engine::twoPhaseCreate(new ItemStrengthenTaneDialog(), [&](ItemStrengthenTaneDialog* d) {
        return d->init(std::move(item), isGuardianItem, std::move(guardianId));
    });
}

bool ItemStrengthenTaneDialog::init(std::shared_ptr<UserItemModel> ownedItem, bool guardianItem,
                                    std::string guardian) {
    if (!State::initDialog(true) || ownedItem == nullptr) {
        return false;
    }
    item = std::move(ownedItem);
    isGuardianItem = guardianItem;
    guardianId = std::move(guardian);
    master = StrengthenSequence::masterOf(item);
    if (master == nullptr) {
        return false;
    }
    // The number of statuses the item has decides the layout: up to one gives the small window,
    // two or more the tall one with a dividing line.
    keyCount = int(master->getAppealMap().size());
    keys = StrengthenPreviewRows::seedKeys(*master);
    UserDataManager* user = UserDataManager::getInstance();
    for (int i = 0; i < 2; ++i) {
        // An empty key means there is no status in that slot. Its owned count stays 0, so canAdd
        // refuses it without a special case.
        owned[i] = keys[i].empty() ? 0 : user->getUserTaneCount(keys[i]);
        itemSeeds[i] = item->getTaneCount(keys[i]);
    }

    windowHeight = keyCount <= 1 ? SMALL_WINDOW_HEIGHT : WINDOW_HEIGHT;
    const int h = windowHeight;
    window = WindowFactory::createGrayWindow(h);
    if (window == nullptr) {
        return false;
    }
    window->setPosition(320.f, 458.f);
    addChild(window);
    for (int y : {40, h - 80}) {
        if (engine::Sprite* line = WindowFactory::createLine(y)) window->addChild(line);
    }
    // The divider lies halfway between the two outer lines: for h = 460 those are at 40 and 380,
    // and this one is at 210.
    if (keyCount >= 2) {
        if (engine::Sprite* line = WindowFactory::createLine((h - 120) / 2 + 40)) window->addChild(line);
    }
    StrengthenSequence::addName(window, *master, float(h - 40));
    if (DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_enhance_kakeru_tane_caption"), 22.f)) {
        caption->setColor(ColorCode::GRAY_TEXT);
        caption->setPosition(kGroupX, 20.f);
        window->addChild(caption);
    }

    icon = StrengthenSequence::addIcon(this, master->getId(), StrengthenSequence::ICON_Y, 7.f);
    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    if (icon == nullptr || noButton == nullptr || yesButton == nullptr) {
        return false;
    }
    noButton->setPosition(220.f, 130.f);
    yesButton->setPosition(420.f, 130.f);
    addChild(noButton, 1);
    addChild(yesButton, 1);
    buttonsIn();

    // u is the height between the outer lines and t its middle. With h = 460, u is 340 and t is
    // 210, so the groups sit at 295 and 125, the centres of the two halves. With h = 290, u is 170
    // and the single visible group sits at t = 125.
    const float u = float(h - 120);
    const float t = u / 2.f + 40.f;
    if (!buildGroup(0, keyCount >= 2 ? t + u / 4.f : t) || !buildGroup(1, u / 4.f + 40.f)) {
        return false;
    }
    // The second group is built even for a single status and merely hidden, because updateUI goes
    // through both groups and uses their controls without null checks.
    groups[1].node->setVisible(keyCount >= 2);

    // Has to come after the buttons and both groups exist; it fills in the first preview and
    // disables yes, since nothing is chosen yet.
    updateUI();
    setWindow(window);
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    return true;
}

// Creates the controls of one status and places them around the group's own origin, so y moves the
// whole set together. Everything is created and checked first, which lets the layout below use
// each pointer directly; one failure makes init fail too.
bool ItemStrengthenTaneDialog::buildGroup(int index, float y) {
    Group& group = groups[index];
    const std::string seedIcon = MasterItemModel::getTaneIconPathByKey(keys[index]);
    group.node = engine::Node::create();
    group.chosenCounter = MoneyPanel::create(MoneyPanel::CUSTOM, 0, MoneyPanel::CENTER, false, seedIcon);
    group.previewNode = engine::Node::create();
    group.plus = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"),
                                       index == 0 ? EVENT_PLUS_FIRST : EVENT_PLUS_SECOND, 0);
    group.minus = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_minus.png"),
                                        index == 0 ? EVENT_MINUS_FIRST : EVENT_MINUS_SECOND, 0);
    group.ownedCounter = MoneyPanel::create(MoneyPanel::CUSTOM, owned[index], MoneyPanel::CENTER, false, seedIcon);
    engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    group.remaining = Number::create();
    if (group.node == nullptr || group.chosenCounter == nullptr || group.previewNode == nullptr ||
        group.plus == nullptr || group.minus == nullptr || group.ownedCounter == nullptr || arrow == nullptr ||
        group.remaining == nullptr) {
        return false;
    }
    group.node->setPosition(kGroupX, y);
    window->addChild(group.node);
    group.chosenCounter->setScale(1.2f);
    group.chosenCounter->setPosition(0.f, 3.f);
    group.node->addChild(group.chosenCounter);
    group.previewNode->setPosition(0.f, 55.f);
    group.node->addChild(group.previewNode);
    group.plus->setPosition(200.f, 0.f);
    group.node->addChild(group.plus);
    group.minus->setPosition(-200.f, 0.f);
    group.minus->setEnabled(false);
    group.node->addChild(group.minus);
    group.ownedCounter->setScale(0.8f);
    group.ownedCounter->setPosition(-30.f, -50.f);
    group.node->addChild(group.ownedCounter);
    arrow->setScale(0.2f);
    arrow->setRotation(90.f);
    arrow->setColor(ColorCode::GRAY_TEXT);
    arrow->setPosition(0.f, -58.f);
    group.node->addChild(arrow);
    group.remaining->setAlign(Number::LEFT);
    group.remaining->setScale(0.64f);
    group.remaining->setPosition(25.f, -50.f);
    group.node->addChild(group.remaining);
    return true;
}

// Two limits apply at once: the seeds the player owns and the room left on the item. With a cap of
// 100, 5 owned seeds and 98 already in the item, the count can reach 2: at chosen = 2 the sum is
// 100 and another seed is refused, although 3 are left.
bool ItemStrengthenTaneDialog::canAdd(int index) const {
    return chosen[index] < owned[index] && chosen[index] + itemSeeds[index] < Config::MAX_ENHANCE_TANE_COUNT;
}

void ItemStrengthenTaneDialog::updateUI() {
    // The preview is computed from totals, the seeds already in the item plus those chosen now, so
    // an item holding 10 with 3 chosen is previewed at 13.
    const int counts[2] = {itemSeeds[0] + chosen[0], itemSeeds[1] + chosen[1]};
    const auto preview = StrengthenPreviewRows::seededPreview(*item, keys, counts);
    const auto texts = master->getAppealMap();
    const auto values = preview->getAppealVaueMap();
    const std::string arrow = " " + MasterGameTextModel::get("txt_right_arrow") + " ";
    for (int i = 0; i < 2; ++i) {
        Group& group = groups[i];
        // Rows are rebuilt on each call, so the old one must go first or the texts would pile up.
        // This precedes the skip below, which leaves the preview empty for a slot without a
        // status.
        group.previewNode->removeAllChildren();
        const auto text = texts.find(keys[i]);
        if (keys[i].empty() || text == texts.end()) {
            continue;
        }
        LinearLayoutPanel* row = LinearLayoutPanel::create();
        if (row == nullptr) {
            continue;
        }
        row->setCurrentColor(ColorCode::TEXT);
        row->addText(text->second, 24, 0.f);
        row->addText(arrow, 24, 0.f);
        row->setCurrentColor(ColorCode::STATUS_PLUS);
        const auto value = values.find(keys[i]);
        // A status missing from the preview's values gets an empty text, so the rest of the row
        // still appears.
        row->addText((value != values.end() ? value->second : std::string()) + "  ", 24, 0.f);
        row->setCurrentColor(ColorCode::TEXT);
        engine::Sprite* seed = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_seed_monochrome.png"));
        seed->setScale(0.5f);
        seed->setPositionY(2.f);
        row->addImage(seed);
        // The seed total takes the highlight colour as soon as this status has a chosen seed, and
        // goes back to the normal one at 0.
        row->setCurrentColor(chosen[i] > 0 ? ColorCode::STATUS_PLUS : ColorCode::TEXT);
        row->addText(Converter::fastIntegerToString(itemSeeds[i] + chosen[i]), 24, 0.f);
        // Centres the row, which runs to the right from its origin: a current x of 200 after the
        // last text puts the row at -105, that is half its width and 5 more to the left.
        row->setPositionX(-5.f - float(row->getCurrentX()) / 2.f);
        group.previewNode->addChild(row);
    }

    // One seed in either status is enough, which matches confirm, where a status with a count of 0
    // is left out.
    yesButton->setEnabled(chosen[0] >= 1 || chosen[1] >= 1);
    for (int i = 0; i < 2; ++i) {
        Group& group = groups[i];
        // Only a change reaches the buttons: setting a held button enabled again would end its repeat.
        if (group.plus->getEnabled() != canAdd(i)) group.plus->setEnabled(canAdd(i));
        if (group.minus->getEnabled() != (chosen[i] >= 1)) group.minus->setEnabled(chosen[i] >= 1);
        group.chosenCounter->setMoney(chosen[i]);
        group.ownedCounter->setMoney(owned[i]);
        group.remaining->setMoney(owned[i] - chosen[i]);
    }
}

// Checks the limit again for plus, so an event that arrives once the limit is reached changes
// nothing. Minus is held at 0 by the max, which keeps chosen from going negative whatever state
// the button is in.
void ItemStrengthenTaneDialog::change(int index, int delta) {
    if (delta > 0 && !canAdd(index)) {
        return;
    }
    chosen[index] = std::max(0, chosen[index] + delta);
    updateUI();
}

void ItemStrengthenTaneDialog::update(float dt) {
    (void)dt;
    // The event is taken before busy is tested, so taps made during a request or the closing
    // animation are discarded and do not act later.
    const StateEvent pending = popEvent();
    if (busy) {
        return;
    }
    switch (pending.event) {
    case EVENT_PLUS_FIRST: change(0, 1); break;
    case EVENT_MINUS_FIRST: change(0, -1); break;
    case EVENT_PLUS_SECOND: change(1, 1); break;
    case EVENT_MINUS_SECOND: change(1, -1); break;
    case EVENT_YES: confirm(); break;
    case EVENT_NO:
        // Not cleared again on this path: the dialog is on its way out and must not accept a yes
        // any more.
        busy = true;
        StrengthenSequence::close(this, icon, [this] { buttonsOut(); });
        break;
    default: break;
    }
}

void ItemStrengthenTaneDialog::buttonsIn() {
    noButton->animIn();
    yesButton->animIn();
}

void ItemStrengthenTaneDialog::buttonsOut() {
    noButton->animOut();
    yesButton->animOut();
}

// ids and counts are parallel: the entry at one position in counts belongs to the id at the same
// position. Chosen counts of 0 and 4 send one id, that of the second key, with the count 4.
void ItemStrengthenTaneDialog::confirm() {
    std::vector<int> ids;
    std::vector<int> counts;
    for (int i = 0; i < 2; ++i) {
        if (chosen[i] >= 1) {
            ids.push_back(MasterItemModel::getTaneMasterIdByKey(keys[i]));
            counts.push_back(chosen[i]);
        }
    }
    int itemId = 0;
    if (ids.empty() || !idAsInt(item->getUserItemId(), itemId)) {
        return;  // nothing chosen, or an id the action cannot carry: nothing is sent
    }
    // Set before the request goes out, so a second yes cannot spend the seeds twice. It also has
    // to precede the call because onAnswer clears it on failure; setting it afterwards would lock
    // the dialog if the answer came at once.
    busy = true;
    buttonsOut();
    // Limits the effect, not the request: 12 and 15 chosen seeds are sent as they are but played
    // as 20.
    const int played = std::min(MAX_SEEDS_PLAYED, chosen[0] + chosen[1]);
    // The reply may come after the dialog is gone. The weak reference then yields null and the
    // answer is dropped, where a captured this would dangle.
    engine::Weak<ItemStrengthenTaneDialog> self(this);
    auto answer = [self, played](int status) {
        if (ItemStrengthenTaneDialog* dialog = self.get()) dialog->onAnswer(status, played);
    };
    UserDataManager* user = UserDataManager::getInstance();
    if (isGuardianItem) {
        user->enhanceGuardianItemsWithTaneAsync(guardianId, itemId, ids, counts, answer);
    } else {
        user->enhanceItemsWithTaneAsync(itemId, ids, counts, answer);
    }
}

// A status other than 0 is a failure: input opens again and the counts in chosen are still there
// for another try. On success busy stays true, so no event is acted on while the effect plays and
// the dialog closes.
void ItemStrengthenTaneDialog::onAnswer(int status, int seedsPlayed) {
    if (status != 0) {
        busy = false;
        buttonsIn();
        return;
    }
    // One closing callback is shared: it is given to the effect when that is created and to
    // playEffect along with it.
    auto done = StrengthenSequence::finish(this, icon, [this] { buttonsOut(); });
    StrengthenSequence::playEffect(this, StrengthTaneEffect::create(seedsPlayed, true, true, done), done);
}

}  // namespace tovra
