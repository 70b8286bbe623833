/*
 * Builds fixed JSON texts by joining strings, with no JSON library and no state that changes
 * between calls. `answer` matches the request's action by its exact name and wraps the text of one
 * builder; the other fields of the request are not looked at. The shop list and the table of mails
 * are not reached through `answer`, so callers ask for them directly. The clock affects just the
 * mails' arrival times, so everything else comes out the same on each call.
 */
#include "platform/gameserver/HomeScreenAnswers.h"

#include "platform/base/Clock.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

namespace {

// The mails arrived a week before the server's clock (platform::now(), which the host pins for a
// seeded run), so the mail box shows the same ages in any week.
constexpr int64_t kMailAgeSeconds = 7 * 24 * 60 * 60;

// The texts are pasted in unescaped, so a title, body or sender holding a quote or backslash would
// break the JSON. `received_at` is sent as quoted text, unlike the numeric ids: with the clock at
// 1700604800 it reads "1700000000", 604800 seconds earlier.
std::string mail(int id, int category, const std::string& title, const std::string& body, const std::string& from,
                 int giftType, int giftId, int giftAmount, bool read) {
    return "{\"id\":\"" + std::to_string(id) + "\",\"category\":" + std::to_string(category) + ",\"title\":\"" + title +
           "\",\"body\":\"" + body + "\",\"mailFrom\":\"" + from + "\",\"sender_text\":\"" + from +
           "\",\"gift_type\":" + std::to_string(giftType) + ",\"gift_id\":" + std::to_string(giftId) +
           ",\"gift_amount\":" + std::to_string(giftAmount) + ",\"received_at\":\"" +
           std::to_string(platform::now() - kMailAgeSeconds) + "\",\"read\":" + (read ? "true" : "false") + "}";
}

// Schedule windows that hold the sample player's clock whatever the day: from 2023 to 2033.
constexpr const char* kLongAgo = "1700000000";
constexpr const char* kFarOff = "2000000000";

// Action type 0 opens the entry's page (its "url"), 4 the invitation list.
std::string scheduleEntry(int id, const std::string& name, int priority, int actionType = 0) {
    // The id is both the member's key and its `id`, so two entries must not share one. The list
    // window equals the event window, so an entry is listed exactly as long as it runs.
    return "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"name\":\"" + name +
           "\",\"priority\":" + std::to_string(priority) + ",\"weekday\":127,\"list_start_time\":\"" + kLongAgo +
           "\",\"event_start_time\":\"" + kLongAgo + "\",\"event_end_time\":\"" + kFarOff +
           "\",\"list_end_time\":\"" + kFarOff + "\",\"popup\":false,\"action_type\":" + std::to_string(actionType) +
           ",\"url\":\"https://127.0.0.1/events/" + std::to_string(id) + "\"}";
}

}  // namespace

std::string HomeScreenAnswers::eventSchedule() {
    return "{\"event_schedules\":{" + scheduleEntry(8001, "Coin festival", 2) + "," +
           scheduleEntry(8002, "Guardian week", 1) + "," +
           scheduleEntry(8003, "Invite your friends", 0, 4) + "},\"has_enable_package\":false}";
}

// Works by text substitution on the sample shop, so it depends on how that list spells its empty
// box arrays.
std::string HomeScreenAnswers::shopListWithBoxes() {
    std::string list = UserDataAnswer::shopList();
    const std::string lucky = "\"lucky_boxes\":[{\"id\":601,\"name\":\"Lucky box\",\"available\":true,"
                              "\"box_button_id1\":1,\"box_button_id1_items\":[1000001]}]";
    const std::string guardian = "\"guardian_boxes\":[{\"id\":1,\"name\":\"Starter Box\",\"available\":true,"
                                 "\"box_button_id1\":1}]";
    // Each search text includes the member's key, so the replacement must carry the key too. The
    // first pair names its type because the braced list could not be deduced otherwise.
    for (const auto& [empty, full] : {std::pair<std::string, std::string>{"\"lucky_boxes\":[]", lucky},
                                      {"\"guardian_boxes\":[]", guardian}}) {
        // Searched afresh for each pair, as the previous replacement may have shifted the
        // positions. If the exact text is absent, that member stays as it was, with no error.
        const size_t at = list.find(empty);
        if (at != std::string::npos) list.replace(at, empty.size(), full);
    }
    return list;
}

// The wallet total is computed from default `Options`, not from a stored balance, so a repeated
// request reports the same total instead of adding the coins again. With 100 default coins it
// would read 140.
std::string HomeScreenAnswers::coinBarrelConfirm() {
    auto update = [](const std::string& data) { return "[{\"operation\":\"update\",\"data\":" + data + "}]"; };
    return "{\"barrel_meter\":{\"level\":1,\"max\":100,\"current\":" + std::to_string(kVisitorCoins) +
           ",\"previous\":0},\"running_days\":1,\"won_item_id\":0,\"user_wallet\":" +
           update("{\"coins\":" + std::to_string(UserDataAnswer::Options().coins + kVisitorCoins) +
                  ",\"ranking_points\":5,\"gacha_points\":7,\"power_stones\":2}") +
           ",\"tower_visitor_summary\":" + update("{\"total_visitors\":0,\"entry_fee_coins\":0}") + "}";
}

std::string HomeScreenAnswers::loginBonusReceive() {
    return "{\"user_login_bonus\":{\"progress\":" + std::to_string(kLoginBonusDay) + "}}";
}

// Built once, on the first call, and the reference stays valid afterwards. Ids, categories and
// gifts repeat by hand what `mailList` writes, so change both together.
const std::vector<HomeScreenAnswers::Mail>& HomeScreenAnswers::mails() {
    static const std::vector<Mail> box = {{7001, 1, 0, 0, 0}, {7003, 1, 0, 0, 0}, {7002, 2, 1, 1000001, 1}};
    return box;
}

// An id in `read` that matches no mail has no effect.
std::string HomeScreenAnswers::mailList(const std::set<int>& read) {
    auto isRead = [&read](int id) { return read.count(id) > 0; };
    // Category 1 holds the notices, 2 the friends' mails (3, the messages, are kept on the phone).
    return "{\"mail_tabs\":["
           "{\"category\":1,\"mails\":[" +
           mail(7001, 1, "Welcome to the tower", "Climb well, and come back with coins.", "Tower keeper", 0, 0, 0,
                isRead(7001)) +
           "," +
           mail(7003, 1, "Maintenance notice", "The tower rests on Tuesday at 4:00.", "Operations", 0, 0, 0,
                isRead(7003)) +
           "]},"
           "{\"category\":2,\"mails\":[" +
           mail(7002, 2, "A gift from a friend", "Here is a potion for the climb.", "Friend 1", 1, 1000001, 1,
                isRead(7002)) +
           "]}]}";
}

std::optional<GameServerFixture::Answer> HomeScreenAnswers::answer(const GameServerFixture::Request& request) {
    // Passes no read ids, so all three mails come out unread here; a caller that tracks reading
    // must call `mailList` with its own set.
    if (request.action == "mail/get") return GameServerFixture::Answer::json(mailList());
    if (request.action == "event_schedule/get") return GameServerFixture::Answer::json(eventSchedule());
    if (request.action == "history/summary/confirm") return GameServerFixture::Answer::json(coinBarrelConfirm());
    if (request.action == "login_bonus/receive") return GameServerFixture::Answer::json(loginBonusReceive());
    return std::nullopt;
}

}  // namespace platform::testing
