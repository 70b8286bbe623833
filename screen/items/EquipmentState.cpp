/*
 * Shows the equipment sheet of a player, guardian, enemy or boss; the mode given at creation
 * decides which parts are built, where the figure comes from and what may be changed. init builds
 * the static parts, then reload reads the figure again where the mode allows it and fills slots,
 * status and ability, as it does again on resume. Taps arrive as events that update pops and
 * dispatch routes to an action, often a pushed screen. Answers that come later hold the sheet
 * weakly, because it may be gone by then. Screen locks taken for guides or the screenshot are
 * tracked, so that the destructor can release them.
 */
#include "screen/items/EquipmentState.h"

#include <climits>
#include <unordered_map>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/TitleManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/UserItemModel.h"
#include "model/UserTowerVisitsModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Capture.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/guardians/GuardianAbilityDetailDialog.h"
#include "screen/guardians/GuardianAbilityStrengthenDialog.h"
#include "screen/guardians/GuardianEquipmentImpl.h"
#include "screen/guardians/GuardianFaceEditDialog.h"
#include "screen/home/HomeScene.h"
#include "screen/home/UserSettingSelectDialog.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemEventValue.h"
#include "screen/items/ItemListRowParts.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/PresetListState.h"
#include "screen/items/UnlockAccessoryDialog.h"
#include "screen/social/ShareState.h"
#include "store/LocalStorage.h"
#include "ui/AbilityPanel.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/EquipmentButton.h"
#include "ui/FrameBox.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "ui/StatusPanel.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

// These numbers go beyond this sheet: they are passed to EquipmentButton::create and
// UserItemModel::createEmpty, so they cannot be renumbered here alone.
constexpr int kKindWeapon = 1;
constexpr int kKindShield = 2;
constexpr int kKindArmor = 3;
constexpr int kKindAccessory = 4;
// Id of the placeholder that stands for a bare slot. isEmptyItem treats it like a null item, and
// commitEquipments turns it into an empty string before saving.
constexpr const char* kEmptyId = "empty";
constexpr engine::Rgb kYellow{255, 255, 0};
constexpr engine::Rgb kGrey{166, 166, 166};
constexpr int kWindowZ = 101;
constexpr int kButtonZ = 104;
constexpr int kHomeOverlayTag = 2;
constexpr int kConfirmYes = 401;
constexpr int kGlobalCarriedItemsShrank = 10;

// One main slot: what its tap, its tag and the run's setter are.
struct MainSlot {
    int kind;
    int tag;
    // Name of the slot in the id map that commitEquipments changes. resetPreset spells the same
    // names out, so a renamed key has to be changed in both places.
    const char* key;
    // Text key for the title of the item list when the slot is opened in the dungeon; accessories
    // have no row here and use a text key of their own.
    const char* sackLabel;
};
// The order matters: buildSlots pairs these rows by index with its own arrays of x positions and
// events.
constexpr MainSlot kMainSlots[] = {
    {kKindWeapon, EquipmentState::TAG_RIGHT_HAND, "right", "txt_select_weapon"},
    {kKindShield, EquipmentState::TAG_LEFT_HAND, "left", "txt_select_shield"},
    {kKindArmor, EquipmentState::TAG_BODY, "body", "txt_select_armor"},
};

const MainSlot* mainSlotOf(int kind) {
    for (const MainSlot& slot : kMainSlots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

// Accessory slots count from 0 in this class and from 1 in the keys, so slot 0 becomes
// "accessory1". A kind without a main slot gives an empty key, which commitEquipments refuses.
std::string slotKey(int kind, int slot) {
    if (kind == kKindAccessory) return "accessory" + std::to_string(slot + 1);
    const MainSlot* main = mainSlotOf(kind);
    return main != nullptr ? main->key : "";
}

// Reads what the figure wears in a slot. The main kinds ignore slot, and callers pass -1 for them;
// accessories shift from this class's 0-based slot to the figure's 1-based number. The result can
// be null, so callers go through orEmpty or isEmptyItem.
EquipmentState::ItemPtr itemAt(const PlayerModel& figure, int kind, int slot) {
    switch (kind) {
    case kKindWeapon: return figure.getRightHand();
    case kKindShield: return figure.getLeftHand();
    case kKindArmor: return figure.getBody();
    case kKindAccessory: return figure.getAccessory(slot + 1);
    default: return nullptr;
    }
}

bool isEmptyItem(const EquipmentState::ItemPtr& item) {
    return item == nullptr || item->getUserItemId() == kEmptyId;
}

// Slot buttons and item lists are given a placeholder of the right kind in place of null, so that
// a bare slot still knows what belongs in it.
EquipmentState::ItemPtr orEmpty(EquipmentState::ItemPtr item, int kind) {
    return item != nullptr ? item : UserItemModel::createEmpty(kind);
}

engine::Sprite* assetSprite(const char* path) {
    return engine::Sprite::create(AssetPathLookup::getAssetPath(path));
}

// Passes a failed creation on as null, which leaves the caller to decide whether the sheet can do
// without the text.
DefaultLabel* label(const std::string& text, float size, const engine::Rgb& colour, const engine::Vec2& anchor,
                    const engine::Vec2& at) {
    DefaultLabel* l = DefaultLabel::create(text, size);
    if (l == nullptr) return nullptr;
    l->setColor(colour);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}

// Gives null when the running scene is not the home scene, for example in the dungeon; callers use
// that to skip the home-only steps.
HomeScene* runningHome() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

}  // namespace

// ----- creation -----------------------------------------------------------------------------

EquipmentState::EquipmentState(Type mode, PlayerPtr figure, bool editable, bool powerUp, int stamina,
                               std::string guardianId, std::shared_ptr<GuardianInfoModel> guardianInfo,
                               int presetNumber, std::shared_ptr<MasterCharactorModel> masterCharacter,
                               bool hideLock)
    : mode_(mode),
      figure_(std::move(figure)),
      editable_(editable),
      powerUp_(powerUp),
      stamina_(stamina),
      guardianId_(std::move(guardianId)),
      guardianInfo_(std::move(guardianInfo)),
      presetNumber_(presetNumber),
      masterCharacter_(std::move(masterCharacter)),
      hideLock_(hideLock) {
    // The helper carries out accessory changes for a guardian's figure and is tied to the figure
    // it was made with. reload therefore replaces it when the figure changes.
    if (mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN || mode_ == MODE_DUEL_FIGHTER) {
        guardianEquipment_ = GuardianEquipmentImpl::create(figure_);
    }
    // The number passed in is overridden here: the home sheet follows the set currently in use,
    // and reload reads it again, since the preset list opened from this sheet may have changed it.
    if (mode_ == MODE_HOME_PLAYER) presetNumber_ = UserDataManager::getInstance()->getCurrentEquipmentId();
}

EquipmentState::~EquipmentState() {
    // A sheet taken away during a guide or the screenshot must not leave the engine without input.
    for (; guideLocks_ > 0; --guideLocks_) lockScreen(false);
    if (shooting_) lockScreen(false);
}

EquipmentState* EquipmentState::create(Type mode, PlayerPtr figure, bool editable, bool powerUp, int stamina,
                                       const std::string& guardianId,
                                       std::shared_ptr<GuardianInfoModel> guardianInfo, int presetNumber,
                                       std::shared_ptr<MasterCharactorModel> masterCharacter, bool hideLock) {
    // The constructor and init use the figure without another check, so a null one has to stop
    // here.
    if (figure == nullptr) return nullptr;
    auto* state = new EquipmentState(mode, std::move(figure), editable, powerUp, stamina, guardianId,
                                     std::move(guardianInfo), presetNumber, std::move(masterCharacter), hideLock);
    // Until init succeeds the state belongs to this method, which deletes it on failure. Callers
    // get either a complete sheet or nullptr.
    if (!state->init()) {
        delete state;
        return nullptr;
    }
    state->releaseLater();
    return state;
}

EquipmentState* EquipmentState::createHomePlayer(PlayerPtr figure) {
    // The -1 for stamina means that none was given, and the -1 for the preset is a filler that the
    // constructor replaces in this mode.
    return create(MODE_HOME_PLAYER, std::move(figure), true, true, -1, "", nullptr, -1, nullptr, false);
}

EquipmentState* EquipmentState::createHomePresetAt(PlayerPtr figure, int presetNumber) {
    return create(MODE_HOME_PRESET, std::move(figure), true, true, -1, "", nullptr, presetNumber, nullptr, false);
}

EquipmentState* EquipmentState::createDungeonPlayer(PlayerPtr figure) {
    return create(MODE_DUNGEON_PLAYER, std::move(figure), true, false, -1, "", nullptr, -1, nullptr, false);
}

EquipmentState* EquipmentState::createOther(PlayerPtr player) {
    return create(MODE_OTHER, std::move(player), false, false, -1, "", nullptr, -1, nullptr, false);
}

EquipmentState* EquipmentState::createGuardian(PlayerPtr figure, bool editable, bool powerUp,
                                               const std::string& guardianId, bool hideLock) {
    return create(MODE_GUARDIAN, std::move(figure), editable, powerUp, -1, guardianId, nullptr, -1, nullptr, hideLock);
}

EquipmentState* EquipmentState::createDungeonGuardian(PlayerPtr player, int stamina, const std::string& guardianId) {
    return create(MODE_DUNGEON_GUARDIAN, std::move(player), false, false, stamina, guardianId, nullptr, -1, nullptr,
                  false);
}

EquipmentState* EquipmentState::createEnemyPlayer(PlayerPtr figure) {
    return create(MODE_ENEMY_PLAYER, std::move(figure), false, false, -1, "", nullptr, -1, nullptr, false);
}

EquipmentState* EquipmentState::createEnemyGuardian(PlayerPtr figure, std::shared_ptr<GuardianInfoModel> guardianInfo,
                                                    const std::string& guardianId) {
    // Read before the call below, because std::move there hands the pointer away and the order in
    // which arguments are evaluated is not fixed. Without a record the stamina stays at -1.
    const int stamina = guardianInfo ? guardianInfo->getStamina() : -1;
    return create(MODE_ENEMY_GUARDIAN, std::move(figure), false, false, stamina, guardianId, std::move(guardianInfo),
                  -1, nullptr, false);
}

EquipmentState* EquipmentState::createOtherGuardian(PlayerPtr figure,
                                                    std::shared_ptr<MasterCharactorModel> masterCharacter, bool) {
    const int stamina = masterCharacter ? masterCharacter->getStamina() : -1;
    return create(MODE_OTHER_GUARDIAN, std::move(figure), false, false, stamina, "", nullptr, -1,
                  std::move(masterCharacter), false);
}

EquipmentState* EquipmentState::createForEventTowerBoss(PlayerPtr boss) {
    return create(MODE_EVENT_TOWER_BOSS, std::move(boss), false, false, -1, "", nullptr, -1, nullptr, false);
}

EquipmentState* EquipmentState::createDuelFighter(PlayerPtr player, std::shared_ptr<MasterCharactorModel> character) {
    return create(MODE_DUEL_FIGHTER, std::move(player), false, false, -1, "", nullptr, -1, std::move(character), false);
}

bool EquipmentState::shouldDisplayTitle(Type mode) {
    return mode == MODE_HOME_PLAYER || mode == MODE_DUNGEON_PLAYER || mode == MODE_OTHER ||
           mode == MODE_ENEMY_PLAYER || mode == MODE_DUEL_FIGHTER;
}

// An enemy's guardian is not looked up among the user's own: its record is the one handed over at
// creation. Other modes look the figure's id up and may get null.
std::shared_ptr<GuardianInfoModel> EquipmentState::guardianRecord() const {
    if (mode_ == MODE_ENEMY_GUARDIAN) return guardianInfo_;
    return UserDataManager::getInstance()->getGuardianInfo(figure_->getId());
}

// Gives ability id and level, with {0, 0} for none. Two modes take them from the master character
// and the guardian modes from the record, so the panel shows a new level as soon as the record has
// it.
std::pair<int, int> EquipmentState::abilityOf() const {
    if (mode_ == MODE_OTHER_GUARDIAN || mode_ == MODE_DUEL_FIGHTER) {
        if (masterCharacter_ == nullptr) return {0, 0};
        return {masterCharacter_->getAbilityId(), masterCharacter_->getAbilityLevel()};
    }
    if (!isGuardianMode()) return {0, 0};
    const auto guardian = guardianRecord();
    if (guardian == nullptr) return {0, 0};
    return {guardian->getAbilityId(), guardian->getAbilityLevel()};
}

// Key 0 stands for no title. The header relies on this: from 1 upward the ID line moves down to
// make room for the title above it.
int EquipmentState::titleKey() const { return shouldDisplayTitle(mode_) ? figure_->getTitleKey() : 0; }

// ----- building -----------------------------------------------------------------------------

bool EquipmentState::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->addCloseButton(EVENT_CLOSE);
    addChild(window_);
    setWindow(window_);

    if (!buildHeader()) return false;

    avatar_ = Avatar::create();
    ScreenButton* figureTap =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, 150.f, 250.f), EVENT_FIGURE, 0);
    if (avatar_ == nullptr || figureTap == nullptr) return false;
    avatar_->showShadow(false);
    avatar_->setModel(figure_, true);
    // This runs before buildModeBlock replaces a missing stamina by the guardian's maximum. The
    // test is therefore for exactly 0: a stamina of -1, meaning none given, passes 0 here, and so
    // does 3.
    avatar_->setHealth(stamina_ == 0 ? 1 : 0);
    avatar_->setPosition(engine::Vec2(306.f, 600.f));
    window_->addChild(avatar_, kWindowZ);
    avatar_->setTag(TAG_FIGURE);
    figureTap->setIsColliderFromParentPos(true);
    figureTap->setColliderSize(engine::Size(150.f, 250.f));
    figureTap->setPosition(engine::Vec2(306.f, 725.f));
    window_->addChild(figureTap, kWindowZ + 1);

    // The party's abilities must be in the figure before reload shows its battle status. For the
    // dungeon guardian and the duel fighter reload does not fetch a new figure, so this is the one
    // place where they are applied; the dungeon player gets them again at each reload.
    if (mode_ == MODE_DUNGEON_PLAYER || mode_ == MODE_DUNGEON_GUARDIAN) {
        figure_->updateAbilityEffect(DungeonManager::getInstance()->getAbilities());
    } else if (mode_ == MODE_DUEL_FIGHTER) {
        figure_->updateAbilityEffect(DuelManager::getInstance()->getCurrentDuelPartyAbilities());
    }

    if (!buildModeBlock() || !buildSlots()) return false;

    // A boss keeps its numbers hidden: level and experience read as question marks here, and
    // reloadStatus does the same for the status panel.
    const bool boss = mode_ == MODE_EVENT_TOWER_BOSS;
    DefaultLabel* level = label(boss ? "Lv.???" : "Lv." + std::to_string(figure_->getLevel()), 28.f, ColorCode::TEXT,
                                engine::Vec2(1.f, 1.f), engine::Vec2(596.f, 876.f));
    DefaultLabel* exp = label(boss ? "Exp:???" : "Exp:" + std::to_string(figure_->getExp()), 18.f,
                              ColorCode::GRAY_TEXT, engine::Vec2(1.f, 0.5f), engine::Vec2(596.f, 828.f));
    StatusPanel* status = StatusPanel::create();
    if (level == nullptr || exp == nullptr || status == nullptr) return false;
    window_->addChild(level, kWindowZ);
    window_->addChild(exp, kWindowZ);
    status->setPosition(engine::Vec2(525.f, 705.f));
    window_->addChild(status, kWindowZ, TAG_STATUS);

    if (mode_ == MODE_DUNGEON_PLAYER) {
        escapeButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_escape.png"), EVENT_ESCAPE);
        if (escapeButton_ == nullptr) return false;
        escapeButton_->setName("equipment.escape");
        escapeButton_->setScale(0.7f);
        escapeButton_->setPosition(engine::Vec2(48.f, 48.f));
        window_->addChild(escapeButton_, 2);
    }
    cameraButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_camera.png"), EVENT_CAMERA);
    titleLogo_ = assetSprite("image/title.png");
    if (cameraButton_ == nullptr || titleLogo_ == nullptr) return false;
    cameraButton_->setScale(0.7f);
    cameraButton_->setPosition(engine::Vec2(568.f, 48.f));
    window_->addChild(cameraButton_, 2);
    titleLogo_->setPosition(engine::Vec2(320.f, 65.f));
    titleLogo_->setScale(0.5f);
    // The logo hangs on the sheet and not on the window, and appears just for the screenshot, when
    // setScreenshotLook shows it.
    titleLogo_->setVisible(false);
    addChild(titleLogo_, kButtonZ);

    // A preset is a stored set and not the live player, so ID, records and camera are hidden. They
    // are built all the same, since reload moves the ID label without checking that it exists.
    if (mode_ == MODE_HOME_PRESET) {
        cameraButton_->setVisible(false);
        idLabel_->setVisible(false);
        if (recordsBox_ != nullptr) recordsBox_->setVisible(false);
    }

    // Has to follow the building steps: reload finds the name, title and status by tag and uses
    // the ID label and avatar directly. It also replaces the "no name" placeholder set in
    // buildHeader.
    reload();
    AnimIn(nullptr);

    // The guide is answered only by an editable sheet; any other would stay locked for ever.
    DungeonManager* dungeon = DungeonManager::getInstance();
    // The guide comes last, after the early returns, so an init that fails has not locked the
    // screen.
    if (editable_ && !dungeon->getIsTutorialTreasureOpen() && dungeon->getIsTutorialForceEquip()) {
        startForceEquip();
    }
    return true;
}

// Builds name, title and ID in every mode, then the buttons that depend on the mode. Members for
// buttons that are not built are left alone here, which is why later code tests those pointers
// before use.
bool EquipmentState::buildHeader() {
    UserDataManager* users = UserDataManager::getInstance();
    DefaultLabel* name =
        label("no name", 24.f, ColorCode::TEXT, engine::Vec2(0.f, 1.f), engine::Vec2(16.f, 876.f));
    DefaultLabel* title = label(TitleManager::getInstance()->getName(titleKey(), false), 20.f, ColorCode::TITLE,
                                engine::Vec2(0.f, 0.5f), engine::Vec2(16.f, 834.f));
    const std::string shownId = guardianId_.empty() ? figure_->getId() : guardianId_;
    DefaultLabel* id = label("ID:" + (shownId == "0" ? std::string("???") : shownId), 18.f, ColorCode::GRAY_TEXT,
                             engine::Vec2(0.f, 0.5f), engine::Vec2(16.f, titleKey() >= 1 ? 812.f : 828.f));
    if (name == nullptr || title == nullptr || id == nullptr) return false;
    window_->addChild(name, kWindowZ, TAG_NAME);
    window_->addChild(title, kWindowZ, TAG_TITLE);
    window_->addChild(id, kWindowZ, TAG_ID);
    idLabel_ = id;

    // Left null outside the user's own guardian sheet, so one pointer decides about both the edit
    // button and the lock buttons below. The edit button further needs type 1, the same condition
    // that edit checks on the tap.
    const auto guardian = mode_ == MODE_GUARDIAN ? guardianRecord() : nullptr;
    if (isHomeMode() || (guardian != nullptr && guardian->getType() == 1)) {
        editButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_edit.png"), EVENT_EDIT);
        if (editButton_ == nullptr) return false;
        editButton_->setPosition(engine::Vec2(400.f, 864.f));
        editButton_->setName("equipment.profile");
        window_->addChild(editButton_, kButtonZ);
    }
    if (guardian != nullptr && !hideLock_) {
        lockOnButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_lock_on.png"), EVENT_LOCK_ON);
        lockOffButton_ =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_lock_off.png"), EVENT_LOCK_OFF);
        if (lockOnButton_ == nullptr || lockOffButton_ == nullptr) return false;
        lockOnButton_->setColor(kYellow);
        lockOffButton_->setColor(kGrey);
        // Both buttons take the same spot and showLockButtons leaves one of them visible, so the
        // pair looks like a single switch.
        for (CommonButton* button : {lockOnButton_, lockOffButton_}) {
            button->setPosition(engine::Vec2(48.f, 48.f));
            window_->addChild(button, kButtonZ);
        }
        showLockButtons();
    }
    if (mode_ == MODE_HOME_PLAYER && ScenarioManager::getInstance()->checkUnlockEquipmentPreset()) {
        presetChangeButton_ = MessageButton::create(MasterGameTextModel::get("txt_equip_preset_change"),
                                                    EVENT_PRESET_CHANGE, engine::Size(190.f, 60.f));
        if (presetChangeButton_ == nullptr) return false;
        presetChangeButton_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        presetChangeButton_->setPosition(engine::Vec2(105.f, 48.f));
        presetChangeButton_->setName("equipment.presets");
        window_->addChild(presetChangeButton_, kButtonZ);
    }
    // Preset 1 gets no reset button. The others get one that is visible just while something is
    // equipped in them; reload refreshes that after a change.
    if (mode_ == MODE_HOME_PRESET && presetNumber_ != 1) {
        presetResetButton_ = MessageButton::create(MasterGameTextModel::get("txt_equip_preset_reset"),
                                                   EVENT_PRESET_RESET, engine::Size(170.f, 50.f));
        if (presetResetButton_ == nullptr) return false;
        presetResetButton_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        presetResetButton_->setPosition(engine::Vec2(95.f, 800.f));
        presetResetButton_->setVisible(users->isEquippedAtLeastOne(presetNumber_));
        window_->addChild(presetResetButton_, kButtonZ);
    }
    return true;
}

// Adds the block at the left that differs by mode. Player sheets get the records box and return at
// once, so they have no ability panel; guardian sheets get rarity, label and stamina, then share
// the ability step at the end with the duel fighter. The small helpers skip a part that cannot be
// created, while a failed records box or ability panel makes init fail.
bool EquipmentState::buildModeBlock() {
    auto addGuardianLabel = [this] {
        if (engine::Sprite* tag = assetSprite("image/ui/label_guardian.png")) {
            tag->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            tag->setScale(0.375f);
            tag->setPosition(engine::Vec2(12.f, 772.f));
            window_->addChild(tag, kWindowZ);
        }
    };
    auto addRarity = [this](int rarity) {
        if (RarityPanel* stars = RarityPanel::create(rarity, 1)) {
            stars->setPosition(engine::Vec2(12.f, 800.f));
            window_->addChild(stars, kWindowZ);
        }
    };
    auto addStamina = [this](int current, int maximum) {
        if (StaminaPanel* hearts = StaminaPanel::create(current, maximum, 1)) {
            hearts->setPosition(engine::Vec2(16.f, 742.f));
            window_->addChild(hearts, kWindowZ);
        }
    };
    switch (mode_) {
    case MODE_HOME_PLAYER:
    case MODE_HOME_PRESET:
    case MODE_DUNGEON_PLAYER:
    case MODE_OTHER: return buildRecordsBox();
    case MODE_GUARDIAN:
    case MODE_DUNGEON_GUARDIAN:
    case MODE_ENEMY_GUARDIAN: {
        const auto guardian = guardianRecord();
        const int maxStamina = guardian ? guardian->getStamina() : 0;
        addRarity(guardian ? guardian->getRarity() : 0);
        addGuardianLabel();
        // A stamina that was not given counts as full: -1 with a maximum of 3 shows 3 of 3. A
        // given 0 stays 0 of 3.
        if (stamina_ < 0) stamina_ = maxStamina;
        addStamina(stamina_, maxStamina);
        break;
    }
    case MODE_OTHER_GUARDIAN: {
        addRarity(masterCharacter_ ? masterCharacter_->getRarity() : 0);
        addGuardianLabel();
        // A master character has no current stamina of its own, so the same value serves as both
        // current and maximum; without a master the -1 becomes 0 of 0.
        const int shown = stamina_ < 0 ? 0 : stamina_;
        addStamina(shown, shown);
        break;
    }
    case MODE_EVENT_TOWER_BOSS: addGuardianLabel(); break;
    default: break;
    }
    const auto [abilityId, abilityLevel] = abilityOf();
    // Id 0 means no ability. The panel pointer then stays unset, and reloadAbility and
    // openAbilityStrengthen return early.
    if (abilityId != 0) {
        abilityPanel_ = AbilityPanel::create(abilityId, abilityLevel);
        if (abilityPanel_ == nullptr) return false;
        abilityPanel_->setAnchorPoint(engine::Vec2(0.f, 0.f));
        abilityPanel_->setPosition(engine::Vec2(88.f, 670.f));
        window_->addChild(abilityPanel_, kWindowZ);
    }
    return true;
}

// Lists five records: tower, underground, item book, monster book and achievements. Another
// player's numbers come from the figure shown, one's own from the user data, so the two must not
// be mixed when a row is added.
bool EquipmentState::buildRecordsBox() {
    FrameBox* box = FrameBox::create(engine::Size(150.f, 202.f));
    if (box == nullptr) return false;
    box->setPosition(engine::Vec2(86.f, 700.f));
    for (int y : {40, 80, 120, 160}) box->addLine(y);
    window_->addChild(box, kWindowZ);
    recordsBox_ = box;

    UserDataManager* users = UserDataManager::getInstance();
    const bool other = mode_ == MODE_OTHER;
    int underground = 0;
    if (other) {
        // One's own underground floor needs a visit record; without one the value stays 0 and the
        // row shows "--".
        underground = figure_->getClearedUndergroundFloor();
    } else if (const auto visits = users->getUserTowerVisitsModel(2, "0")) {
        underground = visits->getMaxClearedFloor();
    }
    struct Row {
        const char* icon;
        int value;
        bool floor;       // "--" below 1, else the number and "F"
        bool basement;    // "B" before a floor of at least 1
    };
    const Row rows[] = {
        {"image/ui/icon_tower.png", other ? figure_->getClearedUserTowerFloor() : users->getClearedHeight(1, "0"), true,
         false},
        {"image/ui/icon_underground.png", underground, true, !other},
        {"image/ui/icon_box.png", other ? figure_->getItemBookCount() : users->getItemBookCount(), false, false},
        {"image/ui/icon_monster.png", other ? figure_->getMonsterBookCount() : users->getMonsterBookCount(), false,
         false},
        {"image/ui/icon_achievement.png",
         other ? figure_->getCompletedAchievementCount() : int(users->getCompletedAchievementList().size()), false,
         false},
    };
    // Runs parallel to rows and is read with the same index, so a new row needs a height here as
    // well, and a further dividing line above.
    const float ys[] = {78.f, 38.f, -3.f, -43.f, -83.f};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        if (engine::Sprite* icon = assetSprite(row.icon)) {
            icon->setColor(ColorCode::TEXT);
            icon->setScale(0.38f);
            icon->setPosition(engine::Vec2(-56.f, ys[i]));
            box->addChild(icon, 3);
        }
        engine::Node* text = nullptr;
        if (row.floor) {
            LinearLayoutPanel* line = LinearLayoutPanel::create();
            if (line == nullptr) return false;
            line->setCurrentColor(ColorCode::TEXT);
            // A floor below 1 means nothing cleared yet. Floor 12 reads "12F", or "B12F" in a row
            // marked as basement; the book and achievement rows show a plain 0 instead.
            if (row.value < 1) {
                line->addText("--", 22, 0.f);
            } else {
                if (row.basement) line->addText("B", 18, -2.f);
                line->addText(std::to_string(row.value), 22, 0.f);
                line->addText("F", 18, -2.f);
            }
            text = line;
        } else {
            text = label(std::to_string(row.value), 22.f, ColorCode::TEXT, engine::Vec2(0.f, 0.5f), engine::Vec2());
            if (text == nullptr) return false;
        }
        text->setPosition(engine::Vec2(-35.f, ys[i]));
        box->addChild(text, 3);
    }
    return true;
}

bool EquipmentState::buildSlots() {
    // Both arrays follow the order of kMainSlots, weapon, shield, armor. The armor slot thus
    // stands in the middle at 306, although it is last in the table.
    const float mainX[] = {106.f, 506.f, 306.f};
    const int mainEvent[] = {EVENT_RIGHT_HAND, EVENT_LEFT_HAND, EVENT_BODY};
    for (size_t i = 0; i < std::size(kMainSlots); ++i) {
        // The buttons start without an item; reloadSlots fills them once it finds them by tag.
        EquipmentButton* slot = EquipmentButton::create(kMainSlots[i].kind, nullptr, mainEvent[i], 0, 0, 0);
        if (slot == nullptr) return false;
        slot->setPosition(engine::Vec2(mainX[i], 508.f));
        window_->addChild(slot, kWindowZ, kMainSlots[i].tag);
    }
    if (powerUp_) {
        // Here the order is left to right on the screen, right hand, body, left hand, unlike
        // kMainSlots. The three arrays belong together by index, and the x values put each button
        // under its slot.
        const int events[] = {EVENT_POWER_UP_RIGHT, EVENT_POWER_UP_BODY, EVENT_POWER_UP_LEFT};
        const int tags[] = {TAG_POWER_UP_RIGHT, TAG_POWER_UP_BODY, TAG_POWER_UP_LEFT};
        const float xs[] = {106.f, 306.f, 506.f};
        for (int i = 0; i < 3; ++i) {
            CommonButton* button =
                CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_powerup.png"), events[i]);
            if (button == nullptr) return false;
            if (DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_power_up"), 24.f)) {
                caption->setColor(ColorCode::ITEM_OPTION_BUTTON);
                caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                button->addChild(caption, 10);
            }
            button->setPosition(engine::Vec2(xs[i], 410.f));
            window_->addChild(button, kWindowZ + 1, tags[i]);
        }
    }
    for (int i = 0; i < ACCESSORY_SLOTS; ++i) {
        EquipmentButton* slot = EquipmentButton::create(kKindAccessory, nullptr, EVENT_ACCESSORY, i, 0, 0);
        if (slot == nullptr) return false;
        // Three slots to a row, filled from the left. Slot 4 has column 1 and row 1, which gives x
        // = 106 + 200 = 306 and y = 312 - 148 = 164. The slot index is also the event's value and
        // the offset of the tag.
        slot->setPosition(engine::Vec2(106.f + 200.f * float(i % 3), 312.f - 148.f * float(i / 3)));
        window_->addChild(slot, kWindowZ, TAG_ACCESSORY_FIRST + i);
    }
    return true;
}

// Null when the window is missing, the tag has no child, or the child is of another type; the
// callers skip such a slot.
EquipmentButton* EquipmentState::getSlot(int tag) const {
    return window_ != nullptr ? dynamic_cast<EquipmentButton*>(window_->getChildByTag(tag)) : nullptr;
}

CommonButton* EquipmentState::getPowerUpButton(int tag) const {
    return window_ != nullptr ? dynamic_cast<CommonButton*>(window_->getChildByTag(tag)) : nullptr;
}

// ----- refreshing ---------------------------------------------------------------------------

void EquipmentState::onResume() {
    State::onResume();
    // A screen pushed over this one, such as an item list or the strengthening screen, may have
    // changed the equipment, so the figure is read again on return.
    reload();
}

// Fetches the figure first and then redraws from it, so the later steps see one and the same
// figure. Modes without a case keep the figure given at creation, since they show someone or
// something the user data is not asked for here.
void EquipmentState::reload() {
    UserDataManager* users = UserDataManager::getInstance();
    PlayerPtr fresh;
    switch (mode_) {
    case MODE_HOME_PLAYER:
        fresh = users->getPlayerModel(-1);
        presetNumber_ = users->getCurrentEquipmentId();
        break;
    case MODE_HOME_PRESET: fresh = users->getPlayerModel(presetNumber_); break;
    case MODE_DUNGEON_PLAYER:
        fresh = DungeonManager::getInstance()->getPlayer();
        // A freshly fetched runner gets the current party abilities before its status is read
        // below; otherwise the numbers could lag behind the yellow marks of reloadStatus.
        if (fresh != nullptr) fresh->updateAbilityEffect(DungeonManager::getInstance()->getAbilities());
        break;
    case MODE_GUARDIAN: fresh = users->getPlayerGuardianModel(figure_->getId()); break;
    default: break;
    }
    // A figure that cannot be read again (no record) keeps the one shown.
    if (fresh != nullptr) figure_ = std::move(fresh);
    // Compares pointers and not contents. A fetched figure that is a new object would leave the
    // helper working on the old one.
    if (guardianEquipment_ != nullptr && guardianEquipment_->getGuardian() != figure_) {
        guardianEquipment_ = GuardianEquipmentImpl::create(figure_);
    }

    if (mode_ == MODE_HOME_PRESET) {
        // A preset with nothing worn has no figure to edit. The avatar is hidden for the same
        // reason further down.
        if (editButton_ != nullptr) editButton_->setActive(!figure_->isPlayerNaked());
        if (presetResetButton_ != nullptr) presetResetButton_->setVisible(users->isEquippedAtLeastOne(presetNumber_));
    }
    auto* name = static_cast<DefaultLabel*>(window_->getChildByTag(TAG_NAME));
    if (mode_ == MODE_HOME_PRESET) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_equip_preset_setnumber"));
        text->assign("#1#", presetNumber_);
        name->setString(text->toString());
    } else {
        name->setString(figure_->getName());
    }
    auto* title = static_cast<DefaultLabel*>(window_->getChildByTag(TAG_TITLE));
    title->setString(TitleManager::getInstance()->getName(titleKey(), false));
    title->setColor(ColorCode::TITLE);
    // A title can be gained or dropped while the sheet is open, so the ID line is moved again by
    // the same rule as in buildHeader.
    idLabel_->setPositionY(titleKey() >= 1 ? 812.f : 828.f);

    avatar_->setModel(figure_, true);
    avatar_->setVisible(!figure_->isPlayerNaked());

    reloadSlots();
    reloadStatus();
    reloadAbility();
}

void EquipmentState::reloadSlots() {
    // This comparison, and the one for the accessories below, relies on the order in which the
    // modes are declared; a new mode has to be placed with both in mind.
    const bool mainTaps = mode_ < MODE_OTHER && editable_;
    for (const MainSlot& slot : kMainSlots) {
        if (EquipmentButton* button = getSlot(slot.tag)) {
            button->setItem(orEmpty(itemAt(*figure_, slot.kind, -1), slot.kind), mainTaps);
        }
    }
    const bool guardianSlots = mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN;
    // A guardian has the use of the full set of accessory slots, while other figures have as many
    // as their own count says.
    const int count = guardianSlots ? ACCESSORY_SLOTS : figure_->getAccessoryCount();
    const auto accessories = figure_->getAccessories();
    auto accessoryAt = [&accessories](int i) -> ItemPtr {
        // The map counts from 1 and the buttons from 0, hence the shift. A number missing from the
        // map is a bare slot, not an error.
        auto it = accessories.find(i + 1);
        return it != accessories.end() ? it->second : nullptr;
    };
    for (int i = 0; i < ACCESSORY_SLOTS; ++i) {
        EquipmentButton* button = getSlot(TAG_ACCESSORY_FIRST + i);
        if (button == nullptr) continue;
        // With a count of 3, slots 0 to 2 show items or placeholders. Slot 3 is the next to unlock
        // and carries the price of the fourth accessory in a home mode; later slots, and slot 3
        // elsewhere, are locked with -1 in place of a price.
        if (mode_ <= MODE_OTHER) {
            if (i < count) {
                button->setItem(orEmpty(accessoryAt(i), kKindAccessory), editable_);
            } else if (i == count && isHomeMode()) {
                button->setLock(count, UnlockAccessoryDialog::getPrice(count + 1));
            } else {
                button->setLock(i, -1);
            }
        } else {
            // In the modes after MODE_OTHER a slot past the count looks bare and not locked.
            button->setItem(orEmpty(i < count ? accessoryAt(i) : nullptr, kKindAccessory), editable_);
        }
    }
    if (!powerUp_) return;
    const struct {
        int tag;
        int kind;
    } powerUps[] = {{TAG_POWER_UP_RIGHT, kKindWeapon}, {TAG_POWER_UP_BODY, kKindArmor}, {TAG_POWER_UP_LEFT, kKindShield}};
    for (const auto& p : powerUps) {
        CommonButton* button = getPowerUpButton(p.tag);
        if (button == nullptr) continue;
        const ItemPtr item = itemAt(*figure_, p.kind, -1);
        bool canGrow = false;
        if (!isEmptyItem(item)) {
            // An item without its master row can no longer be strengthened.
            if (const auto master = ItemListRowParts::masterOf(item)) {
                // Below the maximum level there is still something to gain; at the maximum the
                // item can continue only if canEnhanceByTane says so. openStrengthen trusts the
                // button state set here.
                canGrow = item->getLevel() < master->getMaxLevel() || item->canEnhanceByTane();
            }
        }
        button->setActive(canGrow);
    }
}

void EquipmentState::reloadStatus() {
    auto* panel = static_cast<StatusPanel*>(window_->getChildByTag(TAG_STATUS));
    if (panel == nullptr) return;
    if (mode_ == MODE_EVENT_TOWER_BOSS) {
        panel->setQuestionAll();
        return;
    }
    // Without a battle status the panel keeps the values it had; the colours below are still set.
    if (const auto status = figure_->getBattleStatus()) {
        panel->setHp(status->getHp());
        panel->setAttack(status->getAttack());
        panel->setDefense(status->getDefense());
        panel->setSpeed(status->getSpeed());
        panel->setLuck(status->getLuck());
        panel->setCoin(status->getCoinMul());
    }
    static const char* const kKeys[] = {"hp", "attack", "defense", "speed", "luck"};
    // The colours go back to normal before the early returns. A row marked for the last weapon
    // would otherwise stay yellow after that weapon is taken off.
    for (int row = 0; row < 5; ++row) panel->setColorAt(row, ColorCode::TEXT);
    if (mode_ != MODE_DUNGEON_PLAYER && mode_ != MODE_DUNGEON_GUARDIAN && mode_ != MODE_DUEL_FIGHTER) return;
    const ItemPtr right = figure_->getRightHand();
    if (isEmptyItem(right)) return;
    const auto master = ItemListRowParts::masterOf(right);
    if (master == nullptr) return;
    const auto abilities = mode_ == MODE_DUEL_FIGHTER ? DuelManager::getInstance()->getCurrentDuelPartyAbilities()
                                                      : DungeonManager::getInstance()->getAbilities();
    // abilities is declared const, so its plain decltype could not be filled. Removing the const
    // gives an empty container of the same type, as getMulArray below is handed it.
    std::remove_const_t<decltype(abilities)> kept;
    for (const auto& pair : abilities) {
        // An ability counts just when it is aimed at the equipment type of the weapon in the right
        // hand, so changing the weapon can change which rows are marked.
        if (pair.second != nullptr && pair.second->getTargetEquipType() == master->getEquipType()) kept.push_back(pair);
    }
    for (int row = 0; row < 5; ++row) {
        // Any multiplier left for a key marks its row. kKeys has to keep the order of the panel's
        // rows: index 1 is attack in both.
        if (!MasterAbilityModel::getMulArray(kept, kKeys[row]).empty()) panel->setColorAt(row, kYellow);
    }
}

void EquipmentState::reloadAbility() {
    if (abilityPanel_ == nullptr) return;
    const auto [id, level] = abilityOf();
    // The panel is kept and refilled, so an ability raised in the strengthening dialog shows its
    // new level on return. Its button is visible only where powerUp_ is set, and active while the
    // level is below the ability's maximum.
    abilityPanel_->reset(id, level);
    if (CommonButton* powerUp = abilityPanel_->getPowerUpButton()) {
        powerUp->setVisible(powerUp_);
        const auto ability = MasterAbilityModel::get(id);
        powerUp->setActive(ability != nullptr && level < ability->getMaxLevel());
    }
}

// ----- the per-frame step -------------------------------------------------------------------

void EquipmentState::update(float dt) {
    State::update(dt);
    // A single event is popped per frame and goes through dispatch even when there is none, which
    // dispatch recognises by the event 0.
    dispatch(popEvent());
}

// Routes an event in stages: guardian editing, locking and closing first, then what needs an
// editable sheet, then what works on read-only sheets too. An event from the middle stage that
// reaches a read-only sheet matches nothing further down and is dropped. So is whatever arrives
// once closing has begun.
void EquipmentState::dispatch(const StateEvent& pending) {
    const int event = pending.event;
    if (event == 0 || closing_) return;
    const bool guardianSheet = mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN;
    // Sits before the editable test, so a guardian sheet can open its edit dialog even when the
    // equipment is read-only, though not during an expedition.
    if (event == EVENT_EDIT && guardianSheet && !DungeonManager::getInstance()->getIsInExpedition()) {
        edit();
        return;
    }
    switch (event) {
    // The visible button shows the present state, so a tap asks for the opposite: tapping the
    // "off" button locks the guardian.
    case EVENT_LOCK_OFF: setGuardianLock(true); return;
    case EVENT_LOCK_ON: setGuardianLock(false); return;
    case EVENT_CLOSE: eventClose(); return;
    default: break;
    }
    if (editable_) {
        switch (event) {
        case EVENT_EDIT:
            if (isHomeMode()) edit();
            return;
        case EVENT_ESCAPE: openRetire(); return;
        case EVENT_UNLOCK_ACCESSORY:
            if (State* dialog = UnlockAccessoryDialog::create(pending.value)) {
                StateManager::getInstance()->pushState(dialog, nullptr);
            }
            return;
        case EVENT_TUTORIAL_EQUIP: finishForceEquip(); return;
        case EVENT_TUTORIAL_ESCAPE: finishForceEscape(); return;
        case EVENT_PRESET_CHANGE: openPresetList(); return;
        case EVENT_PRESET_RESET: confirmPresetReset(); return;
        case EVENT_RIGHT_HAND: eventRightHand(); return;
        case EVENT_LEFT_HAND: eventLeftHand(); return;
        case EVENT_BODY: eventBody(); return;
        case EVENT_ACCESSORY: eventAccessory(pending.value); return;
        case EVENT_POWER_UP_RIGHT: openStrengthen(TAG_POWER_UP_RIGHT); return;
        case EVENT_POWER_UP_BODY: openStrengthen(TAG_POWER_UP_BODY); return;
        case EVENT_POWER_UP_LEFT: openStrengthen(TAG_POWER_UP_LEFT); return;
        // Not a change of equipment, so the event goes on to the general switch below.
        default: break;
        }
    }
    switch (event) {
    case EVENT_ITEM_DETAIL: openItemDetail(pending.value); break;
    case EVENT_FIGURE: wave(); break;
    case EVENT_CAMERA: eventCamera(); break;
    case EVENT_ABILITY_POWER_UP: openAbilityStrengthen(); break;
    case EVENT_ABILITY_DETAIL: openAbilityDetail(); break;
    default: break;
    }
}

// ----- equipment changes --------------------------------------------------------------------

void EquipmentState::eventRightHand() { openSlotList(kKindWeapon, -1); }
void EquipmentState::eventLeftHand() { openSlotList(kKindShield, -1); }
void EquipmentState::eventBody() { openSlotList(kKindArmor, -1); }
void EquipmentState::eventAccessory(int slot) {
    // The value comes with the event and later becomes a map key and an accessory number, so it is
    // checked against the slot range first.
    if (slot < 0 || slot >= ACCESSORY_SLOTS) return;
    openSlotList(kKindAccessory, slot);
}

// Opens the list from which a slot is filled. Guardians' accessories go to the helper and their
// main slots cannot be changed; players get a list from the box or, in the dungeon, from the sack.
// What happens on a choice differs too: the dungeon changes the runner at once, the home sheets
// wait until the change is saved.
void EquipmentState::openSlotList(int kind, int slot) {
    if (kind == kKindAccessory) {
        if (mode_ == MODE_OTHER) return;
        if (mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN || mode_ == MODE_DUEL_FIGHTER) {
            if (guardianEquipment_ != nullptr) guardianEquipment_->eventAccessory(slot, this);
            return;
        }
    } else if (mode_ == MODE_OTHER || mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN ||
               mode_ == MODE_ENEMY_GUARDIAN) {
        return;
    }
    // Kept by value in the callbacks below, because updateEquipment must know which item the slot
    // held when the list was opened.
    const ItemPtr current = orEmpty(itemAt(*figure_, kind, slot), kind);
    ItemListState* list = nullptr;
    if (mode_ == MODE_HOME_PRESET) {
        // The preset being edited, which need not be the one currently in use; the last branch
        // passes the current one.
        list = ItemListState::createBoxForEquipment(current, figure_, presetNumber_);
    } else if (mode_ == MODE_DUNGEON_PLAYER) {
        list = ItemListState::createSackForEquipment(current, figure_);
        if (list != nullptr) {
            const MainSlot* main = mainSlotOf(kind);
            list->setLabel(MasterGameTextModel::get(main != nullptr ? main->sackLabel : "txt_select_accessory"));
        }
    } else {
        list = ItemListState::createBoxForEquipment(current, figure_,
                                                    UserDataManager::getInstance()->getCurrentEquipmentId());
    }
    if (list == nullptr) return;
    // The list may outlive the sheet, so its callbacks hold a weak reference and do nothing once
    // the sheet is gone.
    engine::Weak<EquipmentState> self(this);
    if (mode_ == MODE_DUNGEON_PLAYER) {
        list->setOnSelectCallback([self, kind, slot, current](ItemListState*, ItemPtr chosen) {
            if (EquipmentState* sheet = self.get()) sheet->updateEquipment(kind, slot, current, chosen);
        });
    } else {
        list->setOnSelectCallback([self, kind, slot, current](ItemListState* screen, ItemPtr chosen) {
            EquipmentState* sheet = self.get();
            if (sheet == nullptr || chosen == nullptr) return;
            engine::Weak<ItemListState> shownList(screen);
            // The list closes in the success callback, not on the tap. If saving fails it stays
            // open, with the old equipment still in place.
            sheet->commitEquipments(kind, slot, chosen, [self, shownList, kind, slot, current, chosen] {
                // The answer may arrive after a scene change took the list or the sheet away.
                ItemListState* listNow = shownList.get();
                EquipmentState* sheetNow = self.get();
                if (listNow == nullptr || sheetNow == nullptr) return;
                listNow->eventClose();
                sheetNow->updateEquipment(kind, slot, current, chosen);
            });
        });
    }
    StateManager::getInstance()->pushState(list, nullptr);
}

// Saves a home figure's equipment as a complete set: the present ids with one replaced. Accessory
// slot 1, for example, changes the entry "accessory2" and sends the other entries as they are.
// done runs only after status 0.
void EquipmentState::commitEquipments(int kind, int slot, ItemPtr chosen, std::function<void()> done) {
    if (!isHomeMode() || chosen == nullptr) return;
    const std::string key = slotKey(kind, slot);
    if (key.empty()) return;
    std::unordered_map<std::string, std::string> ids = figure_->getAllEquipmentIds();
    ids[key] = chosen->getUserItemId();
    // An "empty" placeholder is no item: it is sent as no parameter.
    for (auto& [slotName, id] : ids) {
        if (id == kEmptyId) id.clear();
    }
    UserDataManager::getInstance()->changeEquipmentsAsync(presetNumber_, ids, [done = std::move(done)](int status) {
        if (status == 0 && done) done();
    });
}

// Brings the sheet up to date after a choice. At home the change is already saved, so reading the
// figure again is enough; in the dungeon this method itself puts the item on the runner and
// adjusts the carried items. Modes in neither group are left as they are.
void EquipmentState::updateEquipment(int kind, int slot, ItemPtr previous, ItemPtr chosen) {
    if (mode_ == MODE_HOME_PLAYER || mode_ == MODE_HOME_PRESET || mode_ == MODE_GUARDIAN ||
        mode_ == MODE_DUNGEON_GUARDIAN) {
        reload();
        return;
    }
    if (mode_ != MODE_DUNGEON_PLAYER || chosen == nullptr) return;
    DungeonManager* dungeon = DungeonManager::getInstance();
    PlayerPtr runner = dungeon->getPlayer();
    if (runner == nullptr) return;
    // The setters below work on the dungeon's runner, so the sheet switches to that same object
    // instead of changing an older figure.
    figure_ = runner;
    switch (kind) {
    case kKindWeapon: runner->setRightHand(chosen); break;
    case kKindShield: runner->setLeftHand(chosen); break;
    case kKindArmor: runner->setBody(chosen); break;
    case kKindAccessory: runner->setAccessoryAt(slot + 1, chosen); break;
    default: return;
    }
    // Two cases for the sack. A worn item trades places with the chosen one; for a bare slot the
    // chosen item simply leaves the sack, which makes it shorter, and the global event announces
    // that.
    if (!isEmptyItem(previous)) {
        dungeon->changeItem(chosen, previous);
    } else {
        dungeon->removeItem(chosen->getUserItemId());
        EventManager::getInstance()->setEvent(kGlobalCarriedItemsShrank, 0);
    }
    // Comes after the setter, since the status depends on what is now worn.
    runner->updateStatus();
}

void EquipmentState::openStrengthen(int tag) {
    CommonButton* button = getPowerUpButton(tag);
    // The inactive state is tested here as well, so an item that reloadSlots found unable to grow
    // does not open the screen even if its event arrives.
    if (button == nullptr || !button->getActive()) return;
    const int kind = tag == TAG_POWER_UP_RIGHT ? kKindWeapon : tag == TAG_POWER_UP_BODY ? kKindArmor : kKindShield;
    const ItemPtr item = itemAt(*figure_, kind, -1);
    if (isEmptyItem(item)) return;
    const bool guardian = mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN;
    if (State* screen = ItemStrengthenSelectState::create(item, guardian, figure_->getId())) {
        StateManager::getInstance()->pushState(screen, nullptr);
    }
}

void EquipmentState::openItemDetail(int value) {
    // The value is the id text read as an int: find the one worn item that posts it.
    std::vector<ItemPtr> worn;
    for (const MainSlot& slot : kMainSlots) worn.push_back(itemAt(*figure_, slot.kind, -1));
    for (const auto& [slot, item] : figure_->getAccessories()) worn.push_back(item);
    // Bare slots are dropped before the search, because a null pointer or a placeholder has no
    // details to show.
    std::erase_if(worn, [](const ItemPtr& item) { return isEmptyItem(item); });
    const ItemPtr item = ItemEventValue::find(worn, value);
    if (item == nullptr) return;
    ItemDetailDialog* dialog = ItemDetailDialog::create(item);
    if (dialog == nullptr) return;
    // The lock control is offered for items at home only, where the sheet shows the user's own
    // box.
    if (isHomeMode()) dialog->addLockView(item->getUserItemId());
    StateManager::getInstance()->pushState(dialog, nullptr);
}

// ----- side actions -------------------------------------------------------------------------

void EquipmentState::eventClose() {
    if (closing_) return;
    SE::play("se_close", 0.2f);
    leave();
}

// The common way out, also used without a sound after a preset is reset. The flag is set before
// the animation starts, so a second call or a late event cannot pop another state; the pop itself
// waits for the animation to end.
void EquipmentState::leave() {
    if (closing_) return;
    closing_ = true;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void EquipmentState::wave() {
    // Starts from state 4 alone, so taps during another state do not restart or interrupt it.
    if (avatar_->getState() == 4) avatar_->setState(6, false);
}

void EquipmentState::edit() {
    if (mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN) {
        const auto guardian = UserDataManager::getInstance()->getGuardianInfo(figure_->getId());
        // The type is checked again on the tap, because dispatch sends the edit event here for
        // both guardian modes, whatever type the record has.
        if (guardian == nullptr || guardian->getType() != 1) return;
        if (State* dialog = GuardianFaceEditDialog::createDialog(guardian)) {
            StateManager::getInstance()->pushState(dialog, nullptr);
        }
        return;
    }
    if (State* menu = UserSettingSelectDialog::create(presetNumber_)) {
        StateManager::getInstance()->pushState(menu, nullptr);
    }
}

void EquipmentState::setGuardianLock(bool lock) {
    if (mode_ != MODE_GUARDIAN || lockOnButton_ == nullptr) return;
    const auto guardian = UserDataManager::getInstance()->getGuardianInfo(figure_->getId());
    if (guardian == nullptr) return;
    engine::Weak<EquipmentState> self(this);
    // The buttons are switched after the change is confirmed and not on the tap; a failure leaves
    // them showing the state that still holds. The sheet may have closed by then, hence the weak
    // reference.
    UserDataManager::getInstance()->updateGuardianLockAsync(guardian->getGuardianId(), lock, [self](int status) {
        EquipmentState* sheet = self.get();
        if (sheet != nullptr && status == 0) sheet->showLockButtons();
    });
}

void EquipmentState::showLockButtons() {
    if (lockOnButton_ == nullptr || lockOffButton_ == nullptr) return;
    const auto guardian = UserDataManager::getInstance()->getGuardianInfo(figure_->getId());
    // A record that is no longer found counts as unlocked, so one of the two buttons stays visible
    // in that case too.
    const bool locked = guardian != nullptr && guardian->getIsLocked();
    lockOnButton_->setVisible(locked);
    lockOffButton_->setVisible(!locked);
}

void EquipmentState::openAbilityDetail() {
    const auto [id, level] = abilityOf();
    if (id == 0) return;
    if (State* dialog = GuardianAbilityDetailDialog::create(id, level)) {
        StateManager::getInstance()->pushState(dialog, nullptr);
    }
}

void EquipmentState::openAbilityStrengthen() {
    if (!powerUp_ || abilityPanel_ == nullptr) return;
    UserDataManager* users = UserDataManager::getInstance();
    State* dialog = nullptr;
    // Strengthening uses up other guardians. With none suitable a message explains that, instead
    // of an empty dialog.
    if (users->getGuardianIngredients(figure_->getId()).empty()) {
        dialog = MessageDialog::create(MasterGameTextModel::get("txt_ability_strengthen_no_guardian"), true,
                                       GRAVITY_DEFAULT);
    } else {
        dialog = GuardianAbilityStrengthenDialog::create(figure_->getId());
    }
    if (dialog != nullptr) StateManager::getInstance()->pushState(dialog, nullptr);
}

void EquipmentState::openPresetList() {
    if (mode_ != MODE_HOME_PLAYER) return;
    if (State* list = PresetListState::create()) StateManager::getInstance()->pushState(list, nullptr);
}

void EquipmentState::confirmPresetReset() {
    if (mode_ != MODE_HOME_PRESET || presetResetButton_ == nullptr) return;
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_equip_preset_reset_confirm"));
    text->assign("#1#", presetNumber_);
    ConfirmDialog* dialog = ConfirmDialog::create(text->toString(), true, GRAVITY_DEFAULT);
    if (dialog == nullptr) return;
    engine::Weak<EquipmentState> self(this);
    // The answer arrives when the dialog is popped; whatever is not the confirming event leaves
    // the preset untouched.
    StateManager::getInstance()->pushState(dialog, [self](StateEvent answer) {
        EquipmentState* sheet = self.get();
        if (sheet != nullptr && answer.event == kConfirmYes) sheet->resetPreset();
    });
}

void EquipmentState::resetPreset() {
    // The wallet and gem buttons are blocked while the request runs. The callback looks the home
    // scene up anew and frees them whatever the status is, and even if the sheet is gone, so a
    // failure does not leave them blocked.
    if (HomeScene* home = runningHome()) home->setEnableWalletAndGemButton(false);
    std::unordered_map<std::string, std::string> ids;
    // Empty ids clear the slots, as in commitEquipments. "head" is cleared too, although slotKey
    // does not produce it.
    for (const char* key : {"right", "left", "body", "head"}) ids[key] = "";
    for (int i = 0; i < ACCESSORY_SLOTS; ++i) ids[slotKey(kKindAccessory, i)] = "";
    engine::Weak<EquipmentState> self(this);
    UserDataManager::getInstance()->changeEquipmentsAsync(presetNumber_, ids, [self](int status) {
        if (HomeScene* home = runningHome()) home->setEnableWalletAndGemButton(true);
        EquipmentState* sheet = self.get();
        // The emptied preset is not shown again: the sheet goes, with no closing sound.
        if (sheet != nullptr && status == 0) sheet->leave();
    });
}

void EquipmentState::openRetire() {
    if (State* dialog = RetireDialog::create()) StateManager::getInstance()->pushState(dialog, nullptr);
}

// ----- the screenshot -----------------------------------------------------------------------

void EquipmentState::setScreenshotLook(bool shooting) {
    if (shooting) {
        hiddenForShot_.clear();
        std::vector<engine::Node*> hide = {editButton_, escapeButton_, cameraButton_, presetChangeButton_,
                                           window_->getCloseButton()};
        for (int tag : {TAG_POWER_UP_RIGHT, TAG_POWER_UP_BODY, TAG_POWER_UP_LEFT}) hide.push_back(getPowerUpButton(tag));
        for (engine::Node* node : hide) {
            if (node == nullptr) continue;
            // The old visibility is stored with each node, so one that was already hidden does not
            // reappear after the shot.
            hiddenForShot_.emplace_back(node, node->isVisible());
            node->setVisible(false);
        }
        if (background != nullptr) background->setOpacity(250);
        titleLogo_->setVisible(true);
        hiddenHomeOverlay_ = engine::Weak<engine::Node>();
        if (HomeScene* home = runningHome()) {
            if (engine::Node* overlay = home->getChildByTag(kHomeOverlayTag)) {
                hiddenHomeOverlayWasVisible_ = overlay->isVisible();
                overlay->setVisible(false);
                // Held weakly because the overlay belongs to the home scene, not to this sheet,
                // and could be removed before the look is restored.
                hiddenHomeOverlay_ = overlay;
            }
        }
        return;
    }
    for (auto& [node, wasVisible] : hiddenForShot_) node->setVisible(wasVisible);
    hiddenForShot_.clear();
    titleLogo_->setVisible(false);
    if (background != nullptr) background->setOpacity(200);
    if (engine::Node* overlay = hiddenHomeOverlay_.get()) overlay->setVisible(hiddenHomeOverlayWasVisible_);
    hiddenHomeOverlay_ = engine::Weak<engine::Node>();
}

void EquipmentState::eventCamera() {
    // The capture answers later. A second start in between would record the already hidden buttons
    // as hidden and lose their real state.
    if (shooting_) return;
    shooting_ = true;
    // The look is changed before the capture is requested, so the buttons are out of the picture
    // and the logo is in it.
    setScreenshotLook(true);
    lockScreen(true);
    const std::string name =
        SCREENSHOT_PREFIX +
        Converter::getFormattedDateStringForPhotoShootFileName(UserDataManager::getInstance()->getCurrentTimestamp()) +
        SCREENSHOT_SUFFIX;
    engine::Weak<EquipmentState> self(this);
    engine::captureScreen(
        [self](bool ok, const std::string& path) {
            if (EquipmentState* sheet = self.get()) {
                sheet->onCaptured(ok, path);
            } else if (ok) {
                AssetFileUtils::deleteFile(path);  // nobody will share it
            }
        },
        name);
}

// Ends what eventCamera began and then offers the picture for sharing. Look, flag and lock are
// restored before the test for success, so a failed capture does not leave the sheet locked or
// without its buttons.
void EquipmentState::onCaptured(bool ok, const std::string& path) {
    if (ok) LocalStorage::getInstance()->disableBackup(path);
    setScreenshotLook(false);
    shooting_ = false;
    lockScreen(false);
    // A failed capture has no picture to share: the sheet just comes back.
    if (!ok) return;
    ShareState* share = ShareState::create(SHARE_TYPE_EQUIPMENT, getShareText(), path, 0);
    if (share == nullptr) {
        AssetFileUtils::deleteFile(path);
        return;
    }
    // The file is needed until the share screen answers and is deleted then, whatever the answer.
    // The callback holds its own copy of the path and does not depend on the sheet.
    StateManager::getInstance()->pushState(share, [path](StateEvent) { AssetFileUtils::deleteFile(path); });
}

std::string EquipmentState::getShareText() const {
    UserDataManager* users = UserDataManager::getInstance();
    auto text = TemplateModel::create(
        SocialManager::getInstance()->getShareMessage("txt_share_equipment_message", users->getName(),
                                                      users->getTowerCode()));
    // The placeholder takes the name of the figure shown, which for a guardian differs from the
    // user's name passed in above.
    text->assign("#name#", figure_->getName());
    return text->toString();
}

// ----- tutorial guides ----------------------------------------------------------------------

engine::Sprite* EquipmentState::addGuideFinger(const engine::Vec2& at, float rotation, const engine::Vec2& nudge) {
    engine::Sprite* finger = assetSprite("image/ui/navi_finger.png");
    if (finger == nullptr) return nullptr;
    namespace act = engine::act;
    finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
    finger->setScale(0.7f);
    finger->setRotation(rotation);
    finger->setPosition(at);
    window_->addChild(finger, INT_MAX);
    // Glides by the nudge within half a second, then jumps back in no time. The two moves cancel
    // out, so the finger does not drift: with a nudge of (5, -10) it goes from (350, 490) to (355,
    // 480) and starts again at (350, 490).
    finger->runAction(act::repeatForever(
        act::sequence({act::ease(engine::EaseKind::QuadOut, act::moveBy(0.5f, nudge)),
                       act::moveBy(0.f, engine::Vec2(-nudge.x, -nudge.y))})));
    return finger;
}

ScreenButton* EquipmentState::addGuideTapArea(int event, const engine::Vec2& at) {
    ScreenButton* area =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, event, 0);
    if (area == nullptr) return nullptr;
    area->setIsColliderFromParentPos(true);
    area->setColliderSize(engine::Size(180.f, 180.f));
    area->setPosition(at);
    // Above the lock's blocker, which keeps every other touch away.
    addChild(area, INT_MAX);
    area->eventDispatcher()->setEnabled(true);
    return area;
}

// Locks the screen and leaves one tap area that answers. The two references belong to the caller,
// which keeps a separate pair for each guide; a pair whose area is already set means the guide is
// running, and a second start would take a lock that endGuide releases just once.
void EquipmentState::startGuide(ScreenButton*& area, engine::Sprite*& finger, int event, const engine::Vec2& fingerAt,
                                float rotation, const engine::Vec2& nudge, const engine::Vec2& tapAt) {
    if (area != nullptr) return;
    lockScreen(true);
    // Counts the locks held by guides, so the destructor can give back exactly those still open;
    // endGuide counts down again.
    ++guideLocks_;
    finger = addGuideFinger(fingerAt, rotation, nudge);
    area = addGuideTapArea(event, tapAt);
}

// Returns true only when the guide was really running. A repeated tap event therefore neither
// unlocks twice nor triggers the follow-up action a second time.
bool EquipmentState::endGuide(ScreenButton*& area, engine::Sprite*& finger) {
    if (area == nullptr) return false;
    SE::play("se_click", 0.3f);
    if (finger != nullptr) finger->removeFromParent();
    area->removeFromParent();
    finger = nullptr;
    area = nullptr;
    lockScreen(false);
    --guideLocks_;
    return true;
}

void EquipmentState::startForceEquip() {
    // The finger points at the armor slot, which buildSlots puts at (306, 508), and the tap area
    // covers it.
    startGuide(tutorialTapArea_, tutorialFinger_, EVENT_TUTORIAL_EQUIP, engine::Vec2(350.f, 490.f), 0.f,
               engine::Vec2(5.f, -10.f), engine::Vec2(320.f, 530.f));
}

void EquipmentState::finishForceEquip() {
    // The guide's area caught the tap in place of the slot, so the armor list is opened here by
    // hand, after the lock is gone.
    if (endGuide(tutorialTapArea_, tutorialFinger_)) eventBody();
}

void EquipmentState::addForceEscape() {
    // Only the dungeon sheet answers the guide's tap; anywhere else it would lock for ever.
    if (!editable_ || mode_ != MODE_DUNGEON_PLAYER) return;
    startGuide(escapeTapArea_, escapeFinger_, EVENT_TUTORIAL_ESCAPE, engine::Vec2(100.f, 100.f), 240.f,
               engine::Vec2(-5.f, -10.f), engine::Vec2(100.f, 30.f));
}

void EquipmentState::finishForceEscape() {
    // As with the equip guide, the tap did not reach the button underneath, so its action is
    // carried out here.
    if (endGuide(escapeTapArea_, escapeFinger_)) openRetire();
}

}  // namespace tovra
