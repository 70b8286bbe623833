/*
 * Builds and runs the menu overlay of the home screen. init lays out the nodes once and then calls
 * onResume, which fills in the counts and marks that can change while other screens are on top.
 * Taps arrive as queued events; update takes one per call and pushes another state, starts an
 * asynchronous request or closes the window. UserDataManager supplies the numbers, and the story
 * progress behind ScenarioManager decides which parts are visible. Request and animation callbacks
 * hold the window only weakly, since it may be gone when they run, and once close has set
 * leaving_, update handles no further events.
 */
#include "screen/home/HomeMenuWindow.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "manager/UserMailManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterSharedSettingModel.h"
#include "model/HomeMenuItemModel.h"
#include "model/MailCategoryStateModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/HomeGuardianDialog.h"
#include "screen/home/AchievementListState.h"
#include "screen/home/HomeOtherState.h"
#include "screen/home/MailListState.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "screen/items/MaterialListState.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/SelectBookDialog.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/ShareState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameBox.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
constexpr float kWidth = static_cast<float>(HomeMenuWindow::WIDTH);
// Key under which openMail files the locally kept mails in the map it hands to the mail screen.
constexpr int kMailCategoryLocal = 3;
// The tower types are the lookup keys for getUserTowerVisitsModel. The duel type is used only for
// the share text; the record box has no row for it.
constexpr int kTowerOwn = 1;
constexpr int kTowerUnderground = 2;
constexpr int kTowerCentral = 3;
constexpr int kTowerDuel = 10;

UserDataManager* user() { return UserDataManager::getInstance(); }
ScenarioManager* story() { return ScenarioManager::getInstance(); }

// Builds the animated mark used beside the invitation and schedule buttons. A missing image gives
// null, which init tolerates: the button then simply has no mark.
engine::Sprite* createUpdateIcon() {
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_update.png"));
    if (icon == nullptr) return nullptr;
    icon->setAnchorPoint(engine::Vec2(0.348f, 0.289f));
    icon->setScale(0.7f);
    icon->runAction(AnimationFactory::notify());
    return icon;
}

// Accepts null so that callers can pass the result of a create call directly; a screen that could
// not be created is then just not opened.
void push(State* state) {
    if (state != nullptr) StateManager::getInstance()->pushState(state, nullptr);
}
}  // namespace

HomeMenuWindow* HomeMenuWindow::create() { return engine::twoPhaseCreate(new HomeMenuWindow()); }

HomeMenuWindow::~HomeMenuWindow() = default;

// Reaching the limit already counts as full: 29 of 30 is white, while 30 of 30 and 31 of 30 are
// red. The null check lets onResume call this without testing the label first.
void HomeMenuWindow::updateCountLabel(Number* label, int count, int max) {
    if (label == nullptr) return;
    label->setString(std::to_string(count) + "/" + std::to_string(max));
    label->setColor(count >= max ? ColorCode::RED : ColorCode::WHITE);
}

// The text is set through updateCountLabel, so a new label and a refreshed one follow the same
// colour rule. The returned pointer is null if the number could not be created, and then nothing
// is added to the node.
Number* HomeMenuWindow::addCountLabel(engine::Node* node, int count, int max, float x, float y) {
    Number* label = Number::createWithBorder(true);
    if (label == nullptr) return nullptr;
    label->setScale(0.8f);
    updateCountLabel(label, count, max);
    label->setPosition(x, y);
    node->addChild(label);
    return label;
}

// The icon is returned without a parent; the caller must position it and add it. Unlike the update
// icon, a null result here makes init fail.
engine::Sprite* HomeMenuWindow::createNewIcon() {
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    if (icon == nullptr) return nullptr;
    icon->setScale(0.55f);
    icon->setAnchorPoint(engine::Vec2(0, 1));
    return icon;
}

// The order of the steps matters: window_ is the parent of everything below, recordBox_ must exist
// before buildRecords, and onResume must come last among the content steps because it writes into
// the finished labels and icons. A false return means that a required node could not be made. The
// close and share buttons, the update icons and the footer line are optional and are skipped when
// null.
bool HomeMenuWindow::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = WindowFactory::createGrayWindow(engine::Size(kWidth, static_cast<float>(HEIGHT)));
    if (window_ == nullptr) return false;
    window_->setTag(TAG_WINDOW);
    window_->setPosition(320.f, 455.f);
    window_->setScale(0.5f);
    addChild(window_);

    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        close->setPosition(kWidth / 2.f, 48.f);
        close->setName("close");
        window_->addChild(close);
    }

    // Invitations: offered while the limit is not reached, once the story unlocks them.
    UserDataManager* data = user();
    const bool unlocked = story()->checkUnlockInvitation();
    const bool shown = !data->isInviteMax() && unlocked;
    // The stored flag defaults to true, so a player with no saved value counts as seeing
    // invitations for the first time. requestInvitations clears it after the first successful
    // request.
    const bool first =
        UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, true) &&
        unlocked;
    const bool fresh = EventScheduleManager::getInstance()->hasNewInvitationEvent() && unlocked;
    invitationButton_ = MessageButton::create(MasterGameTextModel::get("txt_invitation"), EVENT_INVITATION,
                                              engine::Size(160, 56));
    if (invitationButton_ == nullptr) return false;
    invitationButton_->setFontSize(24);
    invitationButton_->setPosition(100.f, 45.f);
    invitationButton_->setName("menu.invitation");
    // The button is created even when it is not offered, so later code can rely on the pointer;
    // only its visibility depends on the story and the limit.
    invitationButton_->setVisible(shown);
    window_->addChild(invitationButton_, 10);
    invitationIcon_ = createUpdateIcon();
    if (invitationIcon_ != nullptr) {
        // The icon is a child of the window, not of the button, so its place is worked out from
        // the button: (100, 45) plus (62, 7) gives (162, 52). For the same reason it needs its own
        // visibility test and would not disappear with a hidden button.
        invitationIcon_->setPosition(invitationButton_->getPosition() + engine::Vec2(62, 7));
        invitationIcon_->setVisible(shown && (first || fresh));
        window_->addChild(invitationIcon_, 10);
    }

    recordBox_ = FrameBox::create(engine::Size(570, 201));
    if (recordBox_ == nullptr) return false;
    recordBox_->setPosition(306.f, 705.f);
    // Lines at 67 and 134 split the height of 201 into three equal rows of 67, the same step that
    // buildRecords uses for its labels.
    recordBox_->addLine(67);
    recordBox_->addLine(134);
    window_->addChild(recordBox_);
    if (CommonButton* share = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_social.png"), EVENT_SHARE)) {
        share->setPosition(260.f, 125.f);
        share->setName("menu.share");
        share->setScale(0.55f);
        share->setColliderSize(engine::Size(150, 150));
        recordBox_->addChild(share);
    }

    const bool scheduleShown = story()->checkVisibleEventSchedule();
    scheduleButton_ = MessageButton::create(MasterGameTextModel::get("txt_event_schedule_btn"), EVENT_SCHEDULE,
                                            engine::Size(160, 55));
    if (scheduleButton_ == nullptr) return false;
    scheduleButton_->setFontSize(24);
    scheduleButton_->setPosition(kWidth - 100.f, 45.f);
    scheduleButton_->setName("menu.schedule");
    scheduleButton_->setVisible(scheduleShown);
    window_->addChild(scheduleButton_, 11);
    scheduleIcon_ = createUpdateIcon();
    if (scheduleIcon_ != nullptr) {
        scheduleIcon_->setPosition(scheduleButton_->getPosition() + engine::Vec2(62, 7));
        // The mark needs both conditions, as a new schedule must not show a lone icon while the
        // button itself is hidden.
        scheduleIcon_->setVisible(scheduleShown && EventScheduleManager::getInstance()->hasNewEventSchedule());
        window_->addChild(scheduleIcon_, 13);
    }

    buildRecords();

    if (engine::Sprite* footer = engine::Sprite::create()) {
        footer->setTextureRect(engine::Rect(0, 0, kWidth, 2));
        footer->setColor(engine::Rgb{68, 68, 68});
        footer->setAnchorPoint(engine::Vec2(0, 0));
        footer->setPosition(0.f, 96.f);
        window_->addChild(footer, 1);
    }

    // Remembered so that the achievements callback in openEntry can tell whether the points differ
    // from those first shown on the panel.
    rankingPoints_ = data->getRankingPoints();
    rankingPanel_ = MoneyPanel::create(MoneyPanel::STAR, rankingPoints_, MoneyPanel::LEFT, false, "");
    if (rankingPanel_ == nullptr) return false;
    rankingPanel_->setPosition(16.f, 842.f);
    window_->addChild(rankingPanel_);

    buildGrid();

    // The offsets of 192 match the column step of buildGrid. At y 484 the two labels lie on the
    // top row, whose buttons are centred at y 520: the item count in the middle column, the
    // guardian count in the right one.
    itemCount_ = addCountLabel(window_, data->getItemCount(), data->getMaxItemCount(1), kWidth / 2.f, 484.f);
    guardianCount_ =
        addCountLabel(window_, data->getGuardianCount(), data->getMaxGuardianCount(), kWidth / 2.f + 192.f, 484.f);
    recipeNew_ = createNewIcon();
    booksNew_ = createNewIcon();
    achievementsNew_ = createNewIcon();
    if (itemCount_ == nullptr || guardianCount_ == nullptr || recipeNew_ == nullptr || booksNew_ == nullptr ||
        achievementsNew_ == nullptr) {
        return false;
    }
    // The marks sit at the upper part of their grid cells. For example, type 6 is row 2, column 0,
    // with its button at (114, 200), and this mark goes to (114, 262); the other two belong to
    // types 4 and 5 in the middle row.
    recipeNew_->setPosition(kWidth / 2.f - 192.f, 262.f);
    booksNew_->setPosition(kWidth / 2.f, 420.f);
    achievementsNew_->setPosition(kWidth / 2.f + 192.f, 420.f);
    window_->addChild(recipeNew_);
    window_->addChild(booksNew_);
    window_->addChild(achievementsNew_);

    mailBadge_ = Number::createWithBorder(false);
    if (mailBadge_ == nullptr) return false;
    mailBadge_->setScale(0.8f);
    mailBadge_->setString("");
    mailBadge_->setColor(ColorCode::RED);
    mailBadge_->setPosition(kWidth / 2.f + 48.f, 164.f);
    // Starts empty and hidden; onResume shows it only when there is something to count.
    mailBadge_->setVisible(false);
    window_->addChild(mailBadge_);

    // Called directly so that the first display and each later return go through the same refresh
    // code.
    onResume();
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

// Fills the three rows of recordBox_ from top to bottom: own, central, underground. Values are
// read once while the window is built; onResume does not refresh them. Pointers in records_ stay
// null for whatever a row does not show.
void HomeMenuWindow::buildRecords() {
    if (DefaultLabel* header = DefaultLabel::create(MasterGameTextModel::get("txt_menu_record"), 24)) {
        header->setColor(ColorCode::TEXT);
        header->setPosition(0.f, 127.f);
        recordBox_->addChild(header);
    }
    // The own row has no text of its own: the general tower text is a template whose #1# is
    // replaced by the word for the player.
    std::shared_ptr<TemplateModel> own = TemplateModel::create(MasterGameTextModel::get("txt_tower"));
    own->assign("#1#", MasterGameTextModel::get("txt_myself"));
    struct Row {
        std::string name;
        bool hidden;
        int towerType;
    };
    const Row rows[3] = {
        {own->toString(), false, kTowerOwn},
        {MasterGameTextModel::get("txt_tower_central"), !story()->checkVisibleWarpzoneCentral(), kTowerCentral},
        {MasterGameTextModel::get("txt_tower_underground"), !story()->checkVisibleWarpzoneUnderground(),
         kTowerUnderground},
    };
    for (int i = 0; i < 3; ++i) {
        // Positions step down by 67 per row: the names sit at 65, -2 and -69, the values 7 units
        // higher at 72, 5 and -62.
        const float labelY = static_cast<float>(65 - 67 * i);
        const float valueY = static_cast<float>(72 - 67 * i);
        RecordRow& out = records_[static_cast<size_t>(i)];
        out.name = DefaultLabel::create(rows[i].hidden ? "???" : rows[i].name, 20);
        if (out.name != nullptr) {
            out.name->setColor(ColorCode::TEXT);
            out.name->setHorizontalAlignment(engine::TextHAlignment::Left);
            out.name->setAnchorPoint(engine::Vec2(0, 0.5f));
            out.name->setPosition(-270.f, labelY);
            recordBox_->addChild(out.name);
        }
        if (rows[i].hidden) continue;
        const std::shared_ptr<UserTowerVisitsModel> record = user()->getUserTowerVisitsModel(rows[i].towerType, "0");
        if (!record) continue;
        // A floor below 1 means there is nothing to show, so the number is left out instead of
        // reading "0F"; the coin panel below is still added in that case.
        if (record->getMaxReachedFloor() >= 1) {
            if ((out.floor = Number::create()) != nullptr) {
                out.floor->setColor(ColorCode::TEXT);
                out.floor->setAnchorPoint(engine::Vec2(0, 0.5f));
                out.floor->setPosition(-50.f, valueY);
                out.floor->setString(std::to_string(record->getMaxReachedFloor()) + "F");
                out.floor->setScale(0.65f);
                recordBox_->addChild(out.floor);
            }
        }
        if ((out.coins = MoneyPanel::create(MoneyPanel::COIN, record->getMaxCoins(), MoneyPanel::LEFT, false, "")) !=
            nullptr) {
            out.coins->setScale(0.8f);
            out.coins->setAnchorPoint(engine::Vec2(0, 0.5f));
            out.coins->setPosition(-20.f, valueY);
            out.coins->setIconSize(0.5f, 14, -3);
            recordBox_->addChild(out.coins);
        }
        // Row 0, the player's own tower, never shows a ranking. In the other two rows a value
        // below 1 is treated as unranked and gets no crown panel.
        if (i > 0 && record->getCurrentCoinRanking() >= 1) {
            if ((out.crowns = MoneyPanel::create(MoneyPanel::CROWN, record->getCurrentCoinRanking(), MoneyPanel::RIGHT,
                                                 false, "")) != nullptr) {
                out.crowns->setScale(0.8f);
                out.crowns->setAnchorPoint(engine::Vec2(0, 0.5f));
                out.crowns->setPosition(270.f, valueY);
                out.crowns->setIconSize(1.2f, -12, -2);
                recordBox_->addChild(out.crowns);
            }
        }
    }
}

// Each cell gets a button, a label and a lock picture at once, and only visibility separates an
// open entry from a closed one. That lets onResume open the recipe cell later without building
// anything new.
void HomeMenuWindow::buildGrid() {
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Types run row by row: row 1, column 2 is type 5, placed at x 498 and y 360. The type
            // is also the index into the three entry arrays and the value that the button sends
            // with its event.
            const int type = 3 * r + k;
            const float x = kWidth / 2.f - 192.f + 192.f * static_cast<float>(k);
            const std::shared_ptr<HomeMenuItemModel> entry = HomeMenuItemModel::create(type);
            const bool active = entry->getActive();
            CommonButton* button =
                CommonButton::create(entry->getThumbnail(), EVENT_ENTRY, type);  // already an asset path
            // An inactive entry gets an empty label. onResume relies on that emptiness to see that
            // the recipe text still has to be filled in.
            DefaultLabel* label = DefaultLabel::create(active ? entry->getLabel() : "", 24);
            engine::Sprite* lock = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_question.png"));
            if (button != nullptr) {
                button->setPosition(x, 520.f - 160.f * static_cast<float>(r));
                button->setVisible(active);
                button->setName("menu.entry." + std::to_string(type));
                window_->addChild(button);
            }
            if (label != nullptr) {
                label->setColor(ColorCode::TEXT);
                label->setPosition(x, 445.f - 160.f * static_cast<float>(r));
                label->setVisible(active);
                window_->addChild(label);
            }
            if (lock != nullptr) {
                lock->setPosition(x, 520.f - 160.f * static_cast<float>(r));
                lock->setVisible(!active);
                window_->addChild(lock);
            }
            // Stored even when null, so readers of these arrays have to check the pointer before
            // using it.
            entryButtons_[static_cast<size_t>(type)] = button;
            entryLabels_[static_cast<size_t>(type)] = label;
            entryLocks_[static_cast<size_t>(type)] = lock;
            // Kept beyond this loop because onResume may need the recipe label long after the grid
            // was built.
            if (type == HomeMenuItemModel::RECIPE) recipeModel_ = entry;
        }
    }
}

void HomeMenuWindow::onEnter() { State::onEnter(); }

void HomeMenuWindow::onExit() { State::onExit(); }

// Runs at the end of init and again whenever the window returns to the top. It refreshes counts,
// marks and the recipe cell; the other eight cells keep the visibility that buildGrid gave them,
// and the ranking points are updated from openEntry instead.
void HomeMenuWindow::onResume() {
    State::onResume();
    UserDataManager* data = user();
    if (invitationButton_ != nullptr) {
        // Disables the button once the limit is reached: with a limit of 10, nine invited friends
        // leave it enabled and ten do not. Whether it is visible at all was settled in init.
        invitationButton_->setEnabled(data->calcInvitedCount() < MasterSharedSettingModel::get("invite_limit_count"));
    }
    updateCountLabel(itemCount_, data->getItemCount(), data->getMaxItemCount(1));
    if (guardianCount_ != nullptr) {
        guardianCount_->setVisible(false);
        // A new model is created on each return, so the check does not depend on the one used
        // while the grid was built. The count stays hidden as long as the entry is closed.
        if (HomeMenuItemModel::create(HomeMenuItemModel::GUARDIAN)->getActive()) {
            guardianCount_->setVisible(true);
            updateCountLabel(guardianCount_, data->getGuardianCount(), data->getMaxGuardianCount());
        }
    }
    CommonButton* recipeButton = entryButtons_[HomeMenuItemModel::RECIPE];
    engine::Label* recipeLabel = entryLabels_[HomeMenuItemModel::RECIPE];
    engine::Sprite* recipeLock = entryLocks_[HomeMenuItemModel::RECIPE];
    // The recipe cell depends on owning at least one recipe: button and label are shown or the
    // lock is, never both. This overrides the visibility set by buildGrid.
    const bool noRecipes = data->getUserRecipes(false).empty();
    if (recipeNew_ != nullptr) recipeNew_->setVisible(!noRecipes && data->isNewRecipe());
    if (recipeButton != nullptr) recipeButton->setVisible(!noRecipes);
    if (recipeLabel != nullptr) {
        recipeLabel->setVisible(!noRecipes);
        if (!noRecipes && recipeLabel->getString().empty() && recipeModel_) {
            // The entry became active after the window was built: its label comes with it.
            recipeLabel->setString(recipeModel_->getLabel());
        }
    }
    if (recipeLock != nullptr) recipeLock->setVisible(noRecipes);
    if (booksNew_ != nullptr) {
        // The story check keeps the mark from floating over a cell that still shows its question
        // mark; the achievements mark below follows the same rule.
        booksNew_->setVisible((data->isItemsBookNew() || data->isMonstersBookNew()) && story()->checkVisibleBooksMenu());
    }
    if (achievementsNew_ != nullptr) {
        achievementsNew_->setVisible(data->isAchievementNew() && story()->checkVisibleAchievement());
    }
    if (mailBadge_ != nullptr) {
        const auto state = data->getMailCategoryState();
        // Both are needed: the flag says that something is unread, the category state supplies the
        // total. Without the state the badge is hidden, as there would be no number to print.
        if (data->hasUnReadMail() && state) {
            mailBadge_->setVisible(true);
            mailBadge_->setString(std::to_string(state->getTotalUnreadCount()));
        } else {
            mailBadge_->setVisible(false);
        }
    }
}

// Fills the share template from current data. Each rank placeholder is replaced in any case, by a
// number or by "---", so no raw placeholder from this table is left in the shared text.
std::string HomeMenuWindow::buildRankingShareText() {
    UserDataManager* data = user();
    std::shared_ptr<TemplateModel> text = TemplateModel::create(SocialManager::getInstance()->getShareMessage(
        "txt_ranking_social_share_message", data->getName(), data->getTowerCode()));
    text->assign("#name#", data->getName());
    // Ties a placeholder to the tower whose ranking fills it and to whether the story has opened
    // that tower.
    struct Rank {
        const char* placeholder;
        int towerType;
        bool shown;
    };
    const Rank ranks[3] = {
        {"#central_rank#", kTowerCentral, story()->checkVisibleWarpzoneCentral()},
        {"#battle_rank#", kTowerDuel, story()->checkVisibleWarpzoneDuelTower()},
        {"#underground_rank#", kTowerUnderground, story()->checkVisibleWarpzoneUnderground()},
    };
    for (const Rank& rank : ranks) {
        const std::shared_ptr<UserTowerVisitsModel> record = data->getUserTowerVisitsModel(rank.towerType, "0");
        if (rank.shown && record && record->getCurrentCoinRanking() >= 1) {
            text->assign(rank.placeholder, record->getCurrentCoinRanking());
        } else {
            text->assign(rank.placeholder, "---");
        }
        if (rank.towerType == kTowerUnderground) {
            // The floor does not depend on the ranking: an unranked player who reached floor 12
            // gets "---" for the underground rank but 12 for the floor.
            if (rank.shown && record) {
                text->assign("#underground_floor#", record->getMaxReachedFloor());
            } else {
                text->assign("#underground_floor#", "---");
            }
        }
    }
    return text->toString();
}

void HomeMenuWindow::shareRanking() { push(ShareState::createText(SHARE_TYPE_RANKING, buildRankingShareText(), 0)); }

// Fetches the invited list before opening its screen, with the window locked meanwhile against a
// second tap.
void HomeMenuWindow::requestInvitations() {
    lockScreen(true);
    engine::Weak<HomeMenuWindow> self(this);
    user()->getInvitedListAsync([self](int status) {
        HomeMenuWindow* w = self.get();
        if (w == nullptr) return;
        // Unlocking comes before the status check, otherwise a failed request would leave the
        // window locked for good. The mark and the stored first-time flag are cleared only on
        // success, so after a failure the player still sees the mark.
        w->lockScreen(false);
        if (status != 0) return;
        if (w->invitationIcon_ != nullptr) w->invitationIcon_->setVisible(false);
        UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, false);
        push(InvitationListState::create());
    });
}

// Works like requestInvitations: lock, request, unlock on any answer, and open the list only on
// status 0.
void HomeMenuWindow::openMail() {
    lockScreen(true);
    engine::Weak<HomeMenuWindow> self(this);
    UserMailManager::getInstance()->getAll([self](int status, UserMailManager::MailMap mails) {
        HomeMenuWindow* w = self.get();
        if (w == nullptr) return;
        w->lockScreen(false);
        if (status != 0) return;
        // The local mails do not come with the reply, so they are put under their own key here,
        // replacing anything already stored there. This must precede the move below, which hands
        // the map over.
        mails[kMailCategoryLocal] = user()->getLocalMailList();
        if (MailListState* list = MailListState::create()) {
            list->setMailTabs(std::move(mails));
            push(list);
        }
    });
}

// Opens the screen for a grid type. The caller has already checked that the button is visible; an
// unknown type does nothing.
void HomeMenuWindow::openEntry(int type) {
    switch (type) {
        case HomeMenuItemModel::EQUIPMENT:
            push(EquipmentState::createHomePlayer(user()->getPlayerModel(-1)));
            break;
        case HomeMenuItemModel::ITEM_BOX:
            if (ItemListState* box = ItemListState::createBox()) {
                // The box is opened here just for looking through it, so selecting an item leads
                // to a callback that does nothing.
                box->setOnSelectCallback([](auto&&...) {});
                push(box);
            }
            break;
        case HomeMenuItemModel::GUARDIAN:
            push(HomeGuardianDialog::create());
            break;
        case HomeMenuItemModel::MATERIAL_BOX:
            push(MaterialListState::create());
            break;
        case HomeMenuItemModel::BOOKS:
            push(SelectBookDialog::create());
            break;
        case HomeMenuItemModel::ACHIEVEMENTS:
            if (AchievementListState* list = AchievementListState::create()) {
                engine::Weak<HomeMenuWindow> self(this);
                // Achievements can change the ranking points, and onResume does not touch that
                // panel, so it is updated when the list closes. Opened at 100 points and closed at
                // 150, the panel is set to 150; if the points equal the remembered value it is
                // left alone.
                StateManager::getInstance()->pushState(list, [self](StateEvent) {
                    HomeMenuWindow* w = self.get();
                    if (w == nullptr || w->rankingPanel_ == nullptr) return;
                    const int points = user()->getRankingPoints();
                    if (points != w->rankingPoints_) w->rankingPanel_->setMoney(points);
                });
            }
            break;
        case HomeMenuItemModel::RECIPE:
            push(RecipeListState::create());
            break;
        case HomeMenuItemModel::MAIL:
            openMail();
            break;
        case HomeMenuItemModel::OTHER:
            push(HomeOtherState::create());
            break;
        default:
            break;
    }
}

// Sets leaving_ first so that taps during the closing animation are ignored; the state is popped
// only when the animation has ended.
void HomeMenuWindow::close(bool forSchedule) {
    leaving_ = true;
    engine::Weak<HomeMenuWindow> self(this);
    AnimOut([self, forSchedule] {
        HomeMenuWindow* w = self.get();
        if (w == nullptr) return;
        // The event has to be set before popState, as it is the result with which the window
        // closes. A plain close sets none.
        if (forSchedule) w->setEvent(EVENT_CLOSED_FOR_SCHEDULE, 0);
        StateManager::getInstance()->popState();
    });
}

void HomeMenuWindow::update(float dt) {
    (void)dt;
    if (leaving_) return;
    const StateEvent e = popEvent();
    switch (e.event) {
        // The event value is the grid type. Anything outside 0 to 8 selects no button and is
        // dropped, which also keeps the array access in range.
        case EVENT_ENTRY: {
            // Only an active entry has a visible button to tap.
            CommonButton* button = e.value >= 0 && e.value < ENTRY_COUNT ? entryButtons_[static_cast<size_t>(e.value)]
                                                                         : nullptr;
            if (button != nullptr && button->isVisible()) openEntry(e.value);
            break;
        }
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            close(false);
            break;
        case EVENT_SHARE:
            shareRanking();
            break;
        case EVENT_INVITATION:
            requestInvitations();
            break;
        case EVENT_SCHEDULE:
            // Opening the schedule counts as having seen it, so the mark goes before the closing
            // animation starts.
            if (scheduleIcon_ != nullptr) scheduleIcon_->setVisible(false);
            close(true);
            break;
        default:
            break;
    }
}

}  // namespace tovra
