/*
 * Lists the developer tests as menu rows and opens the chosen one with sample data. A tap arrives
 * in onMenuEvent, which lets the numbers 1 to 47 through to open; its switch builds the arguments
 * for the screen. Most cases hand the new state to push, which puts it on the state stack over
 * this menu. The ending entries replace the running scene instead, and two kinds of list first ask
 * a manager for data and push their screen from the callback.
 */
#include "debug/StateTestState.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/TemplateModel.h"
#include "app/EndingScene.h"
#include "screen/dungeon/EndingState.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "debug/AttackEffectTestState.h"
#include "debug/BGMTestState.h"
#include "debug/BattleResultTestState.h"
#include "debug/ComponentsTestState.h"
#include "debug/ItemSharingTestState.h"
#include "debug/KivoTestState.h"
#include "debug/PartyTrackTestState.h"
#include "debug/RoomTestState.h"
#include "debug/ShaderTestState.h"
#include "debug/SocialRankingTestState.h"
#include "debug/TrackingTestState.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterInvitationRewardModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementProgressModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/DamageRankingScoreState.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/guardians/GetGuardianState.h"
#include "screen/home/AchievementDetailDialog.h"
#include "screen/home/AchievementListState.h"
#include "screen/home/AddTowerDramaState.h"
#include "screen/home/EULADialog.h"
#include "screen/home/OtherTowerRankingState.h"
#include "screen/home/PerformanceState.h"
#include "screen/home/TutorialLoginBonusState.h"
#include "screen/shop/PackShopState.h"
#include "screen/social/CentralTowerRankingState.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/RequestFriendListState.h"
#include "screen/social/ShareState.h"
#include "screen/social/StoneSharingListState.h"
#include "ui/QuestDialog.h"

namespace tovra {

namespace {

// Row events.
enum : int {
    // Row numbers have to lie between 1 and 47, the range onMenuEvent passes on, and be unique, as
    // they are case labels in open. They don't set the order on screen, which follows menuRows.
    // The three achievement detail events must stay consecutive and in this order, because open
    // calculates with their distance.
    EV_SHADER = 1,
    EV_OTHER_TOWER_RANKING = 2,
    EV_RANKING_CENTRAL = 3,
    EV_RANKING_DUEL = 4,
    EV_RANKING_UNDERGROUND = 5,
    EV_ACHIEVEMENT_LIST = 6,
    EV_ACHIEVEMENT_IN_PROGRESS = 7,
    EV_ACHIEVEMENT_REWARD = 8,
    EV_ACHIEVEMENT_OBTAINED = 9,
    EV_GAME_RESULT_NORMAL = 10,
    EV_GAME_RESULT_DUEL = 11,
    EV_GAME_RESULT_HIGH_SCORE = 12,
    EV_CONTINUE_DUEL = 13,
    EV_BATTLE_RESULT_WIN = 14,
    EV_BATTLE_RESULT_LOSE = 15,
    EV_BATTLE_RESULT_LIST = 16,
    EV_TERMS = 17,
    EV_BGM = 18,
    EV_ROOM = 19,
    EV_ATTACK_EFFECT = 20,
    EV_ITEM_SHARING_LIST = 21,
    EV_ITEM_SHARING_DIALOG = 22,
    EV_STONE_SHARING_LIST = 23,
    EV_REQUEST_FRIEND_LIST = 24,
    EV_KIVO = 25,
    EV_EULA = 26,
    EV_SOCIAL_SHARE = 28,
    EV_TRACKING = 29,
    EV_PARTY_TRACK = 30,
    EV_SOCIAL_RANKING = 31,
    EV_INVITATION_LIST = 32,
    EV_INVITATION_FEATURE = 33,
    EV_DAMAGE_RANKING = 34,
    EV_TUTORIAL_LOGIN_BONUS = 35,
    EV_QUEST_DIALOG = 36,
    EV_QUEST_DIALOG_FAST = 37,
    EV_TOWER_DRAMA = 38,
    EV_PERFORMANCE = 39,
    EV_COMPONENTS = 40,
    EV_GET_GUARDIAN = 41,
    EV_PACK_SHOP = 43,
    EV_ENDING_START = 44,
    EV_ENDING_STAFF_ROLL = 45,
    EV_ENDING_AFTER_STAFF_ROLL = 46,
};

constexpr int kEndingBossId = 136001;
// Used only for the ending played from its start; the two later entry points switch without a
// fade.
constexpr float kEndingFade = 4.f;
constexpr int kGetGuardianCharacter = 2001;

// Sample values of the test data (their form and role are what matters).
constexpr const char* kOwnerName = "Sample Owner";
constexpr const char* kTowerName = "Sample Tower";
constexpr const char* kTowerCode = "AB12CD34";
constexpr const char* kGuardianText = "Guardian arrives!";  // 17 letters
// Four pages ("^" separates them), the third broken in two.
constexpr const char* kQuestText =
    "The tower stands above the clouds.^Every floor hides a key.^Guardians wait on the roof,\nready "
    "to help.^Climb on!";
// Four pages like the text above, with the line break again in the third, but with a longer first
// and last page for the fast speed.
constexpr const char* kQuestTextLong =
    "The tower stands above the clouds, older than any map of the valley and taller than any song "
    "remembers.^Every floor hides a key.^Guardians wait on the roof,\nready to help.^Climb on, and come "
    "back with the coins of every room you open on the way up!";

// Fills the places where a screen just needs some player: ranking rows, both sides of a battle
// result and the dungeon manager's player. The ending party uses ownPlayer, which reads from the
// user data manager.
std::shared_ptr<PlayerModel> placeholder() { return PlayerModel::createWithInit(); }
std::shared_ptr<PlayerModel> ownPlayer() { return UserDataManager::getInstance()->getPlayerModel(-1); }

}  // namespace

// The rows are passed to initMenu in this order. A new test needs an event number within the range
// of onMenuEvent, a row here and a case in open; a row whose number has no case can be tapped but
// falls to the default and opens nothing.
TestMenuWindow::Rows StateTestState::menuRows() {
    using R = TestMenuWindow;
    return {
        R::row("Ending(最初から)", EV_ENDING_START),
        R::row("Ending(スタッフロールから)", EV_ENDING_STAFF_ROLL),
        R::row("Ending(スタッフロール後)", EV_ENDING_AFTER_STAFF_ROLL),
        R::row("Room", EV_ROOM),
        R::row("ShaderTestState", EV_SHADER),
        R::row("OtherTowerRankingState", EV_OTHER_TOWER_RANKING),
        R::row("RankingState(Central)", EV_RANKING_CENTRAL),
        R::row("RankingState(Battle)", EV_RANKING_DUEL),
        R::row("RankingState(Underground)", EV_RANKING_UNDERGROUND),
        R::row("AchievementListState", EV_ACHIEVEMENT_LIST),
        R::row("Achievement(進行中)", EV_ACHIEVEMENT_IN_PROGRESS),
        R::row("Achievement(リワード)", EV_ACHIEVEMENT_REWARD),
        R::row("Achievement(取得済み)", EV_ACHIEVEMENT_OBTAINED),
        R::row("GameResult(通常)", EV_GAME_RESULT_NORMAL),
        R::row("GameResult(ハイスコア達成)", EV_GAME_RESULT_HIGH_SCORE),
        R::row("GameResult(バトルタワー)", EV_GAME_RESULT_DUEL),
        R::row("ContinueDialog(バトルタワー)", EV_CONTINUE_DUEL),
        R::row("WebViewState(規約)", EV_TERMS),
        R::row("BattleResult(勝利)", EV_BATTLE_RESULT_WIN),
        R::row("BattleResult(敗北)", EV_BATTLE_RESULT_LOSE),
        R::row("BattleResultList", EV_BATTLE_RESULT_LIST),
        R::row("BGM", EV_BGM),
        R::row("AttackEffect", EV_ATTACK_EFFECT),
        R::row("ItemSharingDialog", EV_ITEM_SHARING_DIALOG),
        R::row("ItemSharingList", EV_ITEM_SHARING_LIST),
        R::row("StoneSharingList", EV_STONE_SHARING_LIST),
        R::row("RequestFriendList", EV_REQUEST_FRIEND_LIST),
        R::row("KIVO", EV_KIVO),
        R::row("EULA", EV_EULA),
        R::row("Social Share", EV_SOCIAL_SHARE),
        R::row("Tracking", EV_TRACKING),
        R::row("PartyTrack", EV_PARTY_TRACK),
        R::row("SocialRankingTestState", EV_SOCIAL_RANKING),
        R::row("InvitationListState", EV_INVITATION_LIST),
        R::row("InvitationListFeature", EV_INVITATION_FEATURE),
        R::row("DamageRankingScoreState", EV_DAMAGE_RANKING),
        R::row("TutorialLoginBonusState", EV_TUTORIAL_LOGIN_BONUS),
        R::row("QuestDialog", EV_QUEST_DIALOG),
        R::row("QuestDialogFast", EV_QUEST_DIALOG_FAST),
        R::row("TowerDrama", EV_TOWER_DRAMA),
        R::row("PerformaceState", EV_PERFORMANCE),
        R::row("Components", EV_COMPONENTS),
        R::row("GetGuardian", EV_GET_GUARDIAN),
        R::row("RaidScoreDialog", EVENT_RAID_SCORE),
        R::row("PackShop", EV_PACK_SHOP),
        R::row("App Crash (Danger)", EVENT_APP_CRASH),
    };
}

StateTestState* StateTestState::create() { return engine::twoPhaseCreate(new StateTestState()); }

// This menu is the root state of StateTestScene, so its close button pops the scene that holds the
// stack, not a single state.
bool StateTestState::init() { return initMenu("State", EVENT_CLOSE, Close::PopScene, menuRows()); }

void StateTestState::onMenuEvent(int event, int value) {
    (void)value;
    // Numbers inside the range that have no case still reach open and end in its default branch.
    if (event >= 1 && event <= 47) open(event);  // events above 999 and the rest: nothing
}

// Null is accepted, so open can pass the result of a create call straight in: if a screen can't be
// built, the menu simply stays. The callback is empty because the menu doesn't react to what a
// pushed state reports.
void StateTestState::push(State* state) {
    if (state != nullptr) StateManager::getInstance()->pushState(state, [](StateEvent) {});
}

// A case that only creates a screen leaves the null check to push. A case that calls setters on
// the new screen checks the pointer itself first, and does so before the push, so the screen goes
// onto the stack already filled.
void StateTestState::open(int event) {
    // Declared ahead of the switch because several cases share it. C++ doesn't allow a jump to a
    // case label past an initialised local in the same scope, which is also why cases with their
    // own locals have braces.
    DungeonManager* dungeon = DungeonManager::getInstance();
    switch (event) {
        case EV_ENDING_START:
        case EV_ENDING_STAFF_ROLL:
        case EV_ENDING_AFTER_STAFF_ROLL: {
            // Chooses where the ending begins: 0 for the start, 9 for the staff roll, 12 for the
            // part after it.
            const int phase = event == EV_ENDING_START ? 0 : event == EV_ENDING_STAFF_ROLL ? 9 : 12;
            // The same request three times gives a party of three. The vector is moved into
            // createScene below, so it must not be read after that call.
            std::vector<std::shared_ptr<PlayerModel>> party{ownPlayer(), ownPlayer(), ownPlayer()};
            EndingState::installInEndingScene();
            engine::Scene* ending = EndingScene::createScene(std::move(party), kEndingBossId, true, phase, false);
            // Checked before the director is touched, so on failure the menu's scene keeps
            // running.
            if (ending == nullptr) return;
            engine::Director* director = engine::Director::getInstance();
            // Both branches replace the running scene, so the menu does not wait beneath the
            // ending as it does beneath a pushed state.
            if (event == EV_ENDING_START) {
                director->replaceScene(engine::FadeTransition::create(kEndingFade, ending));
            } else {
                director->replaceScene(ending);
            }
            return;
        }
        case EV_ROOM:
            push(RoomTestState::create());
            return;
        case EV_SHADER:
            push(ShaderTestState::create());
            return;
        case EV_OTHER_TOWER_RANKING: {
            std::vector<std::shared_ptr<RankingPlayerModel>> entries;
            const int values[5] = {100, 80, 70, 65, 40};
            for (int i = 0; i < 5; ++i) {
                // The id and the third argument count from 1 while the sample value falls. For i =
                // 0 the call gets "1", 100, 1, 100, 100; for i = 4 it gets "5", 40, 5, 40, 40.
                entries.push_back(RankingPlayerModel::createWithData(std::to_string(i + 1), values[i], i + 1, values[i],
                                                                     values[i], placeholder()));
            }
            push(OtherTowerRankingState::create(entries, kOwnerName, 1));
            return;
        }
        case EV_RANKING_CENTRAL:
        case EV_RANKING_DUEL:
        case EV_RANKING_UNDERGROUND: {
            // The last branch needs no test of its own: the case labels admit three events, and
            // two are already handled.
            const TowerType tower = event == EV_RANKING_CENTRAL ? TOWER_TYPE_CENTRAL
                                    : event == EV_RANKING_DUEL  ? TOWER_TYPE_DUEL
                                                                : TOWER_TYPE_UNDERGROUND;
            // The screen is pushed from the callback, once the rows have arrived. The lambda
            // captures the tower by value and not this, and gets the state manager anew, so it
            // doesn't depend on the menu object or on locals of open.
            UserDataManager::getInstance()->getCoinRankingAsync(
                tower, "0", RANKING_TYPE_1,
                [tower](int status, std::vector<std::shared_ptr<RankingPlayerModel>> rows) {
                    // A status other than 0 ends the request without opening a screen. Status 0
                    // with an empty list still goes on to create one.
                    if (status != 0) return;
                    if (State* screen = CentralTowerRankingState::create(tower, 0, rows, 0, false))
                        StateManager::getInstance()->pushState(screen, [](StateEvent) {});
                });
            return;
        }
        case EV_ACHIEVEMENT_LIST:
            push(AchievementListState::create());
            return;
        case EV_ACHIEVEMENT_IN_PROGRESS:
        case EV_ACHIEVEMENT_REWARD:
        case EV_ACHIEVEMENT_OBTAINED: {
            // Maps the consecutive events to 1, 2 and 3: for EV_ACHIEVEMENT_REWARD, 8 - 7 + 1 = 2.
            // The number selects the mock and is also set as its progress, while the count is 1 in
            // all three cases.
            const int mock = event - EV_ACHIEVEMENT_IN_PROGRESS + 1;
            auto progress = AchievementProgressModel::createMock(mock);
            progress->setCount(1);
            progress->setProgress(mock);
            push(AchievementDetailDialog::create(progress));
            return;
        }
        case EV_GAME_RESULT_NORMAL: {
            // Replaces the player held by the dungeon manager, and does so before the dialog is
            // created, so the placeholder is in place while the dialog is built. The other result
            // cases and the continue dialog keep the same order.
            dungeon->setPlayer(placeholder());
            GameResultDialog* result = GameResultDialog::create(MasterTowerConfigModel::get(123, 1, 456), kTowerName, true,
                                                                false, true, false, nullptr, nullptr);
            if (result == nullptr) return;
            result->setReachedFloor(6, 4);
            result->setCoins(999999999LL, 999);
            push(result);
            return;
        }
        case EV_GAME_RESULT_HIGH_SCORE:
        case EV_GAME_RESULT_DUEL: {
            dungeon->setPlayer(placeholder());
            GameResultDialog* result =
                GameResultDialog::create(MasterTowerConfigModel::get(123, 10, 0), "", false, true, true, false, nullptr, nullptr);
            if (result == nullptr) return;
            result->setRankPoint(12500);
            // The two events share the dialog and rank points above and differ from here on: other
            // floors and coins, and a battle tower message for the duel alone.
            if (event == EV_GAME_RESULT_HIGH_SCORE) {
                result->setReachedFloor(21, 25);
                // Thirteen digits, far above the 32-bit maximum of 2147483647, so this total needs
                // a 64-bit value; the normal result above stays within 32 bits.
                result->setCoins(1234567891011LL, 1000);
            } else {
                result->setReachedFloor(0, 3);
                result->setCoins(12345LL, 350);
                result->setBattleTowerMessage(234, 45);
            }
            push(result);
            return;
        }
        case EV_CONTINUE_DUEL:
            dungeon->setPlayer(placeholder());
            push(ContinueDialog::createFromBattleTower());
            return;
        case EV_TERMS:
            WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_TERMS);
            return;
        case EV_BATTLE_RESULT_WIN:
            // Win and lose get the same arguments, so the two dialogs can be compared directly.
            push(BattleResultDialog::createWin(placeholder(), placeholder(), 3, 4, -1));
            return;
        case EV_BATTLE_RESULT_LOSE:
            push(BattleResultDialog::createLose(placeholder(), placeholder(), 3, 4, -1));
            return;
        case EV_BATTLE_RESULT_LIST:
            push(BattleResultTestState::create());
            return;
        case EV_BGM:
            push(BGMTestState::create());
            return;
        case EV_ATTACK_EFFECT:
            push(AttackEffectTestState::create());
            return;
        case EV_ITEM_SHARING_DIALOG:
        case EV_ITEM_SHARING_LIST: {
            ItemSharingTestState* sharing = ItemSharingTestState::create();
            if (sharing == nullptr) return;
            // One test state serves both rows: mode 0 for the dialog, 1 for the list.
            sharing->setMode(event == EV_ITEM_SHARING_DIALOG ? 0 : 1);
            push(sharing);
            return;
        }
        case EV_STONE_SHARING_LIST:
            SocialManager::getInstance()->stoneSharedListAsync(
                [](int status, std::shared_ptr<StoneSharingContainerModel> model) {
                    // The model is checked as well as the status, so a successful answer without a
                    // container opens nothing. As with the rankings, the lambda captures nothing
                    // from the menu.
                    if (status != 0 || !model) return;
                    if (State* screen = StoneSharingListState::create(model))
                        StateManager::getInstance()->pushState(screen, [](StateEvent) {});
                });
            return;
        case EV_REQUEST_FRIEND_LIST: {
            RequestFriendListState* request = RequestFriendListState::create();
            if (request == nullptr) return;
            // Set before the push, so the list has its tower data when it goes onto the stack.
            request->setTowerInfo(1, 1, UserTowerSupportContainerModel::create());
            push(request);
            return;
        }
        case EV_KIVO:
            push(KivoTestState::create());
            return;
        case EV_EULA:
            push(EULADialog::create());
            return;
        case EV_SOCIAL_SHARE: {
            auto text = TemplateModel::create(
                SocialManager::getInstance()->getShareMessage("txt_decoration_done_message", kTowerName, kTowerCode));
            // The keys must match the markers in the message text exactly, including both # signs.
            // Both values are assigned before toString is called, so the shared text contains
            // floors 1 and 3.
            text->assign("#floor1#", 1);
            text->assign("#floor2#", 3);
            push(ShareState::createText(SHARE_TYPE_DECORATION, text->toString(), 0));
            return;
        }
        case EV_TRACKING:
            push(TrackingTestState::create());
            return;
        case EV_PARTY_TRACK:
            push(PartyTrackTestState::create());
            return;
        case EV_SOCIAL_RANKING:
            push(SocialRankingTestState::create());
            return;
        case EV_INVITATION_LIST:
            push(InvitationListState::create());
            return;
        case EV_INVITATION_FEATURE:
            // The screen opens only if the reward lookup finds an entry for the same pair, 1 and
            // 3; otherwise the tap does nothing. Change the pair in both calls together, or the
            // check no longer covers what is shown.
            if (MasterInvitationRewardModel::getByNormNearestCleared(1, 3)) push(InvitationListState::createFeature(1, 3));
            return;
        case EV_DAMAGE_RANKING:
            // The third number, 2147483647, is the largest 32-bit signed int, which puts a full
            // ten digits on the screen; the others range from one to six digits.
            push(DamageRankingScoreState::create(10000, 102000, 2147483647, 9, 999, 99999, 1234, 100, true));
            return;
        case EV_TUTORIAL_LOGIN_BONUS:
            push(TutorialLoginBonusState::create(1));
            return;
        case EV_QUEST_DIALOG:
            push(QuestDialog::create(kQuestText, GRAVITY_DEFAULT, QuestDialog::SPEED_NORMAL));
            return;
        case EV_QUEST_DIALOG_FAST:
            push(QuestDialog::create(kQuestTextLong, GRAVITY_DEFAULT, QuestDialog::SPEED_FAST));
            return;
        case EV_TOWER_DRAMA:
            push(AddTowerDramaState::create(1));
            return;
        case EV_PERFORMANCE: {
            const auto notices = UserDataManager::getInstance()->getPriorNotices();
            // Calling front on an empty container is undefined, so without notices the row opens
            // nothing. Only the first notice is shown.
            if (!notices.empty()) push(PerformanceState::create(notices.front()));
            return;
        }
        case EV_COMPONENTS:
            push(ComponentsTestState::create());
            return;
        case EV_GET_GUARDIAN:
            push(GetGuardianState::create(kGetGuardianCharacter, kGuardianText));
            return;
        case EV_PACK_SHOP:
            push(PackShopState::create(1));
            return;
        default:
            return;  // 27, 42 and 47 open nothing
    }
}

}  // namespace tovra
