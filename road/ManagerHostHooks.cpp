#include "road/ManagerHostHooks.h"

#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/VisitorListModel.h"
#include "store/SharedJson.h"

namespace {

enum class SignIn { Idle, Running, Done, Reported };
SignIn g_state = SignIn::Idle;
std::string g_report;

// The signed-in player as the records read it: the avatar's level and battle status, and the
// owned items (the first few with their master id and level).
std::string describePlayer() {
    auto* m = tovra::UserDataManager::getInstance();
    auto player = tovra::PlayerModel::createWithParams(m->getName(), m->getUid(), std::max(1, m->getMaxAccessorySlot()));
    player->updateStatus();
    const auto& s = *player->getBattleStatus();
    std::string out = "player " + player->getName() + ": level " + std::to_string(player->getLevel()) + ", hp " +
                      std::to_string(s.getHp()) + ", attack " + std::to_string(s.getAttack()) + ", defense " +
                      std::to_string(s.getDefense()) + ", speed " + std::to_string(s.getSpeed()) + ", luck " +
                      std::to_string(s.getLuck()) + ", coins x" + std::to_string(s.getCoinMul()) + "%\n";
    const auto items = m->findByType(tovra::UserDataManager::BLOCK_ITEMS);
    out += "items: " + std::to_string(json_object_size(items.get()));
    int shown = 0;
    const char* id;
    json_t* record;
    json_object_foreach(items.get(), id, record) {
        if (shown++ == 3) break;
        const auto item = tovra::UserItemModel::createFromJsonString(tovra::dumpCompactJson(record));
        if (item) out += (shown == 1 ? " (" : ", ") + std::to_string(item->getMasterItemId()) + " Lv." + std::to_string(item->getLevel());
    }
    return out + (shown ? ")\n" : "\n");
}

// What the answer's blocks left: stored records per table, elements of the in-memory ones.
std::string describeBlocks(const std::shared_ptr<json_t>& answer) {
    auto* m = tovra::UserDataManager::getInstance();
    const auto types = m->getRegisteredType();
    std::string out;
    int blocks = 0;
    const char* name;
    json_t* block;
    json_object_foreach(answer.get(), name, block) {
        const bool stored = std::find(types.begin(), types.end(), name) != types.end();
        if (!stored && !json_is_array(block) && name != tovra::UserDataManager::BLOCK_POWER_STONE_SHARE_COUNT) continue;
        const size_t count = stored ? static_cast<size_t>(m->getNumberOfIdentifier(name))
                                    : (json_is_array(block) ? json_array_size(block) : 1u);
        out += std::string(name) + ": " + std::to_string(count) + (count == 1 ? " record" : " records") +
               (stored ? " stored\n" : " kept in memory\n");
        ++blocks;
    }
    return std::to_string(blocks) + " blocks applied for " + m->getUid() + "\n" + out + describePlayer();
}

// The player's visitors and coin ranking, as the notice board reads them after the sign-in.
void describeSocial(std::string report, std::function<void(std::string)> finish) {
    tovra::UserDataManager::getInstance()->getVisitorListAsync(
        [report, finish](int status, std::vector<std::shared_ptr<tovra::VisitorListModel>> visitors) mutable {
            report += "visitors (" + std::to_string(status) + "): " + std::to_string(visitors.size());
            for (size_t i = 0; i < visitors.size(); ++i) {
                const auto& v = visitors[i];
                report += (i ? ", " : " (") + (v->getPlayer() ? v->getPlayer()->getName() : v->getUserId()) +
                          " floor " + std::to_string(v->getFloor());
            }
            report += visitors.empty() ? "\n" : ")\n";
            auto* m = tovra::UserDataManager::getInstance();
            m->getCoinRankingAsync(
                tovra::TOWER_TYPE_PLAYER, m->getUid(), tovra::RANKING_TYPE_1,
                [report, finish](int status, std::vector<std::shared_ptr<tovra::RankingPlayerModel>> rows) mutable {
                    report += "coin ranking (" + std::to_string(status) + "):";
                    for (const auto& row : rows) {
                        report += " " + std::to_string(row->getRank()) + ". " +
                                  (row->getPlayer() ? row->getPlayer()->getName() : row->getUserId()) + " " +
                                  std::to_string(row->getScore());
                    }
                    finish(report + "\n");
                });
        });
}

}  // namespace

extern "C" void tovra_host_send_request(const char* path) {
    if (!path || !*path) return;
    tovra::UserDataManager::getInstance()->requestGameServerAsync(path, 1, nullptr, nullptr, true, false);
}

extern "C" void tovra_host_sign_in() {
    const auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (!provider || g_state == SignIn::Running) return;
    g_state = SignIn::Running;
    auto finish = [](std::string report) {
        g_report = std::move(report);
        g_state = SignIn::Done;
    };
    provider->login(
        [finish] {
            auto* m = tovra::UserDataManager::getInstance();
            m->init(524288);
            m->requestUserData(
                [finish](int status, std::shared_ptr<json_t> answer) {
                    if (status != 0) {
                        finish("user data failed: " + std::to_string(status));
                        return;
                    }
                    describeSocial(describeBlocks(answer), finish);
                },
                "", false, false, 1);
        },
        [finish](int code, std::string message) {
            finish("login failed: " + std::to_string(code) + " " + message);
        });
}

extern "C" const char* tovra_host_sign_in_report() {
    if (g_state == SignIn::Done) {
        g_state = SignIn::Reported;
        return g_report.c_str();
    }
    return g_state == SignIn::Reported ? "" : nullptr;
}

extern "C" const char* tovra_host_describe_friends() {
    static std::string text;
    text = std::to_string(tovra::SocialManager::getInstance()->getGameFriendsTotalCountCache()) + " cached";
    return text.c_str();
}
