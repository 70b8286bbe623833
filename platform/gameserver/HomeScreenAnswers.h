// HomeScreenAnswers: the local game server's answers to what the home's screens ask for when
// they open (the mail box, the event schedule, achievements, invitations, the coin barrel's
// summary, ...), for the sample player of UserDataAnswer, so the desktop host's tour shows
// each screen with content. Plain functions of the request and the wall clock (platform::now());
// any thread.
#pragma once

#include <optional>
#include <set>
#include <vector>
#include <string>

#include "platform/gameserver/GameServerFixture.h"

namespace platform::testing {

class HomeScreenAnswers {
public:
    // Coins the tour's sample player finds in its coin barrel (UserDataAnswer::Options).
    static constexpr int kVisitorCoins = 40;

    // The answer to one of those actions, or nullopt for any other action.
    static std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);

    // "mail/get": two notices and a friend's mail with a gift, under their categories, those
    // of `read` (their ids) marked read.
    static std::string mailList(const std::set<int>& read = {});
    // The mails of that box: id, category and gift (type 1 an item of that master id).
    struct Mail {
        int id;
        int category;
        int giftType;
        int giftId;
        int giftAmount;
    };
    static const std::vector<Mail>& mails();
    // "event_schedule/get": three entries listed and running every day: two events whose rows
    // open their pages, and the friend invitation, whose row opens the invitation list.
    static std::string eventSchedule();
    // "shop/list" for the tour: the sample shop of UserDataAnswer::shopList with a lucky box
    // and the master's guardian box, both drawn for gems (box button 1), so their rows show and
    // the lucky box's draw screen opens from its row.
    static std::string shopListWithBoxes();
    // "history/summary/confirm": the barrel's coins collected into the wallet, the summary
    // emptied, and the barrel meter after them.
    static std::string coinBarrelConfirm();
    // "login_bonus/receive": the player's login-bonus progress, day kLoginBonusDay of the
    // calendar (the sample master's day with an item reward).
    static constexpr int kLoginBonusDay = 3;
    static std::string loginBonusReceive();
};

}  // namespace platform::testing
