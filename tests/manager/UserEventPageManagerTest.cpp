// The event page manager against the loopback game server: the campaign hash asked once per
// campaign counter, the page address it builds, and the pages it opens or does not.
#include <string>
#include <vector>

#include "app/WebViewState.h"
#include "manager/UserEventPageManager.h"
#include "model/EventScheduleModel.h"
#include "tests/manager/ActionRowFixture.h"

namespace tovra {
namespace {

class EventPages : public testing::ActionRowFixture {
protected:
    static UserEventPageManager* pages() { return UserEventPageManager::getInstance(); }
    static std::shared_ptr<EventScheduleModel> entry(int campaign, const std::string& url) {
        auto model = EventScheduleModel::create(testsupport::parseJson("{}").get());
        model->setCampaignCounterId(campaign);
        model->setUrl(url);
        return model;
    }
    // The address of the page on top after the answer (if any) came in, "" when none is open;
    // the page is closed again.
    std::string opened() {
        pump([] { return dynamic_cast<WebViewState*>(StateManager::getInstance()->getCurrent()) != nullptr; }, 60);
        auto* page = dynamic_cast<WebViewState*>(StateManager::getInstance()->getCurrent());
        if (!page) return "";
        const std::string url = page->getUrl();
        StateManager::getInstance()->popState();
        pump([] { return false; }, 5);
        return url;
    }
    size_t hashRequests() const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.action == "campaign_counter_hash/get";
        return n;
    }
};

TEST_F(EventPages, TheCampaignAddressGainsTheEncodedHash) {
    struct Case {
        const char* url;
        const char* hash;
        const char* expected;
    };
    for (const Case& c : {Case{"https://e.invalid/p", "0af3", "https://e.invalid/p?hash=0af3"},
                          Case{"https://e.invalid/p?a=1", "0af3", "https://e.invalid/p?a=1&hash=0af3"},
                          Case{"https://e.invalid/p", "", "https://e.invalid/p?hash="},
                          Case{"https://e.invalid/p", "a&b=c d/é", "https://e.invalid/p?hash=a%26b%3Dc%20d%2F%C3%A9"},
                          Case{"https://e.invalid/p", "Az09-._~", "https://e.invalid/p?hash=Az09-._~"}}) {
        EXPECT_EQ(UserEventPageManager::buildCampaignUrl(c.url, c.hash), c.expected);
    }
}

TEST_F(EventPages, OneRequestPerCampaignCounterAndThePageOpensWithItsHash) {
    expectRow("campaign_counter_hash/get",
              [](Done d) { pages()->getUserHash(41, [d](int s, std::string) { d(s); }); },
              R"({"campaign_counter_id":41})", true);

    server.clearRequests();
    server.queueAnswer("campaign_counter_hash/get", Answer::json(R"({"hash":"x&y"})"));
    pages()->openEventPage(entry(7, "https://e.invalid/camp?id=7"));
    EXPECT_EQ(opened(), "https://e.invalid/camp?id=7&hash=x%26y");
    // The second tap opens at once with the stored hash.
    pages()->openEventPage(entry(7, "https://e.invalid/other"));
    EXPECT_EQ(opened(), "https://e.invalid/other?hash=x%26y");
    EXPECT_EQ(hashRequests(), 1u);

    // A reply without a hash stores the empty text.
    server.queueAnswer("campaign_counter_hash/get", Answer::json(R"({"other":1})"));
    std::vector<std::string> hashes;
    pages()->getUserHash(8, [&](int s, std::string h) { hashes.push_back(std::to_string(s) + ":" + h); });
    pump([&] { return hashes.size() == 1; });
    EXPECT_EQ(hashes, (std::vector<std::string>{"0:"}));
    EXPECT_EQ(hashRequests(), 2u);
    pages()->openEventPage(entry(8, "https://e.invalid/q"));
    EXPECT_EQ(opened(), "https://e.invalid/q?hash=");  // a missing hash is stored as empty
    EXPECT_EQ(hashRequests(), 2u);
}

TEST_F(EventPages, PagesWithoutACampaignOpenUnchangedAndFailuresOpenNothing) {
    server.clearRequests();
    pages()->openEventPage(entry(0, "http://plain.invalid/news?x=1"));
    EXPECT_EQ(opened(), "http://plain.invalid/news?x=1");
    pages()->openEventPage(entry(-3, "https://plain.invalid/n"));
    EXPECT_EQ(opened(), "https://plain.invalid/n");
    EXPECT_EQ(hashRequests(), 0u);

    // A failed hash request opens nothing and stores nothing: the next tap asks again.
    server.queueAnswer("campaign_counter_hash/get", Answer::errorList("5005"));
    pages()->openEventPage(entry(9, "https://e.invalid/c"));
    closeErrorDialog();
    EXPECT_EQ(opened(), "");
    server.queueAnswer("campaign_counter_hash/get", Answer::json(R"({"hash":7})"));  // not text: empty
    pages()->openEventPage(entry(9, "https://e.invalid/c"));
    EXPECT_EQ(opened(), "https://e.invalid/c?hash=");
    EXPECT_EQ(hashRequests(), 2u);

    // A campaign page that is not https is never opened with the player's hash.
    server.queueAnswer("campaign_counter_hash/get", Answer::json(R"({"hash":"secret"})"));
    pages()->openEventPage(entry(10, "http://e.invalid/c"));
    EXPECT_EQ(opened(), "");
}

}  // namespace
}  // namespace tovra
