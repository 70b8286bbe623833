#include "platform/gameserver/HomeScreenAnswers.h"

namespace platform::testing {

namespace {

// 2026-12-20 09:00:00 UTC, a week before the sample player's clock.
constexpr const char* kReceivedAt = "1797757200";

std::string mail(int id, int category, const std::string& title, const std::string& body, const std::string& from,
                 int giftType, int giftId, int giftAmount) {
    return "{\"id\":\"" + std::to_string(id) + "\",\"category\":" + std::to_string(category) + ",\"title\":\"" + title +
           "\",\"body\":\"" + body + "\",\"mailFrom\":\"" + from + "\",\"sender_text\":\"" + from +
           "\",\"gift_type\":" + std::to_string(giftType) + ",\"gift_id\":" + std::to_string(giftId) +
           ",\"gift_amount\":" + std::to_string(giftAmount) + ",\"received_at\":\"" + kReceivedAt +
           "\",\"is_read\":false}";
}

}  // namespace

std::string HomeScreenAnswers::mailList() {
    // Category 1 holds the notices, 2 the friends' mails (3, the messages, are kept on the phone).
    return "{\"mail_tabs\":["
           "{\"category\":1,\"mails\":[" +
           mail(7001, 1, "Welcome to the tower", "Climb well, and come back with coins.", "Tower keeper", 0, 0, 0) + "," +
           mail(7003, 1, "Maintenance notice", "The tower rests on Tuesday at 4:00.", "Operations", 0, 0, 0) +
           "]},"
           "{\"category\":2,\"mails\":[" +
           mail(7002, 2, "A gift from a friend", "Here is a potion for the climb.", "Friend 1", 1, 1000001, 1) + "]}]}";
}

std::optional<GameServerFixture::Answer> HomeScreenAnswers::answer(const GameServerFixture::Request& request) {
    if (request.action == "mail/get") return GameServerFixture::Answer::json(mailList());
    return std::nullopt;
}

}  // namespace platform::testing
