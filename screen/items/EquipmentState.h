// tovra::EquipmentState: the character sheet: one full-screen window showing a single figure
// (the player at home or in a run, a saved preset, another player, a guardian, a boss or a duel
// fighter) with its name, title, id, level, status, records or guardian facts, the drawn
// figure, the three main slots and the six accessory slots. Eleven modes, one creator each.
//
// At home (modes 0 and 1) an equipment change is a server action on one preset: the sheet
// shows it only after the server confirmed it, and the list stays open on a failure. In a run
// (mode 2) the change goes straight into the run's state. Side actions: close, wave, profile
// menu or guardian face, guardian lock, ability detail and strengthening, presets, the
// screenshot handed to the share screen, retiring from a run and two tutorial guides.
//
// Every asynchronous completion (server answers, the capture) holds the sheet and the list
// weakly and does nothing once either is gone. Locks taken for a guide or the screenshot are
// given back if the sheet leaves the stage first. Non-editable sheets never start a guide.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/State.h"
#include "platform/engine/RefCounted.h"

class CommonButton;
class MessageButton;

namespace engine {
class Sprite;
}

namespace tovra {

class AbilityPanel;
class Avatar;
class EquipmentButton;
class GuardianEquipmentImpl;
class GuardianInfoModel;
class ItemListState;
class MasterCharactorModel;
class PlayerModel;
class ScreenButton;
class UserItemModel;
class Window;

class EquipmentState : public State {
public:
    // The sheet's modes.
    enum Type : int {
        MODE_HOME_PLAYER = 0,
        MODE_HOME_PRESET = 1,
        MODE_DUNGEON_PLAYER = 2,
        MODE_OTHER = 3,
        MODE_GUARDIAN = 4,
        MODE_DUNGEON_GUARDIAN = 5,
        MODE_ENEMY_PLAYER = 6,
        MODE_ENEMY_GUARDIAN = 7,
        MODE_OTHER_GUARDIAN = 8,
        MODE_EVENT_TOWER_BOSS = 9,
        MODE_DUEL_FIGHTER = 10,
    };
    using Mode = Type;
    enum Event : int {
        EVENT_EDIT = 1001,
        EVENT_FIGURE = 1002,
        EVENT_RIGHT_HAND = 1003,
        EVENT_LEFT_HAND = 1004,
        EVENT_BODY = 1005,
        EVENT_ACCESSORY = 1006,
        EVENT_ESCAPE = 1007,
        EVENT_UNLOCK_ACCESSORY = 1008,
        EVENT_POWER_UP_RIGHT = 1009,
        EVENT_POWER_UP_BODY = 1010,
        EVENT_POWER_UP_LEFT = 1011,
        EVENT_CAMERA = 1012,
        EVENT_CLOSE = 1013,
        EVENT_ITEM_DETAIL = 1014,
        EVENT_TUTORIAL_EQUIP = 1015,
        EVENT_TUTORIAL_ESCAPE = 1016,
        EVENT_PRESET_CHANGE = 1017,
        EVENT_PRESET_RESET = 1018,
        EVENT_LOCK_ON = 1019,
        EVENT_LOCK_OFF = 1020,
        EVENT_ABILITY_DETAIL = 1021,
        EVENT_ABILITY_POWER_UP = 1022,
    };
    // Children of the window.
    static constexpr int TAG_NAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_ID = 3;
    static constexpr int TAG_FIGURE = 4;
    static constexpr int TAG_RIGHT_HAND = 5;
    static constexpr int TAG_BODY = 6;
    static constexpr int TAG_LEFT_HAND = 7;
    static constexpr int TAG_STATUS = 8;
    static constexpr int TAG_ACCESSORY_FIRST = 9;  // 9 to 14
    static constexpr int TAG_POWER_UP_RIGHT = 20;
    static constexpr int TAG_POWER_UP_BODY = 21;
    static constexpr int TAG_POWER_UP_LEFT = 22;
    static constexpr int ACCESSORY_SLOTS = 6;
    // The date text of the picture's name (with the hour, so that shots an hour apart never share
    // a file) sits between these.
    static constexpr const char* SCREENSHOT_PREFIX = "qm_eq_";
    static constexpr const char* SCREENSHOT_SUFFIX = ".png";

    using ItemPtr = std::shared_ptr<UserItemModel>;
    using PlayerPtr = std::shared_ptr<PlayerModel>;

    // The player's own sheet at home, on the current equipment preset.
    static EquipmentState* createHomePlayer(PlayerPtr figure);
    // One of the player's saved equipment presets.
    static EquipmentState* createHomePresetAt(PlayerPtr figure, int presetNumber);
    // The player inside a tower run.
    static EquipmentState* createDungeonPlayer(PlayerPtr figure);
    // Another player's sheet (a visited tower's owner, rankings, boards, meetings in a run).
    static EquipmentState* createOther(PlayerPtr player);
    // One of the player's guardians.
    static EquipmentState* createGuardian(PlayerPtr figure, bool editable, bool powerUp, const std::string& guardianId,
                                          bool hideLock);
    // A guardian ally's sheet inside a run.
    static EquipmentState* createDungeonGuardian(PlayerPtr player, int stamina, const std::string& guardianId);
    // An enemy player.
    static EquipmentState* createEnemyPlayer(PlayerPtr figure);
    // An enemy guardian, its facts from the given guardian record.
    static EquipmentState* createEnemyGuardian(PlayerPtr figure, std::shared_ptr<GuardianInfoModel> guardianInfo,
                                               const std::string& guardianId);
    // A guardian built from master data (shop, pack and invitation guardians); the flag has no effect.
    static EquipmentState* createOtherGuardian(PlayerPtr figure,
                                               std::shared_ptr<MasterCharactorModel> masterCharacter, bool flag);
    // The sheet of an event tower's boss.
    static EquipmentState* createForEventTowerBoss(PlayerPtr boss);
    // A duel opponent's sheet.
    static EquipmentState* createDuelFighter(PlayerPtr player, std::shared_ptr<MasterCharactorModel> character);
    // The general creator every one above calls; no object when init fails.
    static EquipmentState* create(Type mode, PlayerPtr figure, bool editable, bool powerUp, int stamina,
                                  const std::string& guardianId, std::shared_ptr<GuardianInfoModel> guardianInfo,
                                  int presetNumber, std::shared_ptr<MasterCharactorModel> masterCharacter,
                                  bool hideLock);

    // True for the modes whose sheet shows the figure's title: 0, 2, 3, 6 and 10.
    static bool shouldDisplayTitle(Type mode);

    ~EquipmentState() override;

    bool init() override;
    // Refreshes everything that can change.
    void reload();
    void onResume() override;
    void update(float dt) override;

    // --- equipment changes ---
    void eventRightHand();
    void eventLeftHand();
    void eventBody();
    void eventAccessory(int slot);
    // Sends the preset with that slot changed; calls `done` only on status 0. Home modes only.
    void commitEquipments(int kind, int slot, ItemPtr chosen, std::function<void()> done);
    // Shows a confirmed change at home (and on guardian sheets), or applies one to the run.
    void updateEquipment(int kind, int slot, ItemPtr previous, ItemPtr chosen);

    // --- side actions ---
    void eventClose();
    void eventCamera();
    std::string getShareText() const;
    // The forced-retire guide (dungeon sheet only).
    void addForceEscape();

    // --- inspection ---
    Mode getMode() const { return mode_; }
    PlayerPtr getPlayer() const { return figure_; }
    int getStamina() const { return stamina_; }
    const std::string& getGuardianId() const { return guardianId_; }
    std::shared_ptr<MasterCharactorModel> getCharacter() const { return masterCharacter_; }
    std::shared_ptr<GuardianInfoModel> getGuardianInfo() const { return guardianInfo_; }
    bool getEditable() const { return editable_; }
    bool getPowerUp() const { return powerUp_; }
    int getPresetNumber() const { return presetNumber_; }
    bool getHideLock() const { return hideLock_; }
    std::shared_ptr<GuardianEquipmentImpl> getGuardianEquipment() const { return guardianEquipment_; }
    Window* getSheetWindow() const { return window_; }
    Avatar* getAvatar() const { return avatar_; }
    EquipmentButton* getSlot(int tag) const;
    CommonButton* getEditButton() const { return editButton_; }
    CommonButton* getEscapeButton() const { return escapeButton_; }
    CommonButton* getCameraButton() const { return cameraButton_; }
    CommonButton* getLockOnButton() const { return lockOnButton_; }
    CommonButton* getLockOffButton() const { return lockOffButton_; }
    CommonButton* getPowerUpButton(int tag) const;
    MessageButton* getPresetResetButton() const { return presetResetButton_; }
    MessageButton* getPresetChangeButton() const { return presetChangeButton_; }
    AbilityPanel* getAbilityPanel() const { return abilityPanel_; }
    engine::Sprite* getTitleLogo() const { return titleLogo_; }
    engine::Node* getRecordsBox() const { return recordsBox_; }
    ScreenButton* getTutorialTapArea() const { return tutorialTapArea_; }
    ScreenButton* getEscapeTapArea() const { return escapeTapArea_; }

protected:
    EquipmentState(Type mode, PlayerPtr figure, bool editable, bool powerUp, int stamina, std::string guardianId,
                   std::shared_ptr<GuardianInfoModel> guardianInfo, int presetNumber,
                   std::shared_ptr<MasterCharactorModel> masterCharacter, bool hideLock);

private:
    // The out-animation, then the pop (once); eventClose plays "se_close" first.
    void leave();
    bool isHomeMode() const { return mode_ == MODE_HOME_PLAYER || mode_ == MODE_HOME_PRESET; }
    bool isGuardianMode() const {
        return mode_ == MODE_GUARDIAN || mode_ == MODE_DUNGEON_GUARDIAN || mode_ == MODE_ENEMY_GUARDIAN;
    }
    // The guardian record behind a guardian sheet: the given one in mode 7, else the player's.
    std::shared_ptr<GuardianInfoModel> guardianRecord() const;
    // The ability id and level the panel shows (id 0 when none).
    std::pair<int, int> abilityOf() const;
    int titleKey() const;

    bool buildHeader();
    bool buildModeBlock();
    bool buildRecordsBox();
    bool buildSlots();
    void reloadSlots();
    void reloadStatus();
    void reloadAbility();

    void dispatch(const StateEvent& pending);
    void openSlotList(int kind, int slot);
    void openStrengthen(int tag);
    void openItemDetail(int value);
    void wave();
    void edit();
    void setGuardianLock(bool lock);
    void showLockButtons();
    void openAbilityDetail();
    void openAbilityStrengthen();
    void openPresetList();
    void confirmPresetReset();
    void resetPreset();
    void openRetire();
    void startForceEquip();
    void finishForceEquip();
    void finishForceEscape();
    // A guide: the screen locked, a pointing finger and the one tap area that answers.
    void startGuide(ScreenButton*& area, engine::Sprite*& finger, int event, const engine::Vec2& fingerAt,
                    float rotation, const engine::Vec2& nudge, const engine::Vec2& tapAt);
    // Ends a running guide (false when none runs) and gives its lock back.
    bool endGuide(ScreenButton*& area, engine::Sprite*& finger);
    engine::Sprite* addGuideFinger(const engine::Vec2& at, float rotation, const engine::Vec2& nudge);
    ScreenButton* addGuideTapArea(int event, const engine::Vec2& at);
    void setScreenshotLook(bool shooting);
    void onCaptured(bool ok, const std::string& path);

    // Arguments.
    Mode mode_;
    PlayerPtr figure_;
    bool editable_;
    bool powerUp_;
    int stamina_;
    std::string guardianId_;
    std::shared_ptr<GuardianInfoModel> guardianInfo_;
    int presetNumber_;
    std::shared_ptr<MasterCharactorModel> masterCharacter_;
    bool hideLock_;
    std::shared_ptr<GuardianEquipmentImpl> guardianEquipment_;

    // Nodes, held by the engine's child references.
    ScreenButton* tutorialTapArea_ = nullptr;
    engine::Sprite* tutorialFinger_ = nullptr;
    ScreenButton* escapeTapArea_ = nullptr;
    engine::Sprite* escapeFinger_ = nullptr;
    CommonButton* editButton_ = nullptr;
    CommonButton* escapeButton_ = nullptr;
    CommonButton* cameraButton_ = nullptr;
    CommonButton* lockOnButton_ = nullptr;
    CommonButton* lockOffButton_ = nullptr;
    MessageButton* presetResetButton_ = nullptr;
    MessageButton* presetChangeButton_ = nullptr;
    AbilityPanel* abilityPanel_ = nullptr;
    engine::Sprite* titleLogo_ = nullptr;
    engine::Node* recordsBox_ = nullptr;
    engine::Node* idLabel_ = nullptr;
    Window* window_ = nullptr;
    Avatar* avatar_ = nullptr;

    // Locks this sheet holds (given back when it leaves the stage first).
    int guideLocks_ = 0;
    bool shooting_ = false;
    bool closing_ = false;
    // What the screenshot hid, restored as it was.
    std::vector<std::pair<engine::Node*, bool> > hiddenForShot_;
    engine::Weak<engine::Node> hiddenHomeOverlay_;
    bool hiddenHomeOverlayWasVisible_ = false;
};

}  // namespace tovra
