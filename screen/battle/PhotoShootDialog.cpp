/*
 * Builds a souvenir picture as a small node tree, then runs it through entry, capture and sharing.
 * The two init methods differ in layout only: both call startCommon first, then
 * prepareSocialButtons, then build the photo with the party as its children, and end with
 * startEntry. After that update handles the button events, with closing and capturing as guards so
 * that neither action starts during the other. A capture hides the controls, moves the photo, and
 * returns through onCaptured, which restores the screen before it opens the share screen.
 * starReward is shared by all these steps and drops to 0 once used.
 */
#include "screen/battle/PhotoShootDialog.h"

#include <ctime>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterPhotoshootModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/PlayerModel.h"
#include "model/SupplyCampaignModel.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Capture.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/ShareState.h"
#include "store/LocalStorage.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "view/Avatar.h"

namespace tovra {

namespace act = engine::act;

namespace {

// Default figure scale; placeMember replaces it when given a scale above 0.
constexpr float kPhotoAvatarScale = 0.6f;
constexpr int kPoseReset = 3;

// Falls back to a sprite without an image when the path is empty or the image cannot be loaded, so
// callers can go on to set anchors and add children.
engine::Sprite* spriteOrBlank(const std::string& path) {
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    return sprite ? sprite : engine::Sprite::create();
}

// Depth 10 puts the text above the frame (5), the floor number (6) and the photo (1) when the
// parent is root. Returns null, with nothing added, if the label cannot be made.
DefaultLabel* blackText(engine::Node* parent, const std::string& text, const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create(text, 29.f);
    if (!label) return nullptr;
    label->setColor(engine::Rgb::Black);
    label->setPosition(at);
    parent->addChild(label, 10);
    return label;
}

// The search resumes after the inserted text, so a replacement that itself contains the marker is
// not expanded again. The marker must not be empty: an empty one is found at every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Battle positions are 0 for the player and 1 and 2 for the allies, so an ally's slot needs 1
// added before it is passed here.
bool fallen(int position) { return BattleManager::getInstance()->getAllyHp(position) < 1; }

}  // namespace

PhotoShootDialog* PhotoShootDialog::createForCentral(int id) {
    return engine::twoPhaseCreate(new PhotoShootDialog(), [&](PhotoShootDialog* s) { return s->initCentralTowerview(id); });
}

PhotoShootDialog* PhotoShootDialog::createForEvent(int id, std::shared_ptr<MasterPhotoshootModel> r) {
    return engine::twoPhaseCreate(new PhotoShootDialog(),
                                  [&](PhotoShootDialog* s) { return s->initEventTowerView(id, std::move(r)); });
}

std::string PhotoShootDialog::getPathEnemyPhoto(int id) {
    return AssetFileUtils::getAssetPath("image/dungeon/photoshoot/photo_" + std::to_string(id) + ".png");
}

// root sits at (320, 480) and its children are placed relative to that point: a photo at (0, -93)
// has its anchor at (320, 387) on the dialog. On failure root stays null, so both init methods
// must stop there.
bool PhotoShootDialog::startCommon() {
    if (!initDialog(true)) return false;
    root = engine::Node::create();
    root->setPosition(engine::Vec2(320.f, 480.f));
    addChild(root);
    return true;
}

// Settles the reward and creates the controls. They are added to the dialog, not to root, so
// moving the photo for a capture leaves them in place.
void PhotoShootDialog::prepareSocialButtons() {
    DungeonManager* run = DungeonManager::getInstance();
    // Stays 0 when this run has already been shared, which makes the reward 0 and hides both the
    // star counter and the campaign label.
    multiplier = 0;
    if (!run->getIsSocialShared()) {
        const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
        const auto supply = environment ? environment->getStarSupply() : nullptr;
        // Without a star supply the plain reward counts once. A multiplier of 2 doubles the reward
        // and also shows the campaign label below; a multiplier of 1 shows only the counter.
        multiplier = supply ? supply->getMultipler(UserDataManager::getInstance()->getCurrentTimestamp()) : 1;
    }
    starReward = multiplier * Config::SHARING_STAR_REWARD;

    closeButton = CircleButton::create(CircleButton::NO, EVENT_CLOSE);
    if (closeButton) {
        closeButton->setPosition(engine::Vec2(224.f, 107.f));
        addChild(closeButton, 0, TAG_CLOSE);
    }
    starCounter = MoneyPanel::create(MoneyPanel::STAR, starReward, MoneyPanel::CENTER, false, "");
    if (starCounter) {
        starCounter->setPosition(engine::Vec2(416.f, 206.f));
        starCounter->setVisible(starReward > 0);
        addChild(starCounter, 3);
    }
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_star_supply_campaign"));
    text->assign("#1#", multiplier);
    campaignLabel = EdgeLabel::create(text->toString(), 28.f);
    if (campaignLabel) {
        campaignLabel->setMainColor(ColorCode::RED);
        campaignLabel->setEdgeColor(ColorCode::CAMPAIGN_EDGE);
        campaignLabel->setPosition(engine::Vec2(416.f, 234.f));
        campaignLabel->setVisible(multiplier >= 2);
        addChild(campaignLabel, 3);
    }
    cameraButton = CircleButton::create(CircleButton::CAMERA, EVENT_CAMERA, true);
    if (cameraButton) {
        cameraButton->setPosition(engine::Vec2(416.f, 107.f));
        addChild(cameraButton, 0, TAG_CAMERA);
    }
}

Avatar* PhotoShootDialog::createAvatar(const std::shared_ptr<PlayerModel>& player) {
    Avatar* avatar = Avatar::create();
    if (!avatar) return nullptr;
    avatar->showShadow(false);
    avatar->setModel(player, true);
    avatar->setScale(kPhotoAvatarScale);
    avatar->setState(kPoseReset, false);
    return avatar;
}

// Adds one party member's figure and name label to the photo, so both positions are in the photo's
// own coordinates and both move with it. index is 0 to 2, as in figures and nameLabels; an entry
// stays null when its node cannot be made. Returns null if there is no figure, and then no name is
// drawn either.
Avatar* PhotoShootDialog::placeMember(int index, const std::shared_ptr<PlayerModel>& member, engine::Sprite* photo,
                                      const engine::Vec2& at, float rotation, const engine::Vec2& labelAt,
                                      int figureDepth, int labelDepth, float scale) {
    Avatar* figure = createAvatar(member);
    if (!figure) return nullptr;
    // A scale of 0 keeps the one createAvatar has set.
    if (scale > 0.f) figure->setScale(scale);
    figure->setPosition(at);
    figure->setRotation(rotation);
    photo->addChild(figure, figureDepth);
    figures[index] = figure;
    if (EdgeLabel* name = EdgeLabel::create(member ? member->getName() : std::string(), 24.f)) {
        name->setPosition(labelAt);
        photo->addChild(name, labelDepth);
        nameLabels[index] = name;
    }
    return figure;
}

// The photo has to exist before the party is placed, since its width sets their positions and it
// becomes their parent. startEntry comes last because it hides the buttons and covers the finished
// photo.
bool PhotoShootDialog::initCentralTowerview(int id) {
    if (!startCommon()) return false;
    monsterId = id;
    DungeonManager* run = DungeonManager::getInstance();
    prepareSocialButtons();

    setPhotoFrame("image/dungeon/photoshoot/photoframe.png");
    enemyPhoto = spriteOrBlank(getPathEnemyPhoto(id));
    enemyPhoto->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    enemyPhoto->setPosition(engine::Vec2(0.f, -93.f));
    root->addChild(enemyPhoto, 1);
    setFloorNumber(run->getFloorNum());

    const float w = enemyPhoto->getContentSize().width;
    const bool playerDown = fallen(0);
    // A fallen player is turned by 90 degrees and drawn lower, at y 43 instead of 163, with the
    // name following down from 353 to 173. Depth 1000 draws the player in front of the allies'
    // figures (2), while the allies' names share the top depth.
    placeMember(0, run->getPlayer(), enemyPhoto, playerDown ? engine::Vec2(w * 0.5f, 43.f) : engine::Vec2(w * 0.5f, 163.f),
                playerDown ? 90.f : 0.f, engine::Vec2(w * 0.5f, playerDown ? 173.f : 353.f), 1000, 2, 0.f);
    struct Ally {
        int slot;
        float side;  // -1 left, +1 right
        std::string* name;
    };
    // side mirrors one set of numbers. With a photo 640 wide, the left ally stands at x 160,
    // tilted by -10 degrees, with the name at x 130; when fallen the ally lies at x 200, turned by
    // -90. The right ally gets x 480, 10 degrees and x 510, or x 440 and 90.
    for (const Ally& a : {Ally{0, -1.f, &ally1Name}, Ally{1, 1.f, &ally2Name}}) {
        const auto ally = run->getAlly(static_cast<AllyIndex>(a.slot));
        // A missing ally leaves the name empty, and the share text then gets an empty string in
        // its place.
        if (!ally) continue;
        *a.name = ally->getName();
        const bool down = fallen(a.slot + 1);
        const engine::Vec2 at = down ? engine::Vec2(w * 0.5f + a.side * 120.f, 43.f) : engine::Vec2(w * 0.5f + a.side * 160.f, 103.f);
        placeMember(a.slot + 1, ally, enemyPhoto, at, a.side * (down ? 90.f : 10.f),
                    engine::Vec2(w * 0.5f + a.side * 190.f, down ? 143.f : 283.f), 2, 1000, 0.f);
    }

    const auto boss = MasterMonsterModel::create(id);
    bossName = boss ? boss->getName() : std::string();
    auto caption = TemplateModel::create(MasterGameTextModel::get("txt_photoshoot_footer"));
    caption->assign("#1#", bossName);
    blackText(root, caption->toString(), engine::Vec2(0.f, -120.f));
    setFooterDate(Converter::getFormattedDateStringForPhotoShoot(UserDataManager::getInstance()->getCurrentTimestamp()));
    startEntry();
    return true;
}

// An empty row is refused before anything is built. The row is kept as a member because
// getShareText needs it later.
bool PhotoShootDialog::initEventTowerView(int id, std::shared_ptr<MasterPhotoshootModel> r) {
    if (!r) return false;
    if (!startCommon()) return false;
    monsterId = id;
    row = std::move(r);
    if (const auto boss = MasterMonsterModel::create(id)) bossName = boss->getName();
    prepareSocialButtons();
    // A row may name no frame. frame then stays null, and capture leaves the photo at its usual
    // height.
    if (!row->getFrame().empty()) setPhotoFrame(row->getFrame());
    const engine::Vec2 photoAt = row->getEnemyPhotoPos();
    // The 157 added here is taken off again for each member by adjustPointToPhotoshoot, so
    // vertical positions in the row share one origin. With a photo y of -250 the photo goes to
    // -93; a member y of 200 becomes 43 inside it, which is -50 under root, or -250 + 200.
    setEnemyPhoto(row->getEnemyPhoto(), engine::Vec2(photoAt.x, photoAt.y + 157.f));
    if (row->getshowFloor()) setFloorNumber(DungeonManager::getInstance()->getFloorNum());
    const std::string footer = MasterGameTextModel::get(row->getFooter());
    // An empty footer text means no caption at all.
    if (!footer.empty()) {
        auto caption = TemplateModel::create(footer);
        caption->assign("#1#", bossName);
        setFooterText(caption->toString(), row->getFooterPos());
    }
    setFooterDate(Converter::getFormattedDateStringForPhotoShoot(UserDataManager::getInstance()->getCurrentTimestamp()));
    setAvatars(enemyPhoto, row);
    startEntry();
    return true;
}

// The frame and the event row's photo are named by their asset paths, found where the assets lie.
void PhotoShootDialog::setPhotoFrame(const std::string& path) {
    if (frame) frame->removeFromParent();
    frame = spriteOrBlank(AssetFileUtils::getAssetPath(path));
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    frame->setPosition(engine::Vec2(0.f, -250.f));
    root->addChild(frame, 5);
}

// Call this before setAvatars: the figures and names are children of the photo and leave the tree
// with it when it is replaced.
engine::Sprite* PhotoShootDialog::setEnemyPhoto(const std::string& path, const engine::Vec2& position) {
    if (enemyPhoto) enemyPhoto->removeFromParent();
    enemyPhoto = spriteOrBlank(AssetFileUtils::getAssetPath(path));
    enemyPhoto->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    enemyPhoto->setPosition(position);
    root->addChild(enemyPhoto, 1);
    return enemyPhoto;
}

void PhotoShootDialog::setFloorNumber(int floor) {
    Number* number = Number::create();
    if (!number) return;
    number->setString(std::to_string(floor) + "F");
    number->setScale(1.5f);
    number->setColor(engine::Rgb(220, 0, 0), engine::Rgb(250, 245, 195));
    number->setPosition(engine::Vec2(0.f, 360.f));
    root->addChild(number, 6);
}

void PhotoShootDialog::setFooterText(const std::string& text, const engine::Vec2& position) {
    blackText(root, text, position);
}

void PhotoShootDialog::setFooterDate(const std::string& text) { blackText(root, text, engine::Vec2(200.f, -210.f)); }

// Places the party from the row's win or lose positions instead of from the photo's width. Names
// hang at a fixed height above each figure, lower when the member has fallen, and depth 1001 keeps
// them above all figures.
void PhotoShootDialog::setAvatars(engine::Sprite* photo, const std::shared_ptr<MasterPhotoshootModel>& r) {
    if (!photo || !r) return;
    DungeonManager* run = DungeonManager::getInstance();
    const auto player = r->getConfig(0);
    if (player.enabled) {
        const bool down = fallen(0);
        const engine::Vec2 at = adjustPointToPhotoshoot(down ? player.losePos : player.winPos);
        placeMember(0, run->getPlayer(), photo, at, down ? 90.f : 0.f,
                    engine::Vec2(at.x, at.y + (down ? 130.f : 190.f)), 1000, 1001, player.scale);
    }
    struct Ally {
        int slot;
        float side;
        std::string* name;
    };
    for (const Ally& a : {Ally{0, -1.f, &ally1Name}, Ally{1, 1.f, &ally2Name}}) {
        const auto ally = run->getAlly(static_cast<AllyIndex>(a.slot));
        const auto place = r->getConfig(a.slot + 1);
        // A place switched off in the row also leaves the ally's name empty, so the share text
        // omits an ally who is in the party but not in the picture.
        if (!ally || !place.enabled) continue;
        *a.name = ally->getName();
        const bool down = fallen(a.slot + 1);
        const engine::Vec2 at = adjustPointToPhotoshoot(down ? place.losePos : place.winPos);
        placeMember(a.slot + 1, ally, photo, at, a.side * (down ? 90.f : 10.f),
                    engine::Vec2(at.x, at.y + (down ? 100.f : 180.f)), 1000, 1001, place.scale);
    }
}

// Plays the shutter effect: a white flash over the whole screen while the photo develops from
// black. The buttons stay hidden until the developing ends.
void PhotoShootDialog::startEntry() {
    setWindow(root);
    SE::play("se_camera", 0.6f);
    AnimIn(nullptr);
    for (CircleButton* b : {closeButton, cameraButton})
        if (b) b->setVisible(false);
    const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
    if (engine::LayerColor* flash = engine::LayerColor::create(engine::Rgba(255, 255, 255, 0))) {
        flash->setContentSize(screen.size);
        flash->setPosition(screen.origin);
        addChild(flash, 9999);
        // From clear to white and back, 0.2 s each way, so 0.4 s in all.
        flash->runAction(act::sequence({Between::to(flash, "alpha:1", 0.2f, 12), Between::to(flash, "alpha:0", 0.2f, 12)}));
    }
    if (enemyPhoto) {
        // The black cover is a child of the photo and lies above the figures (1000) and names
        // (1001), so the party appears together with the picture over 1.5 s.
        if (engine::LayerColor* develop = engine::LayerColor::create(engine::Rgba(0, 0, 0, 255))) {
            develop->setContentSize(enemyPhoto->getContentSize());
            enemyPhoto->addChild(develop, 9999);
            // The callback holds only a weak reference and does nothing if the dialog is gone by
            // then.
            engine::Weak<PhotoShootDialog> weak(this);
            develop->runAction(act::sequence({Between::to(develop, "alpha:0", 1.5f, 11), act::call([weak] {
                                                  PhotoShootDialog* self = weak.get();
                                                  if (!self) return;
                                                  for (CircleButton* b : {self->closeButton, self->cameraButton}) {
                                                      if (!b) continue;
                                                      b->setVisible(true);
                                                      b->animIn();
                                                  }
                                              })}));
        }
    }
}

// Takes one event per frame. Either button is ignored while a capture is running or the dialog is
// closing, so a second press cannot pop the state twice or start another capture.
void PhotoShootDialog::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE: {
        if (closing || capturing) break;
        closing = true;
        for (engine::Node* n : {static_cast<engine::Node*>(starCounter), static_cast<engine::Node*>(campaignLabel)})
            if (n) n->runAction(AnimationFactory::scaleOut(n));
        for (CircleButton* b : {closeButton, cameraButton})
            if (b) b->animOut();
        // The pop is handed to the closing animation as its callback rather than called here.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    }
    case EVENT_CAMERA:
        if (!closing && !capturing) capture();
        break;
    default:
        break;
    }
}

// Clears the controls out of the picture, centres the photo and asks for the capture. The
// capturing flag and the screen lock set here are both released in restoreAfterCapture.
void PhotoShootDialog::capture() {
    capturing = true;
    for (engine::Node* n : {static_cast<engine::Node*>(closeButton), static_cast<engine::Node*>(cameraButton),
                            static_cast<engine::Node*>(starCounter), static_cast<engine::Node*>(campaignLabel)})
        if (n) n->setVisible(false);
    // Without a frame the photo stays where it is.
    if (frame) root->setPositionY(730.f - frame->getContentSize().height * frame->getScaleY() / 2.f);
    // Nearly opaque for the picture, so that less of the screen behind shows through;
    // restoreAfterCapture sets it back to 200.
    if (background) background->setOpacity(250);
    lockScreen(true);
    const std::string name = std::string(FILE_PREFIX) +
                             Converter::getFormattedDateStringForPhotoShootFileName(static_cast<std::time_t>(platform::now())) +
                             ".png";
    engine::Weak<PhotoShootDialog> weak(this);
    engine::captureScreen(
        [weak](bool ok, const std::string& path) {
            if (PhotoShootDialog* self = weak.get()) {
                self->onCaptured(ok, path);
            } else if (ok) {
                AssetFileUtils::deleteFile(path);  // nobody will share it
            }
        },
        name);
}

// Undoes each change made by capture. The counter and label are not simply shown again: their
// visibility is worked out from starReward, which may have been 0 before the capture.
void PhotoShootDialog::restoreAfterCapture() {
    if (background) background->setOpacity(200);
    root->setPositionY(480.f);
    for (CircleButton* b : {closeButton, cameraButton})
        if (b) b->setVisible(true);
    if (starCounter) starCounter->setVisible(starReward > 0);
    if (campaignLabel) campaignLabel->setVisible(starReward > 0 && multiplier >= 2);
    lockScreen(false);
    capturing = false;
}

// multiplier keeps its value, which is why restoreAfterCapture also checks starReward before it
// shows the campaign label. A later share from this dialog is opened with a reward of 0.
void PhotoShootDialog::useUpReward() {
    starReward = 0;
    if (starCounter) starCounter->setVisible(false);
    if (campaignLabel) campaignLabel->setVisible(false);
}

void PhotoShootDialog::onCaptured(bool ok, const std::string& path) {
    if (ok) LocalStorage::getInstance()->disableBackup(path);
    // Runs before the result is checked, so a failed capture also unlocks the screen and brings
    // the buttons back.
    restoreAfterCapture();
    // A failed capture has no picture to share: the photo just comes back.
    if (!ok) {
        platform::log(platform::Priority::Warn, "photo", "screen capture failed: %s", path.c_str());
        return;
    }
    ShareState* share = ShareState::create(SHARE_TYPE_BATTLE_PHOTO, getShareText(), path, starReward);
    // With no share screen there will be no closing callback to delete the file, so it is deleted
    // here.
    if (!share) {
        AssetFileUtils::deleteFile(path);
        return;
    }
    engine::Weak<PhotoShootDialog> weak(this);
    // A closing value of 1 uses the reward up; any other value keeps it for another try. The path
    // is captured by value, so the file is deleted even when the dialog no longer exists.
    StateManager::getInstance()->pushState(share, [weak, path](StateEvent closed) {
        if (PhotoShootDialog* self = weak.get()) {
            if (closed.value == 1) self->useUpReward();
        }
        AssetFileUtils::deleteFile(path);
    });
}

// An event row's own text id takes the place of the default key; the central tower has no row and
// keeps the default. Names that were never set are empty, so their markers vanish from the text.
std::string PhotoShootDialog::getShareText() const {
    std::string key = "txt_centeral_tower_share_message";
    if (row && !row->getShareTextId().empty()) key = row->getShareTextId();
    UserDataManager* user = UserDataManager::getInstance();
    std::string text = SocialManager::getInstance()->getShareMessage(key, user->getName(), user->getTowerCode());
    text = replaceAll(text, "#guardian1#", ally1Name);
    text = replaceAll(text, "#guardian2#", ally2Name);
    return replaceAll(text, "#boss_name#", bossName);
}

}  // namespace tovra
