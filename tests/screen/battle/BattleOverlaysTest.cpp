// What the battle screen pushes over itself: the potion overlay (whom it offers, a single
// battle's heal without choice, the last potion), the boss continue's paid answer, and the
// owner battle's result (stars by campaign, the screenshot that lives until the share screen
// closes).
#include <gtest/gtest.h>

#include <filesystem>

#include "manager/UserDataManager.h"
#include "model/GuardianRegularModel.h"
#include "platform/files/Files.h"
#include "tests/support/TempDir.h"
#include "master/MasterGameTextModel.h"
#include "screen/battle/BattleCureState.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/battle/BossContinuePhase.h"
#include "screen/battle/EnemyCriticalAttackPhase.h"
#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/social/ShareState.h"
#include "tests/screen/battle/BattleFixture.h"
#include "ui/CommonButton.h"
#include "ui/CureButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/EdgeLabel.h"
#include "ui/Window.h"
#include "platform/engine/Image.h"
#include "platform/engine/Sprite.h"
#include "Classes/Util/AssetPathLookup.h"

namespace battle_screen_test {
namespace {

using tovra::BattleCureState;
using tovra::BattleManager;

const engine::Vec2 kAvatarTarget{320.f, 120.f};

class BattleOverlaysTest : public BattleFixture {
protected:
    // The gem balance is the player's, kept across tests: given back as found.
    void SetUp() override
    {
        BattleFixture::SetUp();
        gems = tovra::UserDataManager::getInstance()->getTotalGems();
    }
    void TearDown() override
    {
        tovra::UserDataManager::getInstance()->setTotalGems(gems);
        BattleFixture::TearDown();
    }
    int gems = 0;

    // A monster battle with `potions` potions carried, the avatar alone or with a left ally.
    void openBattle(int potions, bool withAlly)
    {
        enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [2]})", tovra::TOWER_TYPE_CENTRAL, "0");
        std::vector<std::shared_ptr<tovra::UserItemModel>> items;
        for (int k = 0; k < potions; ++k) items.push_back(item("p" + std::to_string(k), tovra::DungeonManager::POTION_ITEM_ID));
        d()->setItems(items);
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        if (withAlly) addGuardian();
        ASSERT_NE(pushBattle(), nullptr);
        seconds(1.f);
    }
    // A guardian ally with stamina left, alone in the left slot (the central tower takes
    // guardians as allies).
    static void addGuardian()
    {
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
        auto map = d()->getGuardiansRegularMap();
        auto record = tovra::GuardianRegularModel::create();
        record->setGuardianId("g1");
        record->setStamina(3);
        record->setMaxStamina(3);
        map["g1"] = record;
        d()->setGuardiansRegularMap(map);
    }
    BattleCureState* openOverlay()
    {
        auto* overlay = BattleCureState::create(battle);
        StateManager::getInstance()->pushState(overlay, [](State::StateEvent) {});
        frames(1);
        return overlay;
    }
    static std::string prompt(BattleCureState* overlay)
    {
        auto* label = dynamic_cast<tovra::DefaultLabel*>(overlay->getChildByTag(BattleCureState::TAG_PROMPT));
        return label ? label->getString() : "<none>";
    }
    static bool onTop(State* state) { return StateManager::getInstance()->getCurrent() == state; }
};

TEST_F(BattleOverlaysTest, EverybodyAtFullHealthIsOfferedOnlyTheClose)
{
    openBattle(2, true);
    ASSERT_FALSE(BattleManager::getInstance()->isSingleBattle());
    auto* overlay = openOverlay();
    EXPECT_EQ(prompt(overlay), tovra::MasterGameTextModel::get("txt_all_full_health"));
    EXPECT_NE(overlay->getChildByTag(BattleCureState::TAG_CLOSE), nullptr);
    for (int tag : {BattleCureState::TAG_AVATAR, BattleCureState::TAG_LEFT, BattleCureState::TAG_RIGHT})
        EXPECT_EQ(overlay->getChildByTag(tag), nullptr) << tag;
    seconds(0.5f);
    tap(closingTap(overlay->getName()));
    seconds(0.5f);
    EXPECT_TRUE(onTop(battle));
    EXPECT_EQ(BattleManager::getInstance()->getPotions(), 2);
    expectLocksReturned();
}

// The overlay's buttons show their packaged pictures (which the asset lookup finds) and take
// their touch areas from them; a raw picture name would leave them empty.
TEST_F(BattleOverlaysTest, TheCloseAndTargetButtonsShowTheirPackagedPictures)
{
    openBattle(2, true);
    BattleManager::getInstance()->damageToAlly(0, 50);
    auto* overlay = openOverlay();
    for (auto [tag, name] : {std::pair{BattleCureState::TAG_CLOSE, "image/ui/btn_close.png"},
                             std::pair{BattleCureState::TAG_AVATAR, "image/ui/btn_triangle.png"}}) {
        int w = 0, h = 0;
        ASSERT_TRUE(engine::Image::probePng(
            engine::Files::instance().fullPath(tovra::AssetPathLookup::getAssetPath(name)), w, h)) << name;
        auto* button = dynamic_cast<CommonButton*>(overlay->getChildByTag(tag));
        ASSERT_NE(button, nullptr) << name;
        engine::Node* face = button->getChildByTag(1);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->getContentSize(), engine::Size(float(w), float(h))) << name;
    }
    // The close button's touch area is its picture (the target buttons get theirs from the screen).
    EXPECT_EQ(dynamic_cast<CommonButton*>(overlay->getChildByTag(BattleCureState::TAG_CLOSE))->getColliderSize(),
              overlay->getChildByTag(BattleCureState::TAG_CLOSE)->getChildByTag(1)->getContentSize());
}

TEST_F(BattleOverlaysTest, TheLastPotionHealsThenClosesTheOverlayByItself)
{
    openBattle(1, true);
    auto* manager = BattleManager::getInstance();
    manager->damageToAlly(0, 50);
    manager->damageToAlly(1, 1);
    auto* overlay = openOverlay();
    EXPECT_NE(overlay->getChildByTag(BattleCureState::TAG_AVATAR), nullptr);
    EXPECT_NE(overlay->getChildByTag(BattleCureState::TAG_LEFT), nullptr);
    seconds(0.5f);
    tap(kAvatarTarget);
    std::string shown;
    for (int frame = 0; frame < 180 && onTop(overlay); ++frame) {
        shown = prompt(overlay);
        frames(1);
    }
    EXPECT_FALSE(onTop(overlay));
    EXPECT_EQ(shown, tovra::MasterGameTextModel::get("txt_no_potion_left"));
    EXPECT_EQ(manager->getAllyHp(0), manager->getAllyMaxHp(0));
    EXPECT_EQ(manager->getPotions(), 0);
    auto* cure = dynamic_cast<CureButton*>(battle->getChildByTag(tovra::BattleState::TAG_HUD)->getChildByTag(
        tovra::BattleState::TAG_CURE_BUTTON));
    ASSERT_NE(cure, nullptr);
    EXPECT_FALSE(cure->getEnabled());
    seconds(0.5f);
    expectLocksReturned();
}

TEST_F(BattleOverlaysTest, ASingleBattleHealsTheAvatarWithoutChoiceOrSpendsNothingAtFullHealth)
{
    openBattle(2, false);
    auto* manager = BattleManager::getInstance();
    ASSERT_TRUE(manager->isSingleBattle());
    // At full health: closes at once, no potion used.
    auto* overlay = openOverlay();
    frames(2);
    EXPECT_FALSE(onTop(overlay));
    EXPECT_EQ(manager->getPotions(), 2);
    // Injured: healed with no prompt, no target, no flight; closed when the bar has filled.
    manager->damageToAlly(0, 50);
    overlay = openOverlay();
    EXPECT_EQ(overlay->getChildByTag(BattleCureState::TAG_PROMPT), nullptr);
    EXPECT_EQ(overlay->getChildByTag(BattleCureState::TAG_AVATAR), nullptr);
    frames(3);
    EXPECT_EQ(overlay->getChildByTag(BattleCureState::TAG_POTION), nullptr);
    EXPECT_EQ(manager->getAllyHp(0), manager->getAllyMaxHp(0));
    EXPECT_EQ(manager->getPotions(), 1);
    seconds(1.f);
    EXPECT_TRUE(onTop(battle));
    expectLocksReturned();
}

TEST_F(BattleOverlaysTest, APaidBossContinueCuresTheWholePartyAndTheBattleGoesOn)
{
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})", tovra::TOWER_TYPE_CENTRAL, "0");
    addGuardian();
    tovra::UserDataManager::getInstance()->setTotalGems(50);
    server.queueAnswer("dungeon/retry", Answer::json("{}"));
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    // Fight until the continue dialog comes.
    tovra::ContinueDialog* dialog = nullptr;
    for (int frame = 0; frame < 60 * 120 && !dialog; ++frame) {
        auto phase = battle->getCurrentPhase();
        if (phase && phase->isActive() && phase.get() == battle->getCommandPhase().get()) tap({320.f, 96.f});
        frames(1);
        dialog = dynamic_cast<tovra::ContinueDialog*>(StateManager::getInstance()->getCurrent());
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(manager->getPhase(), tovra::PHASE_BOSS_CONTINUE);
    seconds(1.f);
    tap({416.f, 233.f});  // pay
    pump([&] { return onTop(battle); });
    frames(1);
    auto phase = std::dynamic_pointer_cast<tovra::BossContinuePhase>(battle->getCurrentPhase());
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->getTargets(), (std::vector<int>{0, 1}));
    for (int p : {0, 1}) EXPECT_EQ(manager->getAllyHp(p), manager->getAllyMaxHp(p)) << p;
    seconds(1.f);
    EXPECT_NE(battle->getCurrentPhase().get(), phase.get());  // the healing ended the phase
    EXPECT_TRUE(manager->isBattleExpendition());
    ASSERT_TRUE(playToEnd());
    expectLocksReturned();
}

TEST_F(BattleOverlaysTest, TheOwnerResultOffersStarsUnlessSharedAndItsScreenshotGoesWhenTheShareCloses)
{
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})", tovra::TOWER_TYPE_PLAYER, "someone-else", 3);
    testsupport::TempDir folder;
    auto& files = engine::Files::instance();
    const std::string writable = files.writablePath();
    files.setWritablePath(folder.path());
    const auto owner = tovra::PlayerModel::createWithParams("Owner", "someone-else", 3);
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared);
        d()->setIsSocialShared(shared);
        auto* dialog = tovra::BattleResultDialog::createLose(d()->getPlayer(), owner, 3, 5, -1);
        ASSERT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, [](State::StateEvent) {});
        seconds(2.f);
        EXPECT_EQ(dialog->getMultiplier(), shared ? 0 : 1);
        EXPECT_EQ(dialog->getRewardStars(), shared ? 0 : 2);
        EXPECT_EQ(dialog->getStarPanel()->isVisible(), !shared);
        EXPECT_FALSE(dialog->getCampaignLabel()->isVisible());  // the notice only above 1
        // The badge over the winner: the owner, on the right, after a loss.
        EXPECT_GT(dialog->getWinnerImage()->getPosition().x, dialog->getResultWindow()->getSize().width / 2.f);
        if (shared) {
            tap({224.f, 107.f});
            seconds(1.f);
            EXPECT_FALSE(onTop(dialog));
            continue;
        }
        tap({416.f, 107.f});  // share: the capture, then the share screen
        pump([] { return dynamic_cast<tovra::ShareState*>(StateManager::getInstance()->getCurrent()) != nullptr; });
        auto* share = dynamic_cast<tovra::ShareState*>(StateManager::getInstance()->getCurrent());
        ASSERT_NE(share, nullptr) << StateManager::getInstance()->getCurrent()->getName();
        const std::string path = dialog->getCapturePath();
        EXPECT_NE(path.find(tovra::BattleResultDialog::CAPTURE_PREFIX), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(dialog->getStarPanel()->isVisible());  // the layout is back under the share screen
        pump([&] { return !share->isAnimating(); });  // its entrance locks the screen
        ASSERT_TRUE(test_support::tap(share, tovra::ShareState::EVENT_CLOSE));
        pump([&] { return onTop(dialog); });
        EXPECT_TRUE(onTop(dialog));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(dialog->getRewardStars(), 2);  // closed without the reward
        tap({224.f, 107.f});
        seconds(1.f);
    }
    files.setWritablePath(writable);
    expectLocksReturned();
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

// A critical blow that fells the lone avatar (sample monster 1 against 900 hit points): its bar
// drains in ratio x k seconds for the whole bar, k 3 while potions are held and 1 without; the
// potion button pauses the drain, and a heal of the only target ends the phase, the avatar
// standing.
class CriticalBlowTest : public BattleOverlaysTest {
protected:
    std::shared_ptr<tovra::EnemyCriticalAttackPhase> fightToTheBlow(int potions)
    {
        enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
        std::vector<std::shared_ptr<tovra::UserItemModel>> items;
        for (int k = 0; k < potions; ++k) items.push_back(item("p" + std::to_string(k), tovra::DungeonManager::POTION_ITEM_ID));
        d()->setItems(items);
        const dungeontest::Stats stats{900, 30, 10, 5, 5, 100};
        d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(stats));
        d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(stats));
        tovra::RandomManager::getInstance()->rules().seed(4242);  // the replay test's critical fight
        if (!pushBattle()) return nullptr;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            auto phase = battle->getCurrentPhase();
            if (phase && phase->isActive() && phase.get() == battle->getCommandPhase().get()) tap({320.f, 96.f});
            frames(1);
            auto critical = std::dynamic_pointer_cast<tovra::EnemyCriticalAttackPhase>(battle->getCurrentPhase());
            if (critical && critical->getIsDraining()) return critical;
        }
        return nullptr;
    }
};

TEST_F(CriticalBlowTest, TheDrainIsThreeTimesSlowerWhilePotionsAreHeld)
{
    for (const int potions : {0, 2}) {
        SCOPED_TRACE(potions);
        auto critical = fightToTheBlow(potions);
        ASSERT_NE(critical, nullptr);
        seconds(1.5f);  // k 1: the whole bar in 1 s; k 3: in 3 s
        EXPECT_EQ(critical->getIsDraining(), potions > 0);
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(popped.event, 2);  // the blow fells the avatar
        engine::testing::resetDirector();
    }
}

TEST_F(CriticalBlowTest, HealingTheOnlyTargetEndsThePhaseWithTheAvatarStanding)
{
    auto critical = fightToTheBlow(2);
    ASSERT_NE(critical, nullptr);
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(battle, CureButton::POTION_EVENT));
    auto* overlay = dynamic_cast<BattleCureState*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(overlay, nullptr);
    pump([&] { return onTop(battle); });
    // Back on the battle screen (the next blow may come at once; the monster is strong).
    auto* manager = BattleManager::getInstance();
    EXPECT_EQ(manager->getAllyHp(0), manager->getAllyMaxHp(0));
    EXPECT_FALSE(critical->getIsDraining());
    EXPECT_TRUE(manager->getCriticalAttackingToList().empty());
    EXPECT_EQ(manager->getPotions(), 1);
    const auto blow = manager->getPhaseEvent();
    for (int frame = 0; frame < 10 && manager->getPhaseEvent() == blow; ++frame) frames(1);
    EXPECT_NE(manager->getPhaseEvent(), blow);  // the phase ended: the next step came
    ASSERT_TRUE(playToEnd());
    expectLocksReturned();
}

}  // namespace
}  // namespace battle_screen_test
