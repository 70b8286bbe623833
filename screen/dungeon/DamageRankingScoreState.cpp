/*
 * Shows the score of a damage ranking battle after replaying the boss's death. init builds the
 * whole score window at once but keeps it hidden under a black layer, then starts the death
 * animation, whose callback leads to reveal. reveal shows the window and runs its entrance. From
 * then on the buttons post events to this state and update acts on them: leaving, sharing, or
 * switching between the score details and the help texts, which occupy the same window.
 */
#include "screen/dungeon/DamageRankingScoreState.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerLevelTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/ShareState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "view/DeadEffect.h"
#include "view/TwinkleEffect.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

// Common x of the score labels, the numbers and the OK and close buttons inside the window.
constexpr float kX = 305.f;

DefaultLabel* addLabel(engine::Node* parent, const std::string& text, float size, float y, const engine::Rgb& colour)
{
    auto* label = DefaultLabel::create(text, size);
    label->setColor(colour);
    label->setPosition(engine::Vec2(kX, y));
    parent->addChild(label);
    return label;
}

std::string filled(const char* key, int value)
{
    auto text = TemplateModel::create(MasterGameTextModel::get(key));
    text->assign("#1#", value);
    return text->toString();
}

// Takes 64 bits because the total goes through here as well as the single scores.
Number* addNumber(engine::Node* parent, long long value, float y, float scale)
{
    auto* number = Number::create();
    number->setString(Converter::toMoney(value));
    number->setScale(scale);
    number->setPosition(engine::Vec2(kX, y));
    parent->addChild(number);
    return number;
}

// An unknown event gives an empty name, so the heading and the share text can still be put
// together.
std::string eventName(int eventId)
{
    const auto event = MasterEventModel::create(eventId);
    return event ? event->getName() : std::string();
}

}  // namespace

DamageRankingScoreState* DamageRankingScoreState::create(int event, int boss, int attack, int guard, int turn,
                                                         int attackDetailValue, int guardDetailValue, int turnDetailValue,
                                                         bool isNewRecord)
{
    return engine::twoPhaseCreate(new DamageRankingScoreState(), [&](DamageRankingScoreState* s) {
        return s->init(event, boss, attack, guard, turn, attackDetailValue, guardDetailValue, turnDetailValue, isNewRecord);
    });
}

bool DamageRankingScoreState::init(int event, int boss, int attack, int guard, int turn, int attackDetailValue,
                                   int guardDetailValue, int turnDetailValue, bool isNewRecord)
{
    if (!initDialog(true)) return false;
    // Kept for the share text; the heading below takes its event from the running dungeon's tower
    // id instead.
    eventId = event;
    scoreWindow = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, 920.f));
    scoreWindow->setPosition(engine::Vec2(320.f, 480.f));
    scoreWindow->addLine(855);
    scoreWindow->addLine(110);
    addChild(scoreWindow);
    content = engine::Node::create();
    scoreWindow->addChild(content);

    std::string heading = eventName(Converter::toInt(DungeonManager::getInstance()->getTowerId()));
    // The level is added just for events with more than one, so an event "Storm" at a level named
    // "Hard" reads "Storm(Hard)".
    if (const auto row = MasterEventModel::create(Converter::toInt(DungeonManager::getInstance()->getTowerId()));
        row && row->getMaxTowerLevel() > 1) {
        const auto level = MasterTowerLevelTextModel::get(row->getTowerLevelTextPatternId(), DungeonManager::getInstance()->getTowerLevel());
        heading += "(" + (level ? level->getName() : std::string()) + ")";
    }
    title = addLabel(scoreWindow, heading, 30.f, 860.f, engine::Rgb{187, 187, 187});
    title->setAnchorPoint(engine::Vec2(0.5f, 0.f));

    okButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
    okButton->setScale(0.8f);
    okButton->setName("score.ok");
    okButton->setPosition(engine::Vec2(kX, 55.f));
    scoreWindow->addChild(okButton);
    // Lies exactly on the OK button. showHelp keeps one of the two visible at a time, so a tap
    // there either leaves the screen or closes the help.
    closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE_HELP);
    closeButton->setScale(0.8f);
    closeButton->setName("score.close");
    closeButton->setPosition(engine::Vec2(kX, 55.f));
    closeButton->setVisible(false);
    scoreWindow->addChild(closeButton);
    shareButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_social.png"), EVENT_SHARE);
    shareButton->setName("score.share");
    shareButton->setPosition(engine::Vec2(Window::DEFAULT_WINDOW_WIDTH - 48.f, 55.f));
    shareButton->setScale(Config::CAMERA_SOCIAL_DEFAULT_SCALE);
    content->addChild(shareButton);
    helpButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP);
    helpButton->setName("score.help");
    helpButton->setPosition(engine::Vec2(560.f, 810.f));
    content->addChild(helpButton);
    helpButton->runAction(AnimationFactory::attention(helpButton, 0.6f, 1.5f, 1.0f));

    addLabel(content, MasterGameTextModel::get("txt_attack_score"), 30.f, 815.f, ColorCode::WHITE);
    attackNumber = addNumber(content, attack, 780.f, 1.7f);
    attackDetail = addLabel(content, filled("txt_attack_score_detail", attackDetailValue), 24.f, 710.f, ColorCode::GRAY_TEXT);
    attackHelp = addLabel(content, MasterGameTextModel::get("txt_attack_score_help"), 30.f, 745.f, ColorCode::GRAY_TEXT);
    addLabel(content, "+", 32.f, 675.f, ColorCode::WHITE);
    addLabel(content, MasterGameTextModel::get("txt_guard_score"), 30.f, 625.f, ColorCode::WHITE);
    guardNumber = addNumber(content, guard, 590.f, 1.7f);
    // This detail is shown as the remainder to 100, so a value of 30 appears as 70. The attack and
    // turn details are shown as they come in.
    guardDetail = addLabel(content, filled("txt_guard_score_detail", 100 - guardDetailValue), 24.f, 520.f, ColorCode::GRAY_TEXT);
    guardHelp = addLabel(content, MasterGameTextModel::get("txt_guard_score_help"), 30.f, 555.f, ColorCode::GRAY_TEXT);
    addLabel(content, "+", 32.f, 485.f, ColorCode::WHITE);
    addLabel(content, MasterGameTextModel::get("txt_turn_score"), 30.f, 435.f, ColorCode::WHITE);
    turnNumber = addNumber(content, turn, 400.f, 1.7f);
    turnDetail = addLabel(content, filled("txt_turn_score_detail", turnDetailValue), 24.f, 330.f, ColorCode::GRAY_TEXT);
    turnHelp = addLabel(content, MasterGameTextModel::get("txt_turn_score_help"), 30.f, 365.f, ColorCode::GRAY_TEXT);
    // The help texts wrap at a width of 500 with no fixed height, and stay hidden until showHelp
    // swaps them with the numbers and details.
    for (auto* help : {attackHelp, guardHelp, turnHelp}) {
        help->setDimensions(500.f, 0.f);
        help->setHorizontalAlignment(engine::TextHAlignment::Center);
        help->setVisible(false);
    }

    addLabel(content, MasterGameTextModel::get("txt_total_score"), 32.f, 260.f, ColorCode::COIN);
    // Summed in 64 bits: each score may be as large as an int holds.
    totalScore = static_cast<long long>(attack) + guard + turn;
    totalNumber = addNumber(content, totalScore, 220.f, 2.8f);
    totalNumber->setColor(ColorCode::DAMAGE_RANKING);
    // Must come before the twinkle is set up, which takes its area from the total's final size.
    for (auto* number : {attackNumber, guardNumber, turnNumber, totalNumber}) fitToWidth(number);

    newRecordImage = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new_record.png"));
    newRecordImage->setScale(0.65f);
    newRecordImage->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    newRecordImage->setPosition(engine::Vec2(Window::DEFAULT_WINDOW_WIDTH - 3.f, 263.f));
    newRecordImage->setOpacity(0);
    // reveal runs the label's entrance whether or not there is a record; this flag is what keeps
    // it off the screen without one.
    newRecordImage->setVisible(isNewRecord);
    content->addChild(newRecordImage);
    auto* twinkle = TwinkleEffect::create();
    twinkle->setPosition(totalNumber->getPosition());
    const auto size = totalNumber->getContentSize();
    twinkle->reset(static_cast<int>(size.width), static_cast<int>(size.height), 2, 0.6f, 0.5f);
    content->addChild(twinkle);
    twinkle->play();

    setWindow(scoreWindow);
    // Both nodes stay hidden while the boss dies. The title and the OK button hang on the window
    // itself and the scores on content, and reveal turns both on.
    scoreWindow->setVisible(false);
    content->setVisible(false);

    // The boss dies once more before the score comes in.
    blackLayer = ScreenManager::getInstance()->createLayerColor(engine::Rgba{0, 0, 0, 255});
    addChild(blackLayer);
    // The picture and the death effect share one centre and stand at z-order 100, above the black
    // layer.
    auto* picture = engine::Sprite::create(Converter::createMonsterImageFilePath(boss));
    picture->setPosition(engine::Vec2(320.f, 540.f));
    picture->setScale(1.2f);
    picture->setOpacity(0);
    addChild(picture, 100);
    auto* death = DeadEffect::create();
    death->setPosition(engine::Vec2(320.f, 540.f));
    addChild(death, 100);
    // Scales the effect so that its sprite is 1.6 times as wide as the drawn picture. A picture
    // 300 wide at scale 1.2 is drawn 360 wide; with a sprite of 192 the scale is 360 / 192 * 1.6 =
    // 3, which makes 576. The width check prevents a division by zero and leaves the scale alone
    // in that case.
    if (auto* burst = death->getChildByTag(DeadEffect::SPRITE_TAG); burst && burst->getContentSize().width > 0.f) {
        death->setScale(picture->getContentSize().width * picture->getScale() / burst->getContentSize().width * 1.6f);
    }
    // The callbacks below run later, and these references keep the screen and the picture alive
    // until then.
    const engine::RefPtr<DamageRankingScoreState> self(this);
    const engine::RefPtr<engine::Sprite> shown(picture);
    // Fades the picture out first and calls reveal after that, so the window does not come in over
    // the boss.
    auto* revealAfter = engine::act::call([self, shown] {
        shown->runAction(engine::act::sequence({engine::act::ease(engine::EaseKind::QuadOut, engine::act::fadeOut(0.2f)),
                                               engine::act::call([self] { self->reveal(); })}));
    });
    // Run on this node, with onTarget steering each part to the picture or the effect. The picture
    // fades in for 0.3 s, then the tint and the death effect start together. revealAfter is handed
    // to the effect's own action and is not a step of this sequence.
    runAction(engine::act::sequence(
        {engine::act::onTarget(picture, engine::act::fadeIn(0.3f)),
         engine::act::parallel({engine::act::onTarget(picture, engine::act::tintTo(0.3f, engine::Rgb{200, 150, 0})),
                                engine::act::onTarget(death, death->getPlayAction(3, revealAfter))})}));
    return true;
}

// Shrinks a number that is too wide and never enlarges one. The drawn width grows with the scale,
// so the scale is reduced by the same ratio: a total at scale 2.8 that is 1.25 times too wide ends
// at 2.24.
void DamageRankingScoreState::fitToWidth(Number* number)
{
    // The number's size counts its scale.
    const float drawn = number->getContentSize().width;
    if (drawn > MAX_NUMBER_WIDTH) number->setScale(number->getScale() * MAX_NUMBER_WIDTH / drawn);
}

// Second half of the opening, reached from the death effect's callback. The black layer fades
// while the window is already coming in.
void DamageRankingScoreState::reveal()
{
    content->setVisible(true);
    scoreWindow->setVisible(true);
    SE::play("se_open", 0.2f);
    blackLayer->runAction(engine::act::fadeOut(0.5f));
    AnimIn([this] {
        // Lowered by 20 first so that the move up by 20 ends at the place given in init: 263 to
        // 243 and back to 263.
        newRecordImage->setPositionY(newRecordImage->getPositionY() - 20.f);
        newRecordImage->runAction(engine::act::ease(
            engine::EaseKind::QuadOut, engine::act::parallel({engine::act::moveBy(0.4f, engine::Vec2(0.f, 20.f)), engine::act::fadeIn(0.4f)})));
    });
}

// Swaps two sets of nodes in place. The title, the score headings and the total belong to neither
// set and stay visible in both views.
void DamageRankingScoreState::showHelp(bool help)
{
    // The list type is spelled out because buttons, numbers and labels are different pointer
    // types, from which no common element type could be deduced.
    for (engine::Node* node : std::initializer_list<engine::Node*>{helpButton, shareButton, okButton, attackNumber, guardNumber,
                                                                    turnNumber, attackDetail, guardDetail, turnDetail})
        node->setVisible(!help);
    for (engine::Node* node : std::initializer_list<engine::Node*>{closeButton, attackHelp, guardHelp, turnHelp}) node->setVisible(help);
}

void DamageRankingScoreState::update(float dt)
{
    State::update(dt);
    // Takes at most one event per update; one that matches no case is dropped.
    switch (popEvent().event) {
    case EVENT_OK:
        SE::play("se_yes", 0.5f);
        // The state is popped when the exit animation has ended, and no answer is set for the
        // opener.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_SHARE:
        // The share screen is pushed on top, so the score is still there when it closes.
        if (auto* share = ShareState::createText(SHARE_TYPE_GAME_RESULT, getShareText(), 0))
            StateManager::getInstance()->pushState(share, nullptr);
        break;
    case EVENT_HELP:
        showHelp(true);
        break;
    case EVENT_CLOSE_HELP:
        showHelp(false);
        break;
    default:
        break;
    }
}

// Built in two steps: the message is fetched with the player's name and tower code, then the event
// name and the score are filled in. The score is passed as the plain 64-bit total, not as the
// formatted string on the screen.
std::string DamageRankingScoreState::getShareText() const
{
    auto* users = UserDataManager::getInstance();
    auto text = TemplateModel::create(
        SocialManager::getInstance()->getShareMessage("txt_damage_ranking_share_text", users->getName(), users->getTowerCode()));
    text->assign("#tower_name#", eventName(eventId));
    text->assign("#score#", totalScore);
    return text->toString();
}

}  // namespace tovra
