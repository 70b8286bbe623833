// The mail manager against the loopback game server: the four actions' exact bodies and UI, the
// tabs of "mail/get" by category and the replies it cannot use.
#include <functional>
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "manager/UserMailManager.h"
#include "tests/manager/ActionRowFixture.h"

namespace tovra {
namespace {

// Drives the mail manager's calls against the scripted server and checks both the requests it
// sends and the answers it hands back. A test queues a reply, starts a call, then pumps until the
// callback has run or a set wait is over. Fetched mails are flattened into one string, so a single
// comparison covers categories, order and titles.
class MailActions : public testing::ActionRowFixture {
protected:
    static UserMailManager* mail() { return UserMailManager::getInstance(); }
    // getAll's answer as "category:title,title;" in ascending category.
    static std::string tabs(const UserMailManager::MailMap& mails) {
        std::string out;
        // Probing 0 to 9 fixes the order whatever the map's own; a category outside that range
        // would not show up in the text.
        for (int category = 0; category < 10; ++category) {
            const auto found = mails.find(category);
            // An absent category leaves no trace, while one present without mails prints as "0:;",
            // so the two can be told apart.
            if (found == mails.end()) continue;
            out += std::to_string(category) + ":";
            for (const auto& m : found->second) out += m->getTitle() + ",";
            out += ";";
        }
        return out;
    }
    std::string getAll(int* status = nullptr) {
        // An answer without tabs gives "", so the start value must be a text that tabs() cannot
        // produce.
        std::string out = "<no answer>";
        mail()->getAll([&](int s, UserMailManager::MailMap mails) {
            if (status) *status = s;
            out = tabs(mails);
        });
        pump([&] { return out != "<no answer>"; });
        return out;
    }
};

TEST_F(MailActions, EachActionSendsItsPathAndBody) {
    struct Row {
        const char* path;
        std::function<void(Done)> call;
        const char* body;
        bool ui;
    };
    // getAll's callback also takes the mails, so its row wraps the callback to pass on the status
    // alone. readAll has two rows because its category goes into the body.
    const std::vector<Row> rows = {
        {"mail/state", [](auto d) { mail()->state(d); }, "{}", false},
        {"mail/get", [](auto d) { mail()->getAll([d](int s, auto) { d(s); }); }, R"({"categories":[2,1]})", true},
        {"mail/read", [](auto d) { mail()->read("m-42", d); }, R"({"id":"m-42"})", true},
        {"mail/read/all", [](auto d) { mail()->readAll(MailModel::CATEGORY_NOTICE, d); }, R"({"category":1})", true},
        {"mail/read/all", [](auto d) { mail()->readAll(MailModel::CATEGORY_FRIEND, d); }, R"({"category":2})", true},
    };
    for (const auto& row : rows) expectRow(row.path, row.call, row.body, row.ui);
}

TEST_F(MailActions, ReadingAllDeviceMessagesSendsNothingAndNeverAnswers) {
    server.clearRequests();
    int calls = 0;
    mail()->readAll(MailModel::CATEGORY_MESSAGE, [&](int) { ++calls; });
    // The condition is never true, so the pump runs its full length and a late callback or request
    // would still be counted.
    pump([] { return false; }, 30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MailActions, TabsAreKeptByCategoryAndBadElementsSkipped) {
    server.queueAnswer("mail/get", Answer::json(R"({"mail_tabs":[
        {"category":2,"mails":[{"id":"1","title":"F1"},5,"x",{"id":"2","title":"F2"}]},
        {"category":1,"mails":[{"id":"3","title":"N1"}]},
        "not a tab",
        {"category":1,"mails":[{"id":"4","title":"N2"},{"id":"5","title":"N3"}]},
        {"mails":"nothing"}]})"));
    int status = 99;
    // The second tab of category 1 replaces the first, so N1 is gone. The numbers and texts among
    // the elements are dropped, and the tab without a category lands under 0 with no mails.
    EXPECT_EQ(getAll(&status), "0:;1:N2,N3,;2:F1,F2,;");
    EXPECT_EQ(status, 0);

    server.queueAnswer("mail/get", Answer::json(R"({"mail_tabs":{"category":2}})"));
    // An object in place of the array still answers, with an empty map.
    EXPECT_EQ(getAll(), "");
    server.queueAnswer("mail/get", Answer::json(R"({"other":1})"));
    EXPECT_EQ(getAll(), "");
}

TEST_F(MailActions, AFailedFetchGivesItsStatusAndNoTabs) {
    server.queueAnswer("mail/get", Answer::errorList("3003"));
    std::string got = "<no answer>";
    int status = 0;
    mail()->getAll([&](int s, UserMailManager::MailMap mails) {
        status = s;
        got = tabs(mails);
    });
    closeErrorDialog();
    pump([&] { return got != "<no answer>"; });
    EXPECT_EQ(status, 3003);
    EXPECT_EQ(got, "");

    // A cut or unreadable answer leads back to the title and never reaches the caller.
    for (auto answer : {Answer::json("{not json"),
                        Answer::cut(Answer::json(R"({"mail_tabs":[{"category":2,"mails":[]}]})"))}) {
        engine::testing::setRunningScene(TitleScene::createScene());
        server.queueAnswer("mail/get", answer);
        // The failed fetch above left "" here, so the marker is restored before each pass.
        got = "<no answer>";
        mail()->getAll([&](int, UserMailManager::MailMap mails) { got = tabs(mails); });
        closeErrorDialog();
        pump([] { return false; }, 60);
        EXPECT_EQ(got, "<no answer>");
    }
}

}  // namespace
}  // namespace tovra
