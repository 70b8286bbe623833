/*
 * Builds a window for one achievement and plays it in and out. The progress state is turned into a
 * kind first, and that kind then decides the window height, the medal, the heading and whether a
 * reward is drawn. Texts and amounts come from the master row, and a missing row falls back to
 * zeros and empty texts. The reward helpers share the window, the centre line and the reward node
 * fields, so they can run only after the window exists. Closing goes through update, which pops
 * the state after the closing animation.
 */
#include "screen/home/AchievementDetailDialog.h"

#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAchievementModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterTitleModel.h"
#include "model/AchievementProgressModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AchievementSlider.h"
#include "ui/DefaultLabel.h"
#include "ui/FractionNumber.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "view/AvatarFace.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

constexpr float kCentreX = 292.f;
constexpr float kRewardY = 136.f;
constexpr int kElasticOut = 22;

// The first raised limit above 0 (item, guardian, barrel, wallet) as (index, raise); (-1, 0)
// for none.
std::pair<int, int> firstRaisedLimit(const MasterAchievementModel* master) {
    if (master == nullptr) return {-1, 0};
    // The order of this array is a contract: the index returned selects the text in getLabelString
    // and the case in setBonusValueLabel, so all three must change together. Raises of 0, 5, 0, 0
    // give (1, 5), the guardian limit raised by 5. A second raised limit is ignored.
    const int raises[] = {master->getMaxItemCount(), master->getMaxGuardianCount(), master->getMaxBarrelCoins(),
                          master->getMaxWalletCoins()};
    for (int i = 0; i < 4; ++i) {
        if (raises[i] > 0) return {i, raises[i]};
    }
    return {-1, 0};
}

std::string itemName(int itemId) {
    // Ids below 1 stand for no item. The empty name returned here and for an unknown item is what
    // callers test to leave out the picture.
    if (itemId < 1) return "";
    auto item = MasterItemModel::create(itemId);
    return item ? item->getName() : "";
}

std::string amountText(const std::string& name, int amount) {
    // The two escaped bytes are the UTF-8 multiplication sign; the name "Seed" with 3 reads "Seed
    // × 3".
    return name + " \xC3\x97 " + std::to_string(amount);
}

}  // namespace

AchievementDetailDialog* AchievementDetailDialog::create(const std::shared_ptr<AchievementProgressModel>& progress) {
    return engine::twoPhaseCreate(new AchievementDetailDialog(),
                                  [&](AchievementDetailDialog* d) { return d->init(progress); });
}

void AchievementDetailDialog::setType(const std::shared_ptr<AchievementProgressModel>& progress) {
    const int state = progress ? progress->getProgress() : 0;
    // A null progress and states other than 2 and 3 all end as in progress.
    kind_ = state == 3 ? KIND_COMPLETED : (state == 2 ? KIND_CLAIMED : KIND_PROGRESS);
}

bool AchievementDetailDialog::init(const std::shared_ptr<AchievementProgressModel>& progress) {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    progress_ = progress;
    // The kind must be set before anything is laid out, as the height, the medal and the reward
    // below all read it.
    setType(progress);
    // Without progress the lookup uses id 0. The result may be null, so each later use of it has a
    // fallback.
    master_ = MasterAchievementModel::create(progress ? progress->getId() : 0);

    // With the top edge fixed, the centre is 732 - 640 / 2 = 412 for the tall window and 732 - 540
    // / 2 = 462 for the short one.
    const int h = kind_ == KIND_COMPLETED ? 540 : 640;
    window_ = Window::create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH2), float(h)));
    if (window_ == nullptr) return false;
    // The top edge stands at 732 whatever the height.
    window_->setPosition(320.f, 732.f - float(h) / 2.f);
    window_->addCloseButton(EVENT_CLOSE);
    window_->addFooterLine();
    char number[32];
    std::snprintf(number, sizeof number, "No.%d", master_ ? master_->getAlbumId() : 0);
    window_->setTextHeader(number, Window::CENTER, true);
    addChild(window_, 0, WINDOW_TAG);

    medal_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_medal.png"));
    if (medal_ != nullptr) {
        // The position is relative to the window, so the medal keeps 24 above its height in either
        // size.
        medal_->setPosition(kCentreX, float(h + 24));
        // A just claimed medal starts at scale 0 because the tween at the end of init makes it
        // appear. A completed one stands at its final scale at once, and in progress it exists but
        // is hidden.
        medal_->setScale(kind_ == KIND_CLAIMED ? 0.f : MEDAL_SCALE);
        medal_->setVisible(kind_ != KIND_PROGRESS);
        window_->addChild(medal_, 99);
    }
    if (DefaultLabel* description =
            DefaultLabel::create(Converter::convertMasterIdToName(master_ ? master_->getDescription() : ""), 30.f)) {
        // Anchored at its top left corner, the text grows downwards from 72 below the top: y is
        // 568 in the tall window and 468 in the short one.
        description->setAnchorPoint(engine::Vec2(0.f, 1.f));
        description->setPosition(16.f, float(h - 72));
        description->setMaxLineWidth(552.f);
        description->setColor(ColorCode::TEXT);
        window_->addChild(description);
    }
    const int norm = master_ ? master_->getNorm() : 0;
    const int count = progress ? progress->getCount() : 0;
    // The bar and the count are built for every kind and only hidden for a completed one, so their
    // getters still return nodes then.
    if (AchievementSlider* bar = AchievementSlider::create(600)) {
        bar->setScale(0.8f);
        bar->setPosition(kCentreX, 300.f);
        bar->setNorm(norm);
        bar->setProgress(count);
        window_->addChild(bar);
        bar_ = bar;
    }
    if (FractionNumber* fraction = FractionNumber::create()) {
        fraction->setScale(0.8f);
        fraction->setPosition(524.f, 292.f);
        fraction->setMax(norm);
        fraction->setCountImmidiately(count);
        window_->addChild(fraction, 10);
        count_ = fraction;
    }

    if (kind_ == KIND_COMPLETED) {
        if (bar_ != nullptr) bar_->setVisible(false);
        if (count_ != nullptr) count_->setVisible(false);
        goaled_ = DefaultLabel::create(MasterGameTextModel::get("txt_goaled"), 30.f);
        if (goaled_ != nullptr) {
            goaled_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            goaled_->setPosition(kCentreX, 108.f);
            window_->addChild(goaled_);
        }
    } else {
        // Only the kinds in progress and just claimed come here, so addReward and its helpers
        // never run for a completed achievement.
        addReward();
        std::string heading = getLabelString(progress);
        // getLabelString leaves escaped line breaks in the success text as they are, so they are
        // turned into real ones here before the label measures its lines.
        if (kind_ == KIND_CLAIMED) heading = StringUtil::replaceEscapedLinebreak(heading);
        heading_ = DefaultLabel::create(heading, 30.f);
        if (heading_ != nullptr) {
            heading_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            heading_->setAlignment(engine::TextHAlignment::Center);
            heading_->setPosition(kCentreX, 160.f);
            heading_->setColor(ColorCode::TEXT);
            window_->addChild(heading_);
        }
    }

    setWindow(window_);
    // Without a medal a claimed achievement opens like the other kinds, with neither sparkles nor
    // tween, since both depend on the sprite.
    if (kind_ != KIND_CLAIMED || medal_ == nullptr) {
        AnimIn({});
        return true;
    }
    sparkles_ = TwinkleEffect::create();
    if (sparkles_ != nullptr) {
        const engine::Size size = medal_->getContentSize();
        // The medal is still at scale 0, so the sparkle area is worked out from its unscaled size
        // and the final scale: a 100 by 120 image gives 85 by 102.
        sparkles_->reset(int(MEDAL_SCALE * size.width), int(MEDAL_SCALE * size.height), 2, 1.0f, 0.3f);
        sparkles_->setPosition(medal_->getPosition());
        window_->addChild(sparkles_, 100);
        sparkles_->play();
    }
    // The callback holds its own reference to the sprite and does not capture the dialog, so the
    // medal stays valid until the opening animation has called back.
    engine::RefPtr<engine::Sprite> medal(medal_);
    AnimIn([medal] { medal->runAction(Between::tween(medal.get(), "scale:0.85", "scale:0", 0.6f, kElasticOut)); });
    return true;
}

std::string AchievementDetailDialog::getLabelString(const std::shared_ptr<AchievementProgressModel>& progress) const {
    (void)progress;
    // The kind alone decides the heading; the argument is not read. setType must therefore have
    // run before this is called.
    if (kind_ != KIND_CLAIMED) return MasterGameTextModel::get("txt_reward");
    static const char* const kLimitTexts[] = {"txt_achievement_reward_item", "txt_achievement_reward_guardian",
                                              "txt_achievement_reward_barrel", "txt_achievement_reward_coin"};
    const int limit = firstRaisedLimit(master_.get()).first;
    // An index of -1 means that no limit is raised and must not reach the array, hence the general
    // message. Index 2, for example, picks the barrel text.
    const std::string second = MasterGameTextModel::get(limit >= 0 ? kLimitTexts[limit] : "txt_reward_message");
    return MasterGameTextModel::get("txt_achievement_success") + "\n" + second;
}

void AchievementDetailDialog::addCounter(int type, int amount, float iconScale, int dx, int dy) {
    MoneyPanel* counter = MoneyPanel::create(type, amount, MoneyPanel::CENTER, true, "");
    if (counter == nullptr) return;
    counter->setPosition(kCentreX, kRewardY);
    // The icon scale and offsets take effect only for a just claimed reward. In progress the
    // counter keeps its own icon layout and does not twinkle.
    if (kind_ == KIND_CLAIMED) {
        counter->setIconSize(iconScale, dx, dy);
        counter->addTwinkle();
    }
    window_->addChild(counter);
    rewardNode_ = counter;
}

engine::Label* AchievementDetailDialog::addRewardLabel(const std::string& text) {
    DefaultLabel* label = DefaultLabel::create(text, 28.f);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(kCentreX, kRewardY);
    window_->addChild(label);
    rewardNode_ = label;
    return label;
}

void AchievementDetailDialog::addPictureLeftOf(engine::Label* label, const std::string& path, float scale) {
    if (label == nullptr) return;
    engine::Sprite* picture = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
    if (picture == nullptr) return;
    picture->setScale(scale);
    picture->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    // The label is anchored at its centre, so its left edge is x minus half its width: 292 - 100 =
    // 192 for a width of 200. The picture is anchored at its right edge and ends there. The label
    // needs its final text and position before this call.
    picture->setPosition(label->getPositionX() - label->getContentSize().width / 2.f, kRewardY);
    window_->addChild(picture);
    rewardPicture_ = picture;
}

void AchievementDetailDialog::addReward() {
    const MasterAchievementModel* m = master_.get();
    // Without a master row no reward node is made, and the getters for the reward stay null.
    if (m == nullptr) return;
    if (m->getRewardGems() >= 1) {
        addCounter(MoneyPanel::GEM, m->getRewardGems(), 0.45f, -14, 0);
    } else if (m->getRewardCoins() >= 1) {
        addCounter(MoneyPanel::COIN, m->getRewardCoins(), 0.6f, -1, -3);
    } else if (m->getRewardRecipeId() >= 1) {
        // The name shown is that of the item the recipe makes, reached through two lookups. If
        // either fails the name is empty: the sentence is still shown, but without the picture.
        auto recipe = m->getMasterRecipeModel();
        auto product = recipe ? recipe->getMasterItemModel() : nullptr;
        const std::string name = product ? product->getName() : "";
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_recipe_of"));
        // The game text carries the marker #1#, which is replaced by the product's name.
        text->assign("#1#", name);
        engine::Label* label = addRewardLabel(text->toString());
        if (!name.empty()) addPictureLeftOf(label, "image/ui/btn_recipe.png", 0.4f);
    } else if (m->getRewardItemId() >= 1) {
        const int id = m->getRewardItemId();
        const std::string name = itemName(id);
        if (MasterItemModel::isHeaddress(id)) {
            // A headdress is shown without an amount and is pictured on an avatar face instead of
            // by its item image.
            engine::Label* label = addRewardLabel(name);
            if (label != nullptr && !name.empty()) {
                if (AvatarFace* face = AvatarFace::create(1, id)) {
                    face->setColor(ColorCode::AVATAR_BODY_DISABLE);
                    face->setScale(0.26f);
                    // The face is placed 42 left of the label's left edge: for a label 200 wide,
                    // 292 - 100 - 42 = 150.
                    face->setPosition(kCentreX - label->getContentSize().width / 2.f - 42.f, 118.f);
                    window_->addChild(face);
                    rewardPicture_ = face;
                }
            }
        } else if (MasterItemModel::isMateria(id) || MasterItemModel::isTane(id)) {
            engine::Label* label = addRewardLabel(amountText(name, m->getRewardItemAmount()));
            if (label != nullptr && !name.empty()) {
                if (engine::Sprite* picture = engine::Sprite::create(Converter::createItemImageFilePath(id))) {
                    picture->setScale(2.f);
                    // Placed by its own position and not by a right anchor, the picture stands 32
                    // left of the label's edge: 292 - 100 - 32 = 160 for a width of 200.
                    picture->setPosition(kCentreX - label->getContentSize().width / 2.f - 32.f, 138.f);
                    window_->addChild(picture);
                    rewardPicture_ = picture;
                }
            }
        }
        // Any other item kind (equipment and the like) draws nothing.
    } else if (m->getRewardRankinPoints() >= 1) {
        addCounter(MoneyPanel::STAR, m->getRewardRankinPoints(), 0.45f, -14, 0);
    } else if (m->getRewardLotteryTicketId() >= 1) {
        auto ticket = m->getMasterLotteryTicketModel();
        // The ticket has no name of its own here; it borrows the name of the item its row points
        // to.
        const std::string name = ticket ? itemName(ticket->getItemId()) : "";
        engine::Label* label = addRewardLabel(amountText(name, m->getRewardLotteryTicketAmount()));
        if (label != nullptr && !name.empty()) {
            if (engine::Sprite* picture =
                    engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/lottery_icon.png"))) {
                picture->setScale(0.5f);
                picture->setPosition(kCentreX - label->getContentSize().width / 2.f - 32.f, 138.f);
                window_->addChild(picture);
                rewardPicture_ = picture;
            }
        }
    } else if (m->getRewardTitleId() >= 1) {
        auto title = m->getMasterTitleModel();
        const std::string name = title ? title->getName() : "";
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_title_of"));
        text->assign("#1#", name);
        engine::Label* label = addRewardLabel(text->toString());
        if (!name.empty()) addPictureLeftOf(label, "image/ui/icon_title.png", 0.3f);
    } else if (kind_ == KIND_CLAIMED) {
        // Reached only when none of the rewards above is set, so a raised limit never shows beside
        // a regular reward.
        setBonusValueLabel(progress_);
    } else {
        setRewardNameLabel(progress_);
    }
}

void AchievementDetailDialog::setBonusValueLabel(const std::shared_ptr<AchievementProgressModel>& progress) {
    (void)progress;
    // The pair comes from the same search as the heading, so the number shown and the limit named
    // in the text agree.
    const auto [limit, raise] = firstRaisedLimit(master_.get());
    UserDataManager* user = UserDataManager::getInstance();
    int current = 0;
    switch (limit) {
        case 0: current = user->getMaxItemCount(1); break;
        case 1: current = user->getMaxGuardianCount(); break;
        case 2: current = user->getMaxBarrelCoins(); break;
        case 3: current = user->getMaxWalletCoins(); break;
        default: break;
    }
    bonusCounter_ = MoneyPanel::create(MoneyPanel::ARROW_MONEY, current, MoneyPanel::LEFT, false, "");
    bonusLabel_ = DefaultLabel::create("(+" + std::to_string(raise) + ")", 27.f);
    // The row needs both parts for its layout; if either could not be made, neither is added to
    // the window.
    if (bonusCounter_ == nullptr || bonusLabel_ == nullptr) return;
    bonusLabel_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    bonusLabel_->setAlignment(engine::TextHAlignment::Right);
    const float counterWidth = bonusCounter_->getContentSize().width;
    const float textWidth = bonusLabel_->getContentSize().width;
    // Counter and label are centred as one row. With widths 120 and 60, x is 292 - 90 = 202. The
    // label is anchored on its right edge at 202 + 180 + 20 = 402, so it starts at 342, 20 after
    // the counter's end at 322.
    const float x = kCentreX - (counterWidth + textWidth) / 2.f;
    bonusCounter_->setPosition(x, kRewardY);
    bonusLabel_->setPosition(x + counterWidth + textWidth + 20.f, 128.f);
    window_->addChild(bonusCounter_);
    window_->addChild(bonusLabel_);
    rewardNode_ = bonusCounter_;
}

void AchievementDetailDialog::setRewardNameLabel(const std::shared_ptr<AchievementProgressModel>& progress) {
    (void)progress;
    DefaultLabel* label = DefaultLabel::create(master_ ? master_->getRewardName() : "", 30.f);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(kCentreX, 141.f);
    window_->addChild(label);
    rewardNode_ = label;
}

void AchievementDetailDialog::eventClose() {
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void AchievementDetailDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    if (e.event == EVENT_CLOSE) {
        SE::play("se_close", 0.2f);
        eventClose();
    } else if (e.event != 0) {
        // The event is copied into the callback and set again only after the animation. Set
        // earlier, it would be picked up by the next update, which would start a second closing.
        AnimOut([this, e] {
            setEvent(e.event, e.value);
            StateManager::getInstance()->popState();
        });
    }
}

}  // namespace tovra
