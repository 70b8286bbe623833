// The social and event replies the managers read: a friend page of the publisher platform
// stored into the player-data store (game and non-game lists, one batch a page), the event
// schedule reply with every question the screens ask of it, and the tabs of a mail reply.
// Input: three parts ("\n@@\n" between them): the friend page's contacts, the schedule reply,
// a mail tab.
//
// Checked: a friend stored before the page stays stored (the page can only add or update);
// a refused page answers false; every visible schedule entry is listed now and the popup is one
// of the parsed entries; a mail tab gives at most one model per element of its "mails".
#include <algorithm>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "manager/EventScheduleManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "manager/UserMailManager.h"
#include "model/EventScheduleModel.h"
#include "store/SharedJson.h"

namespace {

using tovra::UserDataManager;

const char* const kKeptFriend = "fuzz-kept-friend";

UserDataManager* store() { return UserDataManager::getInstance(); }

std::shared_ptr<json_t> parse(const std::string& text) {
    return tovra::adoptJson(json_loadb(text.data(), text.size(), JSON_DECODE_ANY, nullptr));
}

void friendPage(const std::string& text) {
    auto* social = tovra::SocialManager::getInstance();
    const auto kept = tovra::adoptJson(json_pack("[{s:s, s:s}]", "mid", kKeptFriend, "displayName", "Kept"));
    social->storeFriendPage(true, kept.get());
    const auto contacts = parse(text);
    for (bool game : {true, false}) {
        const bool stored = social->storeFriendPage(game, contacts.get());
        if (!json_is_array(contacts.get())) fuzz::check(!stored, "a page that is not a list is refused");
    }
    fuzz::check(social->getMyGameFriendCache(kKeptFriend) != nullptr, "a stored friend stays stored");
    (void)social->getMyGameFriendsCache(0, 30);
    (void)social->getMyNonGameFriendsCache(0, 30);
    (void)social->getFriendsTotalCountCache();
    social->initMyNonGameFriendsCache();
    fuzz::check(social->getNonGameFriendsTotalCountCache() == 0, "the non-game list starts empty");
}

void schedule(const std::string& text) {
    auto* manager = tovra::EventScheduleManager::getInstance();
    manager->parseResponse(parse(text));
    const auto list = manager->getEventScheduleList();
    const long now = store()->getCurrentTimestamp();
    for (const auto& entry : manager->getVisibleModels()) fuzz::check(entry->isListed(now), "a visible entry is listed");
    if (const auto popup = manager->getPopupModel()) {
        fuzz::check(std::find(list.begin(), list.end(), popup) != list.end(), "the popup is a parsed entry");
    }
    (void)manager->hasNewEventSchedule();
    (void)manager->hasNewInvitationEvent();
    (void)manager->hasNewPowerStoneEvent();
    (void)manager->hasNewShopEvent();
    (void)manager->showInvitationAvatar();
    (void)manager->getInvitationAvatar();
    (void)manager->getHasEnablePackage();
    for (const auto& entry : list) {
        (void)entry->getActualEndTime();
        (void)entry->getSchedulePhase();
    }
}

void mailTab(const std::string& text) {
    const auto tab = parse(text);
    const auto mails = tovra::UserMailManager::getInstance()->parseMails(tab);
    json_t* list = json_is_object(tab.get()) ? json_object_get(tab.get(), "mails") : nullptr;
    fuzz::check(mails.size() <= (json_is_array(list) ? json_array_size(list) : 0), "one model per mail at most");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    store()->init(524288);
    store()->reset();
    store()->setUid("u1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const auto parts = fuzz::parts(data, size, 3);
    friendPage(parts[0]);
    schedule(parts[1]);
    mailTab(parts[2]);
    return 0;
}
