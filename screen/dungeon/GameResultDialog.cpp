/*
 * Shows the outcome of a tower run or a duel in one window with an OK and a share button. init
 * stores the result data, picks one of two layouts from the configured tower type and animates the
 * window in. The caller then supplies rank points, best floor, coins or duel history through
 * setters that write into widgets built by init, so init must have succeeded first. Both layouts
 * share the frame, the buttons and the cleared flag, which in a duel means that the player won.
 * Button events arrive in update, which closes the dialog or opens the share state above it.
 */
#include "screen/dungeon/GameResultDialog.h"

#include <cstdio>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDuelResultTextModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "rules/TowerType.h"
#include "screen/social/ShareState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "view/Avatar.h"
#include "view/TwinkleEffect.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr engine::Rgb kHeadingColour{187, 187, 187};
// The x of the centred labels, the coin total and the OK button. setReachedFloor centres its
// record panel on the same 305, written out there, so the two values have to change together.
constexpr float kCentreX = 305.f;

// The pattern must take exactly two strings. The first call only measures the result, the second
// writes it; the extra byte in the size is for the terminator, which std::string already has room
// for. "%s %s" with "ab" and "cd" measures 5. A failed measurement gives an empty string.
std::string format(const char* pattern, const std::string& a, const std::string& b) {
    const int n = std::snprintf(nullptr, 0, pattern, a.c_str(), b.c_str());
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, pattern, a.c_str(), b.c_str());
    return out;
}

// Returns null when the label can't be created, and then nothing is added to the parent. Callers
// that go on to use the label check for this.
DefaultLabel* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Vec2& at,
                       const engine::Rgb& colour, int z = 0) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (!label) return nullptr;
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, z);
    return label;
}

// An empty equipment slot and an item without a master row both give an empty name.
std::string itemName(const PlayerModel::ItemPtr& item) {
    if (!item) return "";
    const auto master = MasterItemModel::create(item->getMasterItemId());
    return master ? master->getName() : std::string();
}

// The role name becomes part of each placeholder, so "winner" fills "#winner.name#", "#winner.lv#"
// and so on. A null fighter assigns empty text to all five, so the sentence can still be built.
void fillFighter(TemplateModel& text, const std::string& who, const std::shared_ptr<PlayerModel>& p) {
    text.assign("#" + who + ".name#", p ? p->getName() : std::string());
    text.assign("#" + who + ".lv#", p ? std::to_string(p->getLevel()) : std::string());
    text.assign("#" + who + ".weapon#", p ? itemName(p->getRightHand()) : std::string());
    text.assign("#" + who + ".shield#", p ? itemName(p->getLeftHand()) : std::string());
    text.assign("#" + who + ".armor#", p ? itemName(p->getBody()) : std::string());
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". An empty search text would match at
// every position and never end, hence the early return.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

GameResultDialog* GameResultDialog::create(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName,
                                           bool newCoinRecord, bool newFloorRecord, bool cleared, bool retired,
                                           std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> opponent) {
    return engine::twoPhaseCreate(new GameResultDialog(), [&](GameResultDialog* s) {
        return s->init(config, towerName, newCoinRecord, newFloorRecord, cleared, retired, player, opponent);
    });
}

bool GameResultDialog::init(std::shared_ptr<MasterTowerConfigModel> config, const std::string& towerName,
                            bool newCoinRecord, bool newFloorRecord, bool cleared, bool retired,
                            std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> opponent) {
    if (!initDialog(true)) return false;
    // The fields are filled by position, so this order must match the struct's. The title between
    // the opponent and the tower name is set later by the layout that gets built.
    data = GameResultData{std::move(config), std::move(player), std::move(opponent), "", towerName,
                          newCoinRecord,     newFloorRecord,    cleared,            retired};
    // Without a tower config the result is treated as a run, not as a duel.
    duel = data.towerConfig && data.towerConfig->getTowerType() == TOWER_TYPE_DUEL;
    if (duel) {
        // Replaces the flag passed in by the caller. It has to happen before the layout is built,
        // because the layout uses it to place the winner label and to choose the text and the
        // roles in it.
        data.cleared = DuelManager::getInstance()->getIsWin();
        if (!buildDuelLayout()) return false;
    } else if (!buildRunLayout()) {
        return false;
    }
    setWindow(frame);

    engine::Weak<GameResultDialog> weak(this);
    AnimIn([weak] {
        GameResultDialog* self = weak.get();
        // A duel has no record marks, so there is nothing to animate here.
        if (!self || self->duel) return;
        for (engine::Sprite* mark : {self->newCoinSprite, self->newFloorSprite}) {
            if (!mark || !mark->isVisible()) continue;
            // The marks were built with opacity 0 and appear only once the window is in. Each is
            // lowered by 20 and then moved back up by 20 while it fades in, so it ends where the
            // layout put it.
            mark->setPositionY(mark->getPositionY() - 20.f);
            mark->runAction(act::parallel({act::ease(engine::EaseKind::QuadOut, act::moveBy(0.4f, engine::Vec2(0.f, 20.f))),
                                           act::ease(engine::EaseKind::QuadOut, act::fadeIn(0.4f))}));
        }
    });
    return true;
}

// An event tower takes its name from the event row of the current run's tower id. Tower types
// without a case of their own put the tower name given to init into a general template.
std::string GameResultDialog::titleFor(int towerType) const {
    switch (towerType) {
    case TOWER_TYPE_UNDERGROUND:
        return MasterGameTextModel::get("txt_tower_underground");
    case TOWER_TYPE_CENTRAL:
        return MasterGameTextModel::get("txt_tower_central");
    case TOWER_TYPE_GOLDEN:
        return MasterGameTextModel::get("txt_tower_golden");
    case TOWER_TYPE_DUEL:
        return MasterGameTextModel::get("txt_tower_duel");
    case TOWER_TYPE_EVENT: {
        // A missing event row gives an empty title.
        const auto event = MasterEventModel::create(Converter::toInt(DungeonManager::getInstance()->getTowerId()));
        return event ? event->getName() : std::string();
    }
    default: {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_tower_other"));
        text->assign("#1#", data.towerName);
        return text->toString();
    }
    }
}

// A descending tower marks its floors with "B", so floor 5 reads "B5F" there and "5F" elsewhere. A
// missing config gives no prefix.
std::string GameResultDialog::floorPrefix() const {
    return data.towerConfig && data.towerConfig->getIsDown() ? "B" : "";
}

// Needs the frame to exist, as both buttons are added to it. Each button carries the event code
// that update acts on, and one that can't be created is simply left out.
void GameResultDialog::addButtons() {
    const float w = frame->getContentSize().width;
    if (CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK, 0, false)) {
        ok->setName("result.ok");
        ok->setScale(0.8f);
        ok->setPosition(engine::Vec2(kCentreX, 55.f));
        frame->addChild(ok);
    }
    if (CommonButton* share = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_social.png"), EVENT_SHARE)) {
        share->setScale(0.7f);
        share->setPosition(engine::Vec2(w - 48.f, 55.f));
        frame->addChild(share);
    }
}

// Fails when a widget that later code uses without a check can't be created. The numbers must be
// built before the record marks, because the twinkle effect takes its position and size from them.
bool GameResultDialog::buildRunLayout() {
    DungeonManager* run = DungeonManager::getInstance();
    frame = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, WINDOW_HEIGHT));
    if (!frame) return false;
    frame->setPosition(engine::Vec2(320.f, 480.f));
    // The lower separators are stacked from the footer up, each one adding the height of the
    // section beneath it, so changing one section height moves the lines above it.
    for (int y : {855, FOOTER_HEIGHT, FOOTER_HEIGHT + MESSAGE_HEIGHT, FOOTER_HEIGHT + MESSAGE_HEIGHT + COIN_HEIGHT})
        frame->addLine(y);
    addChild(frame);
    const float w = frame->getContentSize().width;

    data.title = titleFor(data.towerConfig ? data.towerConfig->getTowerType() : 0);
    headingLabel = addLabel(frame, format("%s %s", data.title, MasterGameTextModel::get("txt_result")), 30.f,
                            engine::Vec2(kCentreX, 860.f), kHeadingColour);
    if (headingLabel) headingLabel->setAnchorPoint(engine::Vec2(0.5f, 0.f));

    // Cleared is tested first and wins over retired. The third comment is for a run that was
    // neither cleared nor given up.
    const char* comment = data.cleared ? "txt_result_comment1" : data.retired ? "txt_result_comment2" : "txt_result_comment3";
    commentLabel = addLabel(frame, MasterGameTextModel::get(comment), 24.f, engine::Vec2(16.f, 274.f), ColorCode::TEXT);
    if (commentLabel) {
        // Anchored at its top left corner, so a text that wraps to more lines grows downwards from
        // y 274.
        commentLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
        commentLabel->setDimensions(580.f, 0.f);
    }

    addButtons();

    addLabel(frame, MasterGameTextModel::get("txt_reached"), 30.f, engine::Vec2(kCentreX, 820.f), ColorCode::WHITE);
    floorNumber = Number::create();
    if (!floorNumber) return false;
    floorNumber->setString(floorPrefix() + std::to_string(run->getFloorNum()) + "F");
    floorNumber->setScale(2.8f);
    floorNumber->setColor(ColorCode::WHITE);
    floorNumber->setPosition(engine::Vec2(330.f, 770.f));
    frame->addChild(floorNumber);

    bestLabel = addLabel(frame, "", 30.f, engine::Vec2(kCentreX, 650.f), ColorCode::WHITE);
    rankCounter = MoneyPanel::create(MoneyPanel::STAR, 0, MoneyPanel::CENTER, false, "");
    if (!rankCounter) return false;
    rankCounter->setPosition(engine::Vec2(kCentreX, 620.f));
    frame->addChild(rankCounter);
    // Hides the counter until the caller reports more than 0 points.
    setRankPoint(0);

    addLabel(frame, MasterGameTextModel::get("txt_coins"), 30.f, engine::Vec2(kCentreX, 530.f), ColorCode::COIN);
    totalNumber = Number::create();
    if (!totalNumber) return false;
    totalNumber->setColor(engine::Rgb(255, 232, 0), engine::Rgb::Black);
    totalNumber->setString(Converter::toMoney(run->getCoins()));
    totalNumber->setScale(2.8f);
    totalNumber->setPosition(engine::Vec2(kCentreX, 490.f));
    frame->addChild(totalNumber);

    engine::Node* breakdown = engine::Node::create();
    frame->addChild(breakdown);
    addLabel(breakdown, MasterGameTextModel::get("txt_gain_coin"), 24.f, engine::Vec2(153.f, 368.f), ColorCode::GRAY_TEXT);
    addLabel(breakdown, MasterGameTextModel::get("txt_rest_turn_bonus"), 24.f, engine::Vec2(457.f, 368.f),
             ColorCode::GRAY_TEXT);
    coinLabel = addLabel(breakdown, "", 40.f, engine::Vec2(153.f, 328.f), ColorCode::GRAY_TEXT);
    plusLabel = addLabel(breakdown, "+", 40.f, engine::Vec2(kCentreX, 328.f), ColorCode::GRAY_TEXT);
    bonusLabel = addLabel(breakdown, "", 40.f, engine::Vec2(457.f, 328.f), ColorCode::GRAY_TEXT);
    // setCoins checks only the first of these labels and then uses all three, so a partly built
    // breakdown must not get through.
    if (!coinLabel || !plusLabel || !bonusLabel) return false;
    // Until the caller says otherwise the breakdown shows the run's coins without a bonus (a
    // free-turn tower never gets a setCoins), never placeholder digits.
    setCoins(run->getCoins(), 0);
    // setCoins has just raised this flag. It is lowered again so that it tells only whether the
    // caller has supplied coins.
    hasCoins = false;

    struct Mark {
        engine::Sprite** sprite;
        float y;
        bool shown;
        engine::Node* number;
    };
    // Each entry pairs the address of a member sprite with the number it belongs to. Both sprites
    // are created even without a record, only hidden, and the callback in init skips hidden ones.
    for (const Mark& m : {Mark{&newCoinSprite, 535.f, data.newCoinRecord, totalNumber},
                          Mark{&newFloorSprite, 820.f, data.newFloorRecord, floorNumber}}) {
        engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new_record.png"));
        if (!sprite) sprite = engine::Sprite::create();
        sprite->setScale(0.65f);
        sprite->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        sprite->setPosition(engine::Vec2(w - 3.f, m.y));
        sprite->setOpacity(0);
        sprite->setVisible(m.shown);
        frame->addChild(sprite);
        *m.sprite = sprite;
        if (!m.shown) continue;
        if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
            const engine::Size size = m.number->getContentSize();
            twinkle->setPosition(m.number->getPosition());
            twinkle->reset(static_cast<int>(size.width), static_cast<int>(size.height), 2, 0.6f, 0.5f);
            frame->addChild(twinkle);
            twinkle->play();
        }
    }
    return true;
}

// The player stands 140 left of the middle and the opponent 140 right of it, whoever won. The
// cleared flag decides only where the winner label goes and which fighter fills which role in the
// text.
bool GameResultDialog::buildDuelLayout() {
    frame = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, WINDOW_HEIGHT));
    if (!frame) return false;
    frame->setPosition(engine::Vec2(320.f, 480.f));
    for (int y : {855, FOOTER_HEIGHT, FOOTER_HEIGHT + MESSAGE_HEIGHT}) frame->addLine(y);
    addChild(frame);
    const float w = frame->getContentSize().width;

    data.title = MasterGameTextModel::get("txt_tower_duel");
    headingLabel = addLabel(frame, format("%s %s", data.title, MasterGameTextModel::get("txt_result_duel")), 30.f,
                            engine::Vec2(kCentreX, 860.f), kHeadingColour);
    if (headingLabel) headingLabel->setAnchorPoint(engine::Vec2(0.5f, 0.f));

    struct Side {
        Avatar** avatar;
        const std::shared_ptr<PlayerModel>& model;
        float x;
    };
    // The loop stores each avatar through the address of its member, because runDuelEntry later
    // animates the loser and the winner separately. A fighter without a model gets an empty name
    // label.
    for (const Side& s : {Side{&playerAvatar, data.player, w / 2.f - 140.f}, Side{&opponentAvatar, data.opponent, w / 2.f + 140.f}}) {
        Avatar* avatar = Avatar::create();
        if (!avatar) return false;
        avatar->showShadow(false);
        avatar->setModel(s.model, true);
        avatar->setPosition(engine::Vec2(s.x, static_cast<float>(DUEL_HEIGHT)));
        frame->addChild(avatar, 91);
        *s.avatar = avatar;
        if (EdgeLabel* name = EdgeLabel::create(s.model ? s.model->getName() : std::string(), 28.f)) {
            name->setPosition(engine::Vec2(s.x, 520.f));
            frame->addChild(name, 92);
        }
    }

    vsSprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_vs.png"));
    if (!vsSprite) vsSprite = engine::Sprite::create();
    vsSprite->setPosition(engine::Vec2(w / 2.f, 660.f));
    frame->addChild(vsSprite, 92);
    winnerSprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_winner.png"));
    if (!winnerSprite) winnerSprite = engine::Sprite::create();
    // Placed on the winner's side: 140 left of the middle if the player won, otherwise 140 right
    // of it. The scale of 0 keeps it unseen until runDuelEntry starts its animation.
    winnerSprite->setPosition(engine::Vec2(data.cleared ? w / 2.f - 140.f : w / 2.f + 140.f, 566.f));
    winnerSprite->setScale(0.f);
    frame->addChild(winnerSprite, 92);

    // A missing duel-text row gives an empty text.
    const auto row = MasterDuelResultTextModel::getAtRandom(data.cleared);
    auto text = TemplateModel::create(row ? row->getText() : std::string());
    // After a lost duel the opponent fills the "#winner...#" placeholders and the player the
    // "#loser...#" ones, so the same templates can serve both outcomes.
    fillFighter(*text, "winner", data.cleared ? data.player : data.opponent);
    fillFighter(*text, "loser", data.cleared ? data.opponent : data.player);
    // Line breaks are stored as "<br>" in the text and are turned into real ones after the names
    // have been filled in.
    duelTextLabel = addLabel(frame, replaceAll(text->toString(), "<br>", "\n"), 24.f, engine::Vec2(16.f, 450.f),
                             ColorCode::TEXT);
    if (duelTextLabel) {
        duelTextLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
        duelTextLabel->setDimensions(580.f, 0.f);
    }
    addButtons();
    return true;
}

void GameResultDialog::onEnter() {
    State::onEnter();
    if (duel) runDuelEntry();
}

void GameResultDialog::onExit() { State::onExit(); }

// Input is switched off for the whole sequence and comes back in its last step, so a change to the
// chain must keep that step. The dialog is hidden while the loser changes state and shown 0.4 s
// later, which keeps the start of that change out of sight.
void GameResultDialog::runDuelEntry() {
    setOperable(false);
    Avatar* loser = data.cleared ? opponentAvatar : playerAvatar;
    Avatar* winner = data.cleared ? playerAvatar : opponentAvatar;
    const int fall = data.cleared ? 11 : 10;
    engine::Weak<GameResultDialog> weak(this);
    // The avatars are captured as plain pointers. They are children of the frame, so the weak
    // check on the dialog is what guards their use as well.
    runAction(act::sequence(
        {act::hide(), act::call([loser, weak, fall] {
             if (weak.get() && loser) loser->setState(fall, false);
         }),
         act::delay(0.4f), act::show(), act::call([weak, winner] {
             GameResultDialog* self = weak.get();
             if (!self) return;
             if (self->frame) self->frame->runAction(AnimationFactory::windowIn(self->frame));
             if (self->winnerSprite) self->winnerSprite->runAction(AnimationFactory::boundLabel(self->winnerSprite));
             if (winner) {
                 winner->setState(1, false);
                 winner->setState(8, false);
             }
             self->setOperable(true);
         })}));
}

// The points are stored in a duel too, although that layout has no counter. Zero or negative
// points hide the counter.
void GameResultDialog::setRankPoint(int points) {
    rankPoint = points;
    if (duel || !rankCounter) return;
    rankCounter->setMoney(points);
    rankCounter->setVisible(points > 0);
}

// Chooses between four displays: nothing, the old best in grey, a first-clear text, or a panel
// with the old and the new floor. With a best of 5 and a cleared floor 8 the panel shows 5F, an
// arrow and 8F.
void GameResultDialog::setReachedFloor(int bestBefore, int floorNow) {
    reachedFloor = bestBefore;
    floorNum = floorNow;
    if (duel || !bestLabel) return;
    const std::string prefix = floorPrefix();
    // Only a cleared run can set a best. Reaching floor 8 without clearing counts as 0 here, so
    // with a best of 5 the label just shows 5F.
    const int now = data.cleared ? floorNow : 0;
    // A panel from an earlier call is removed first, whichever display is chosen now, so that it
    // can't remain on top of the label.
    if (recordPanel) {
        recordPanel->removeFromParent();
        recordPanel = nullptr;
    }
    if (bestBefore < 1 && now < 1) {
        bestLabel->setVisible(false);
        return;
    }
    const std::string best = MasterGameTextModel::get("txt_my_best");
    // Equalling the best is not a new record: 8 against 8 shows the old best in grey.
    if (now <= bestBefore) {
        bestLabel->setString(best + " : " + prefix + std::to_string(bestBefore) + "F");
        bestLabel->setColor(ColorCode::GRAY_TEXT);
        bestLabel->setVisible(true);
        return;
    }
    // There is no earlier floor to compare with, so the text names only the new one.
    if (bestBefore < 1) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_clear_first"));
        text->assign("#1#", prefix + std::to_string(now));
        bestLabel->setString(text->toString());
        bestLabel->setVisible(true);
        return;
    }
    recordPanel = LinearLayoutPanel::create();
    if (!recordPanel) return;
    recordPanel->setCurrentColor(ColorCode::WHITE);
    recordPanel->addText(best, 30, 0.f);
    recordPanel->addText(": " + prefix + std::to_string(bestBefore) + "F ", 30, 0.f);
    engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    if (!arrow) arrow = engine::Sprite::create();
    arrow->setScale(0.25f);
    recordPanel->addImage(arrow);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->setRotation(90.f);
    arrow->setPositionX(arrow->getPositionX() + 8.f);
    recordPanel->addText(" " + prefix + std::to_string(now) + "F", 30, 0.f);
    // The row is laid out from its left end, so it starts half its width left of 305: a width of
    // 200 starts at x 205.
    recordPanel->setPosition(engine::Vec2(static_cast<float>(305 - recordPanel->getCurrentX() / 2), 650.f));
    frame->addChild(recordPanel);
    // The panel takes the label's place at y 650, so the label's text is emptied.
    bestLabel->setString("");
    bestLabel->setVisible(true);
}

// The amount excludes the bonus: 12000 with a bonus of 500 shows both parts in the breakdown and
// 12500 as the total. In a duel the values are only stored, because that layout has no coin
// labels.
void GameResultDialog::setCoins(long long amount, int bonus) {
    coins = amount;
    bonusCoins = bonus;
    hasCoins = true;
    if (duel || !coinLabel) return;
    coinLabel->setString(Converter::toMoney(amount));
    bonusLabel->setString(Converter::toMoney(bonus));
    // Measured from scale 1 (the content width is unscaled), so that the coin label shows exactly
    // COIN_LABEL_MAX_WIDTH wide however often the coins are set.
    const float width = coinLabel->getContentSize().width;
    // The coin label alone sets the scale, and the plus sign and the bonus follow it so that the
    // three match in size. A coin label twice as wide as the limit gives 0.5.
    const float s = width > COIN_LABEL_MAX_WIDTH ? COIN_LABEL_MAX_WIDTH / width : 1.0f;
    for (engine::Label* label : {coinLabel, plusLabel, bonusLabel}) label->setScale(s);

    totalNumber->setString(Converter::toMoney(amount + static_cast<long long>(bonus)));
    // Back to the full scale before measuring, otherwise the reductions of repeated calls would
    // add up. A width 1.25 times the limit then brings 2.8 down to 2.24.
    totalNumber->setScale(2.8f);
    const float shown = totalNumber->getContentSize().width;
    if (shown > TOTAL_MAX_WIDTH) totalNumber->setScale(totalNumber->getScale() * TOTAL_MAX_WIDTH / shown);
}

// Needs the frame from init. The history sits under a node of its own, so a second call can drop
// the whole earlier block before building the new one.
void GameResultDialog::setBattleTowerMessage(int battles, int winCount) {
    duels = battles;
    wins = winCount;
    if (historyNode) historyNode->removeFromParent();
    historyNode = engine::Node::create();
    frame->addChild(historyNode);
    addLabel(historyNode, MasterGameTextModel::get("txt_tower_duel"), 28.f, engine::Vec2(kCentreX, 250.f), ColorCode::TEXT);
    auto history = TemplateModel::create(MasterGameTextModel::get("txt_battle_history"));
    history->assign("#1#", battles);
    history->assign("#2#", winCount);
    addLabel(historyNode, history->toString(), 48.f, engine::Vec2(kCentreX, 198.f), ColorCode::TEXT);
    // Integer division rounds down, so 2 wins in 3 battles show 66%. Without battles the result is
    // 0, which avoids dividing by zero.
    const int percent = battles > 0 ? winCount * 100 / battles : 0;
    winsLabel = addLabel(historyNode, MasterGameTextModel::get("txt_wins_percent") + " " + std::to_string(percent) + "%",
                         28.f, engine::Vec2(kCentreX, 150.f), ColorCode::TEXT);
}

// The social message comes first, and the placeholders specific to this result are replaced in it
// afterwards. A duel fills in the opponent's name, empty if there is no opponent, and the player's
// rank.
std::string GameResultDialog::getShareText() const {
    UserDataManager* user = UserDataManager::getInstance();
    SocialManager* social = SocialManager::getInstance();
    if (duel) {
        std::string text = social->getShareMessage("txt_duel_result_share", user->getName(), user->getTowerCode());
        text = replaceAll(text, "#name#", data.opponent ? data.opponent->getName() : std::string());
        return replaceAll(text, "#rank#", std::to_string(DuelManager::getInstance()->getMyRank()));
    }
    DungeonManager* run = DungeonManager::getInstance();
    std::string text = social->getShareMessage("txt_tower_floor_invitation_message", user->getName(), user->getTowerCode());
    // The title was stored while the run layout was built, so the shared text names the tower just
    // as the heading does.
    text = replaceAll(text, "#tower_name#", data.title);
    const bool underground = data.towerConfig && data.towerConfig->getTowerType() == TOWER_TYPE_UNDERGROUND;
    return replaceAll(text, "#floor#", (underground ? "B" : "") + std::to_string(run->getFloorNum()));
}

// Takes one event from the queue per call; event codes without a case here are dropped.
void GameResultDialog::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_OK:
        // A second OK during the closing animation is ignored, as it would start another closing
        // and pop one state too many.
        if (closing) break;
        closing = true;
        SE::play("se_yes", 0.5f);
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_SHARE:
        // The dialog stays open beneath the share state, and no callback waits for its result.
        StateManager::getInstance()->pushState(ShareState::createText(SHARE_TYPE_GAME_RESULT, getShareText(), 0), nullptr);
        break;
    default:
        break;
    }
}

}  // namespace tovra
