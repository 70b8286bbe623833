/*
 * Shows one item in a window with a large picture over it and, when made flickable, pages to its
 * neighbours in a list. The create functions share one path that rejects items without a master
 * row and then runs init. createWindow builds a complete window and refills skillEntries; init
 * calls it once and swipe calls it again for each page. Skill rows post an event, which update
 * looks up in skillEntries to open the skill's own dialog. Lock buttons appear only after
 * addLockView, and until then sendLock and reloadLockView return at once.
 */
#include "screen/items/ItemDetailDialog.h"

#include <algorithm>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "Classes/Util/TypeTextUtil.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterBloodModel.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterConditionDefenseSkillModel.h"
#include "master/MasterDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterSkillModel.h"
#include "master/MasterType.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {

namespace act = engine::act;

constexpr engine::Rgb STATUS_GREY{187, 187, 187};
constexpr engine::Rgb LOCK_OFF_GREY{166, 166, 166};
constexpr float W = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);

std::string text(const char* key) { return MasterGameTextModel::get(key); }

// A 24-pt label in the window's text colour.
DefaultLabel* addLabel(Window* window, const std::string& value, const engine::Vec2& anchor, const engine::Vec2& at,
                       const engine::Rgb& colour = ColorCode::TEXT, int tag = -1) {
    DefaultLabel* label = DefaultLabel::create(value, 24);
    if (label == nullptr) {
        return nullptr;
    }
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    window->addChild(label);
    // The default of -1 leaves the label untagged.
    if (tag >= 0) {
        label->setTag(tag);
    }
    return label;
}

const engine::Vec2 CENTRE(0.5f, 0.5f);
const engine::Vec2 MIDDLE_LEFT(0.f, 0.5f);
const engine::Vec2 MIDDLE_RIGHT(1.f, 0.5f);
const engine::Vec2 TOP_LEFT(0.f, 1.f);
const engine::Vec2 BOTTOM_LEFT(0.f, 0.f);

// Element texts of a mask, or the text of "u_type_string_1" when the mask names none.
std::string elementTypeText(int mask) {
    // Only the low eight bits of the mask name elements here: 0x103 is looked up as 3.
    std::string value = TypeTextUtil::getTypeString(0, mask & 0xff, 0);
    return value.empty() ? text("u_type_string_1") : value;
}

}  // namespace

// Opens the dialog for an item the player owns. The owned item is passed along as well, because
// addStatusRows reads the seed counts from it.
ItemDetailDialog* ItemDetailDialog::create(std::shared_ptr<UserItemModel> userItem) {
    if (!userItem) {
        return nullptr;
    }
    // Has to be made first, since the next line moves userItem away.
    auto master = MasterItemModel::create(userItem);
    return create(std::move(master), false, false, std::move(userItem), {});
}

ItemDetailDialog* ItemDetailDialog::create(std::shared_ptr<MasterItemModel> item, bool gray) {
    return create(std::move(item), gray, false, nullptr, {});
}

// The list gives the pages and should contain the item itself, because init looks up the starting
// page by id.
ItemDetailDialog* ItemDetailDialog::createFlickable(std::shared_ptr<MasterItemModel> item,
                                                    std::vector<std::shared_ptr<MasterItemModel>> list) {
    return create(std::move(item), false, true, nullptr, std::move(list));
}

ItemDetailDialog* ItemDetailDialog::create(std::shared_ptr<MasterItemModel> item, bool gray, bool flickable,
                                           std::shared_ptr<UserItemModel> userItem,
                                           std::vector<std::shared_ptr<MasterItemModel>> list) {
    // An item without a master row has nothing to inspect.
    if (!item || item->getId() <= 0 || MasterDataManager::getInstance()->load(MASTER_ITEM, item->getId()).empty()) {
        return nullptr;
    }
    // The lambda moves its arguments into init, so it can do its work only once.
    return engine::twoPhaseCreate(new ItemDetailDialog(), [&](ItemDetailDialog* d) {
        return d->init(std::move(item), gray, flickable, std::move(userItem), std::move(list));
    });
}

bool ItemDetailDialog::init(std::shared_ptr<MasterItemModel> item, bool gray, bool flickable,
                            std::shared_ptr<UserItemModel> owned, std::vector<std::shared_ptr<MasterItemModel>> list) {
    if (!item || !initView(true)) {
        return false;
    }
    // Stored before createWindow runs, because addStatusRows asks userItem for the seed counts.
    userItem = std::move(owned);
    SE::play("se_open", 0.2f);
    if (flickable) {
        setFlick(true);
        // Null entries go first, because the search below and swipe dereference every entry they
        // reach. The index counts the list after this step: in {A, null, B} item B is page 1.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        items = std::move(list);
        // Stays 0 when the item is not in the list, so paging then counts from the first entry.
        currentIndex = 0;
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const auto& entry) { return entry->getId() == item->getId(); });
        if (found != items.end()) {
            currentIndex = static_cast<int>(found - items.begin());
        }
    }
    createWindow(item, item->getName());
    // The window is required, while a missing picture is tolerated here and wherever itemImage is
    // used.
    if (detailWindow == nullptr) {
        return false;
    }
    createItemImage(item->getId(), gray);
    if (itemImage != nullptr) {
        itemImage->runAction(Between::tween(itemImage, "scale:8", "scale:0", 0.3f, 42));
    }
    AnimIn(nullptr);
    return true;
}

// Replaces the itemImage pointer without removing the picture it held, so swipe saves the old one
// first. If the new picture can't be created, itemImage is left null.
void ItemDetailDialog::createItemImage(int itemId, bool gray) {
    itemImage = ItemImage::create(itemId);
    if (itemImage == nullptr) {
        return;
    }
    itemImage->setPosition(engine::Vec2(320, 800));
    itemImage->setScale(8.f);
    // The grey picture is for the item the dialog opens with; swipe passes false for the pages
    // that follow.
    if (gray) {
        itemImage->createGray(itemId);
    }
    // Order 1 puts the picture over the window, which is added with the default order. The tag
    // lets eventClose find it.
    addChild(itemImage, 1, TAG_ITEM_IMAGE);
}

// Handles one pending event per call. Skill rows, lock buttons and flicks all arrive here as
// events, so none of them acts on the dialog directly.
void ItemDetailDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
        case EVENT_CLOSE:
            eventClose();
            break;
        case EVENT_UNLOCK:
            sendLock(false);
            break;
        case EVENT_LOCK:
            sendLock(true);
            break;
        case EVENT_BLOOD_ATTACK:
        case EVENT_BLOOD_DEFENSE:
        case EVENT_SKILL:
        case EVENT_POISON_DEFENSE:
        case EVENT_SLEEP_DEFENSE:
        case EVENT_SILENCE_DEFENSE: {
            const auto entry = std::find_if(skillEntries.begin(), skillEntries.end(),
                                            [&](const SkillEntry& e) { return e.event == pending.event; });
            // createWindow clears skillEntries for each page, so an event may find no entry; it is
            // then dropped.
            if (entry == skillEntries.end()) {
                break;
            }
            if (SkillDetailDialog* detail =
                    SkillDetailDialog::create(entry->iconType, entry->name, entry->description, entry->conditionSkill)) {
                StateManager::getInstance()->pushState(detail, nullptr);
            }
            break;
        }
        case State::FLICK_LEFT:
            // The size is cast to int before 1 is taken off: an empty list gives -1 and the test
            // fails, where an unsigned size would wrap to a huge number. Dialogs that can't page
            // have an empty list.
            if (currentIndex < static_cast<int>(items.size()) - 1) {
                swipe(SWIPE_NEXT);
            }
            break;
        case State::FLICK_RIGHT:
            // On the first page there is nothing before it, so the flick has no effect.
            if (currentIndex >= 1) {
                swipe(SWIPE_PREVIOUS);
            }
            break;
        default:
            break;
    }
}

// Asks for the lock state to be changed; the buttons follow only when the answer reports status 0,
// so a failed request leaves them showing the old state.
void ItemDetailDialog::sendLock(bool lock) {
    if (userItemId.empty()) {
        return;  // no lock buttons on this dialog
    }
    // The callback holds a counted reference, so the dialog still exists when the answer comes,
    // even if it has been closed meanwhile.
    engine::RefPtr<ItemDetailDialog> self(this);
    UserDataManager::getInstance()->updateItemLockAsync(userItemId, lock, [self](int status) {
        if (status == 0) {
            self->reloadLockView();
        }
    });
}

void ItemDetailDialog::eventClose() {
    // The picture is a child of the dialog and not of the window, so it gets its own shrinking
    // action. The tag finds the current picture, as swipe takes the tag off the one that leaves.
    if (engine::Node* picture = getChildByTag(TAG_ITEM_IMAGE)) {
        picture->runAction(Between::to(picture, "scale:0", 0.2f, 12));
    }
    // popState is handed over as the callback of the closing animation instead of being called
    // straight away.
    AnimOut([] { StateManager::getInstance()->popState(); });
}

// Moves to the neighbouring page. The old picture slides out while the new one slides in from the
// other side, and the window is taken down and rebuilt separately. The screen is locked meanwhile,
// so that a second flick can't start on a half-built page.
void ItemDetailDialog::swipe(SwipeDirection direction) {
    currentIndex += direction == SWIPE_PREVIOUS ? -1 : 1;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) {
        // Puts an index that ran out of range back on the nearest page. For an empty list the
        // upper bound is max(0, -1) = 0, which keeps the range valid for clamp.
        currentIndex = std::clamp(currentIndex, 0, std::max(0, static_cast<int>(items.size()) - 1));
        return;
    }
    const bool previous = direction == SWIPE_PREVIOUS;
    SE::play("se_open", 0.2f);
    lockScreen(true);

    // Taken before createItemImage below overwrites itemImage.
    leavingImage = itemImage;
    if (leavingImage != nullptr) {
        // Without its tag the leaving picture can't be mistaken for the new one by a lookup of
        // TAG_ITEM_IMAGE.
        leavingImage->setTag(-1);
        leavingImage->runAction(act::sequence({
            act::ease(engine::EaseKind::QuadInOut, act::moveTo(0.3f, engine::Vec2(previous ? 768.f : -768.f, 800.f))),
            act::removeNode(),
        }));
    }

    const std::shared_ptr<MasterItemModel> next = items[static_cast<size_t>(currentIndex)];
    // Kept in a local because createWindow resets detailWindow before it makes the new window.
    Window* leavingWindow = detailWindow;
    // The animations finish after this method has returned, so the lambdas keep the dialog alive
    // through this reference.
    engine::RefPtr<ItemDetailDialog> self(this);
    // Runs once the old window has gone: it removes that window, builds the next one and unlocks
    // the screen after the new window's entry. next is captured by value, so the item stays valid
    // until then.
    auto rebuild = [self, leavingWindow, next] {
        if (leavingWindow != nullptr) {
            leavingWindow->removeFromParent();
        }
        self->createWindow(next, next->getName());
        Window* entering = self->detailWindow;
        if (entering == nullptr) {
            // With no window there is no entry animation to release the lock, so it is released
            // here; otherwise the dialog would stay locked.
            self->lockScreen(false);
            return;
        }
        entering->runAction(act::sequence({
            AnimationFactory::windowIn(entering),
            act::call([self] { self->lockScreen(false); }),
        }));
    };
    // The rebuild waits for the old window's exit animation, or runs at once when there is no
    // window to animate.
    if (leavingWindow != nullptr) {
        leavingWindow->runAction(act::sequence({AnimationFactory::windowOut(leavingWindow), act::call(rebuild)}));
    } else {
        rebuild();
    }

    // The picture is made right away and not inside rebuild, so that both pictures move at the
    // same time.
    createItemImage(next->getId(), false);
    if (itemImage != nullptr) {
        itemImage->setPosition(engine::Vec2(previous ? -832.f : 832.f, 800.f));
        itemImage->runAction(act::ease(engine::EaseKind::QuadInOut, act::moveTo(0.3f, engine::Vec2(320, 800))));
    }
    // Told as soon as the move starts, before the new window exists; the callback gets the master
    // item id of the new page.
    if (onFlickedCallback) {
        onFlickedCallback(next->getId());
    }
}

// Adds the two lock buttons to the current window and remembers whose lock they control. It needs
// a window from createWindow and a non-empty id, because sendLock and reloadLockView both return
// on an empty one.
void ItemDetailDialog::addLockView(const std::string& id) {
    if (detailWindow == nullptr) {
        return;
    }
    userItemId = id;
    // Each button shows the present state and posts the opposite request: the closed lock asks to
    // unlock, the open one to lock. They share one position, and reloadLockView decides which is
    // visible.
    lockOnButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_lock_on.png"), EVENT_UNLOCK);
    lockOffButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_lock_off.png"), EVENT_LOCK);
    if (lockOnButton != nullptr) {
        lockOnButton->setPosition(engine::Vec2(580, 650));
        lockOnButton->setColor(ColorCode::YELLOW);
        detailWindow->addChild(lockOnButton);
        lockOnButton->setTag(TAG_LOCK_ON);
    }
    if (lockOffButton != nullptr) {
        lockOffButton->setPosition(engine::Vec2(580, 650));
        lockOffButton->setColor(LOCK_OFF_GREY);
        detailWindow->addChild(lockOffButton);
        lockOffButton->setTag(TAG_LOCK_OFF);
    }
    reloadLockView();
}

void ItemDetailDialog::reloadLockView() {
    if (userItemId.empty()) {
        return;
    }
    // Asks the player data each time instead of keeping a copy, so the buttons show what is stored
    // there.
    const bool locked = UserDataManager::getInstance()->isItemLocked(userItemId);
    if (lockOffButton != nullptr) {
        lockOffButton->setVisible(!locked);
    }
    if (lockOnButton != nullptr) {
        lockOnButton->setVisible(locked);
    }
}

// --- the window body ---

void ItemDetailDialog::createWindow(const std::shared_ptr<MasterItemModel>& item, const std::string& name) {
    // Cleared first, so that an early return leaves null, which init and swipe take as failure.
    // The skill entries belong to the window being replaced, and their count numbers the new rows.
    detailWindow = nullptr;
    skillEntries.clear();
    if (!item) {
        return;
    }
    const int type = item->getType();
    compactLayout = type == 5 || type == 7;
    // The base height from which the middle rows are placed: 152 for the compact types, 200 for
    // the others. Rows below 180 have fixed heights and do not depend on it.
    rowBase = compactLayout ? 152 : 200;
    const float B = static_cast<float>(rowBase);

    Window* window = Window::create(engine::Size(W, static_cast<float>(WINDOW_HEIGHT)));
    if (window == nullptr) {
        return;
    }
    window->setPosition(engine::Vec2(320, 344));
    window->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window);
    // Set before the rows are added, because addStatusRows and addSkillRows put their nodes into
    // detailWindow.
    detailWindow = window;

    if (RarityPanel* rarity = RarityPanel::create(item->getRarity(), RarityPanel::CENTER)) {
        rarity->setPosition(engine::Vec2(305, 625));
        rarity->setScale(1.2f);
        window->addChild(rarity, 100);
        rarity->setTag(TAG_RARITY);
    }
    window->setAlbumHeader(item->getAlbumId(), name, item->getId(), item->getEquipType(), item->getType(), false);

    // An item with a description shows that text in place of the status rows and the maximum
    // level, so the two branches share one area of the window.
    const std::string description = item->getDescription();
    if (!description.empty()) {
        // 96 + 326 is 422, the height of the line that both layouts draw above the element row.
        // The taller divider of the other branch comes to 96 + 452 = 548, matching 464 + 84.
        window->addVerticalLine(engine::Vec2(148, 96), 326);
        addLabel(window, description, TOP_LEFT, engine::Vec2(15, 538), ColorCode::TEXT, TAG_DESCRIPTION);
    } else {
        window->addVerticalLine(engine::Vec2(148, 96), 452);
        window->addVerticalLine(engine::Vec2(520, 464), 84);
        window->addLine(464);
        window->addLine(506);
        addStatusRows(*item);
        addLabel(window, text("txt_max_level_label"), CENTRE, engine::Vec2(74, 443));
        addLabel(window, std::to_string(item->getMaxLevel()), MIDDLE_LEFT, engine::Vec2(156, 443), ColorCode::TEXT,
                 TAG_MAX_LEVEL);
    }

    if (compactLayout) {
        addLabel(window, text("txt_type"), CENTRE, engine::Vec2(74, B + 225));
        // Works out to 152 + 270 = 422, the same height as 200 + 222 in the normal layout. The
        // element text matches too: 152 + 249 and 200 + 201 are both 401.
        window->addLine(static_cast<int>(B + 270));
    }
    const std::string equipType = TypeTextUtil::getEquipTypeString(item->getEquipType());
    if (!equipType.empty()) {
        addLabel(window, text("txt_type") + "\xef\xbc\x9a" + equipType, BOTTOM_LEFT, engine::Vec2(16, 601),
                 ColorCode::TEXT, TAG_ATTACK_TYPE);
    }
    if (compactLayout) {
        addLabel(window, text("u_type_string_1"), MIDDLE_LEFT, engine::Vec2(156, B + 249), ColorCode::TEXT, TAG_ELEMENT);
    } else {
        window->addLine(static_cast<int>(B + 222));
        addLabel(window, text("txt_attribute"), CENTRE, engine::Vec2(74, B + 201));
        std::string element = TypeTextUtil::getElementTypeString(item->getElementType() & 0xff);
        // A mask that names no element shows the text for none, so the row is never left blank by
        // an empty string.
        if (element.empty()) {
            element = text("txt_none");
        }
        addLabel(window, element, MIDDLE_LEFT, engine::Vec2(156, B + 201), ColorCode::TEXT, TAG_ELEMENT);
    }

    window->addLine(static_cast<int>(B + 180));
    if (compactLayout) {
        // Half the base puts the caption midway between the lines at 180 and 332: 152 / 2 + 180 is
        // 256.
        addLabel(window, text("txt_skill"), CENTRE, engine::Vec2(74, B / 2 + 180));
        window->addLine(static_cast<int>(B + 180));
        if (DefaultLabel* none = addLabel(window, text("u_type_string_1"), TOP_LEFT, engine::Vec2(156, B + 180))) {
            none->setDimensions(450, 0);
        }
    } else {
        addLabel(window, text("txt_skill"), CENTRE, engine::Vec2(74, B + 80));
        // With a base of 200 the skill area runs from 380 down to 180, and lines at 330, 280 and
        // 230 cut it into four rows of 50. addSkillRow moves down by the same 50, so the two must
        // change together.
        for (float y : {B + 130, B + 80, B + 30}) {
            window->addHorizontalLine(engine::Vec2(148, y), static_cast<int>(W - 148));
        }
    }

    addLabel(window, text("txt_power_up"), CENTRE, engine::Vec2(74, 159));
    window->addLine(180);
    addLabel(window, text("txt_price"), CENTRE, engine::Vec2(74, 117));
    window->addLine(138);

    // Called in both layouts, after createWindow has set rowBase and detailWindow, which the rows
    // depend on.
    addSkillRows(*item);

    // The coins of an enhancement and of a sale, or "---" where the item has none.
    auto addCoins = [window](bool applies, int coins, const engine::Vec2& panelAt, const engine::Vec2& dashAt, int tag) {
        // The flag decides and not the amount, so an item that can be sold for 0 coins still goes
        // to the money panel. Panel and dashes carry the same tag, so a lookup by tag finds
        // whichever was added.
        if (!applies) {
            addLabel(window, Config::DISABLE_TEXT, CENTRE, dashAt, ColorCode::TEXT, tag);
            return;
        }
        if (MoneyPanel* panel = MoneyPanel::create(0, coins, 0, false, "")) {
            panel->setPosition(panelAt);
            panel->setIconSize(0.5f, 14, -3);
            window->addChild(panel);
            panel->setTag(tag);
        }
    };
    addCoins(item->canEnhance(), item->getEnhancingCoins(), engine::Vec2(138, 169), engine::Vec2(178, 162), TAG_POWER_UP_COST);
    addCoins(item->canSell(), item->getSellingCoins(), engine::Vec2(138, 125), engine::Vec2(178, 118), TAG_PRICE);

    setWindow(window);
}

// Adds up to two status rows, each with an icon, a name and a value, plus the seeds used when the
// player owns the item. createWindow calls it only for items without a description.
void ItemDetailDialog::addStatusRows(const MasterItemModel& item) {
    const auto values = item.getAppealVaueMap();
    std::map<std::string, std::string> atMax;
    if (item.canEnhance()) {
        // Uses a separate model raised to its maximum level, so the item on display keeps its own
        // level.
        auto fresh = MasterItemModel::create(item.getId());
        fresh->setLevel(fresh->getMaxLevel());
        atMax = fresh->getAppealVaueMap();
    }
    int row = 0;
    for (const auto& [key, value] : values) {
        // The window has room for two rows, so further statuses are not shown.
        if (row >= 2) {
            break;
        }
        // Gives 527 for the first row and 485 for the second; the latter lies midway between the
        // lines at 464 and 506.
        const float y = 527.f - 42.f * static_cast<float>(row);
        engine::Sprite* icon =
            engine::Sprite::create(AssetPathLookup::getAssetPath(MasterItemModel::getStatusIconPath(key)));
        icon->setColor(STATUS_GREY);
        icon->setScale(0.4f);
        icon->setAnchorPoint(MIDDLE_LEFT);
        icon->setPosition(engine::Vec2(30, y));
        detailWindow->addChild(icon);
        icon->setTag(TAG_STATUS_ICON + row);
        addLabel(detailWindow, item.getStatusText(key), MIDDLE_LEFT, engine::Vec2(65, y), STATUS_GREY, TAG_STATUS_NAME + row);
        std::string shown = value;
        // A key the maximum level does not carry shows its plain value.
        if (const auto max = atMax.find(key); item.canEnhance() && max != atMax.end()) {
            // The template takes both numbers: a value of 12 that reaches 40 at the maximum level
            // puts 12 in #appeal# and 40 in #1#.
            auto caption = TemplateModel::create(text("txt_appeal_max_level_caption"));
            caption->assign("#appeal#", value);
            caption->assign("#1#", max->second);
            shown = caption->toString();
        }
        addLabel(detailWindow, shown, MIDDLE_LEFT, engine::Vec2(160, y), STATUS_GREY, TAG_STATUS_VALUE + row);
        if (userItem) {
            // Seeds are counted per status key, and a count of 0 adds neither icon nor number.
            if (const int seeds = userItem->getTaneCount(key); seeds >= 1) {
                engine::Sprite* seed =
                    engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_seed_monochrome.png"));
                seed->setColor(STATUS_GREY);
                seed->setScale(0.5f);
                seed->setAnchorPoint(MIDDLE_LEFT);
                seed->setPosition(engine::Vec2(523, y + 2));
                detailWindow->addChild(seed);
                seed->setTag(TAG_SEED_ICON + row);
                addLabel(detailWindow, std::to_string(seeds), MIDDLE_RIGHT, engine::Vec2(598, y), STATUS_GREY,
                         TAG_SEED_COUNT + row);
            }
        }
        ++row;
    }
}

// Adds one skill row, with icon, name, detail mark and tap area, and records its entry for update.
// cursor is the top edge of the row. With lowersCursor false it stays put, which suits a row that
// nothing follows.
void ItemDetailDialog::addSkillRow(float& cursor, bool lowersCursor, SkillEntry entry) {
    // The middle of a row of 50: a top of 380 gives 355.
    const float y = cursor - 25.f;
    // Taken before the entry is added, so the first row gets index 0; the label and button tags
    // are offset by it.
    const int index = static_cast<int>(skillEntries.size());
    const bool unskilled = entry.iconType == SkillDetailDialog::ICON_UNSKILLED;
    engine::Sprite* icon = engine::Sprite::create(
        AssetPathLookup::getAssetPath(unskilled ? "image/ui/icon_unskilled.png" : "image/ui/icon_skill.png"));
    icon->setScale(0.5f);
    icon->setPosition(engine::Vec2(168, y));
    detailWindow->addChild(icon);
    // The leading spaces keep the name clear of the icon, which is centred at 168 while the label
    // starts at 156.
    addLabel(detailWindow, "      " + entry.name, MIDDLE_LEFT, engine::Vec2(156, y), ColorCode::TEXT,
             TAG_SKILL_LABEL + index);
    engine::Sprite* detail = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_detail.png"));
    detail->setColor(ColorCode::TEXT);
    detail->setScale(0.4f);
    detail->setPosition(engine::Vec2(W - 25.6f, y));
    detailWindow->addChild(detail);
    const engine::Size area(W - 152.f, 46.f);
    // The button posts the entry's event with value 0; the event alone tells update which skill
    // was tapped.
    if (ScreenButton* button = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0, 0, area.width, area.height),
                                                    entry.event, 0)) {
        button->setIsColliderFromParentPos(true);
        button->setColliderSize(area);
        // Centres the area so that it spans x from 150 to W - 2, just right of the divider at 148.
        // It is 46 high, a little less than the row.
        button->setPosition(engine::Vec2(area.width / 2.f + 150.f, y - 2.f));
        detailWindow->addChild(button);
        button->setTag(TAG_SKILL_BUTTON + index);
        button->setName("item.skill");
    }
    // Moved last, since the icon, the label and the button above all read from entry.
    skillEntries.push_back(std::move(entry));
    if (lowersCursor) {
        cursor -= 50.f;
    }
}

// Chooses the skill rows from top to bottom: a weapon's blood attack, a shield's or armour's blood
// defense, then either the item's skill or its condition defenses. Ids below 1 mean that the item
// has none.
void ItemDetailDialog::addSkillRows(const MasterItemModel& item) {
    // Starts at the line above the skill area, 200 + 180 = 380 in the normal layout, where four
    // rows fit before the line at 180.
    float cursor = static_cast<float>(rowBase) + 180.f;
    const int id = item.getId();
    if (MasterItemModel::isWeapon(id) && item.getBloodAttackSkillId() >= 1) {
        if (const auto blood = MasterBloodAttackSkillModel::get(item.getBloodAttackSkillId())) {
            addSkillRow(cursor, true,
                        {EVENT_BLOOD_ATTACK, SkillDetailDialog::ICON_UNSKILLED, blood->getName(), blood->getDescription(), nullptr});
        }
    }
    if ((MasterItemModel::isSheild(id) || MasterItemModel::isArmor(id)) && item.getBloodDefenseSkillId() >= 1) {
        if (const auto blood = MasterBloodDefenseSkillModel::get(item.getBloodDefenseSkillId())) {
            addSkillRow(cursor, true,
                        {EVENT_BLOOD_DEFENSE, SkillDetailDialog::ICON_UNSKILLED, blood->getName(), blood->getDescription(), nullptr});
        }
    }
    if (item.getSkill() >= 1) {
        const auto skill = MasterSkillModel::create(item.getSkill());
        // A skill id without a master row gives no row.
        if (skill && skill->getId() == item.getSkill()) {
            // Stays null when the skill has no condition attack; the entry then carries a null
            // condition to SkillDetailDialog.
            std::shared_ptr<MasterConditionAttackSkillModel> condition;
            if (skill->getConditionAttackSkill() >= 1) {
                condition = MasterConditionAttackSkillModel::get(skill->getConditionAttackSkill());
            }
            addSkillRow(cursor, false,
                        {EVENT_SKILL, SkillDetailDialog::ICON_SKILL, skill->getName(), skillSummary(item, *skill), condition});
        }
        // An item with a skill id gets no condition defense rows, even when the skill itself had
        // no master row.
        return;
    }
    // Kinds 2 and 3 are those the item book filters under its shield and armour toggles.
    if (item.getType() != 2 && item.getType() != 3) {
        return;
    }
    for (int defenseId : MasterConditionDefenseSkillModel::getGroupModelIds(item.getConditionDefenseGroupId())) {
        const auto defense = MasterConditionDefenseSkillModel::get(defenseId);
        if (!defense) {
            continue;
        }
        // 0 marks a skill type without an event of its own; such a defense gets no row and takes
        // up no height.
        int event = 0;
        switch (static_cast<int>(defense->getSkillType())) {
            case 1: event = EVENT_POISON_DEFENSE; break;
            case 2: event = EVENT_SLEEP_DEFENSE; break;
            case 3: event = EVENT_SILENCE_DEFENSE; break;
            default: break;
        }
        if (event != 0) {
            addSkillRow(cursor, true,
                        {event, SkillDetailDialog::ICON_UNSKILLED, defense->getName(), defense->getDescription(), nullptr});
        }
    }
}

// Writes the skill's text in lines: elements and target, then the damage effect, then element and
// blood bonuses if there are any, and last the trigger rate with the combo range.
std::string ItemDetailDialog::skillSummary(const MasterItemModel& item, const MasterSkillModel& skill) {
    std::string out;
    // The skill's own description comes first; without one the item's element is used, and with
    // neither the line begins at the target.
    if (const std::string elements = skill.getSkillDescription(); !elements.empty()) {
        out += elements + ",";
    } else if (item.getElementType() >= 1) {
        out += elementTypeText(item.getElementType()) + ",";
    }

    out += text("txt_target") + " : " + (skill.getTarget() == 1 ? text("txt_target_single") : text("txt_target_all"));
    out += '\n';

    out += text("txt_effect") + " : ";
    const int mul = skill.getDamageMul();
    const int inc = skill.getDamageInc();
    // Multipliers of 0 and 100 both count as no scaling, so they print no multiplier text.
    const bool scaled = mul != 0 && mul != 100;
    if (scaled) {
        auto part = TemplateModel::create(text("txt_damage_mul"));
        part->assign("#1#", skill.getDamageMulStr());
        out += part->toString();
        if (inc >= 1) {
            out += " ";
        }
    }
    if (inc >= 1) {
        // Traced cases: a multiplier of 150 with an increase of 20 prints both templates with a
        // space between; 100 with 20 prints the increase template alone; 0 with 20 prints just 20.
        if (mul != 0) {
            auto part = TemplateModel::create(text("txt_damage_inc"));
            part->assign("#1#", inc);
            out += part->toString();
        } else {
            out += std::to_string(inc);
        }
    }
    // The word for damage follows only if a number was printed, so a skill that does neither
    // leaves the effect empty.
    if (inc >= 1 || scaled) {
        out += text("txt_damage");
    }
    out += '\n';

    const bool element = skill.getElementType() >= 1;
    if (element) {
        auto part = TemplateModel::create(text("txt_skill_detail_element"));
        part->assign("#element#", elementTypeText(skill.getElementType()));
        part->assign("#mul#", skill.getElementTypeMulStr());
        out += text("txt_skill_detail_title") + " : " + part->toString();
    }
    // A blood id without a master row adds no blood bonus.
    const auto blood = skill.getBlood() >= 1 && skill.getBlood() != 10 ? MasterBloodModel::get(skill.getBlood()) : nullptr;
    if (blood) {
        // The comma separates the two bonuses, so it is needed only when the element part was
        // written before.
        if (element) {
            out += ",";
        }
        auto part = TemplateModel::create(text("txt_skill_detail_blood"));
        part->assign("#blood#", blood->getName());
        part->assign("#mul#", skill.getBloodMulStr());
        out += part->toString();
        out += '\n';
    } else if (element) {
        // The line break is added only after a bonus; a skill with neither goes straight on to the
        // trigger rate without a blank line.
        out += '\n';
    }

    out += text("txt_trriger_rate") + " : " + std::to_string(skill.getSkillRate()) + "%";
    // Equal rates print once; a rate of 20 with a maximum of 35 prints 20%~35%.
    if (skill.getSkillRateMax() != skill.getSkillRate()) {
        out += "~" + std::to_string(skill.getSkillRateMax()) + "%";
    }
    // A limit below 2 allows no range to show; a limit of 3 prints 1 ~ 3.
    if (skill.getComboLimit() >= 2) {
        out += " ," + text("txt_combo") + "1 ~ " + std::to_string(skill.getComboLimit());
    }
    return out;
}

}  // namespace tovra
