// The server-action fixture with one check of an action's row: the call shows the loading state
// or not, sends one request to the path with exactly that body, and completes once with 0.
#pragma once

#include <functional>
#include <string>

#include "app/LoadingState.h"
#include "tests/manager/ActionTestFixture.h"

namespace tovra::testing {

class ActionRowFixture : public ActionFixture {
protected:
    using Done = std::function<void(int status)>;

    void expectRow(const std::string& path, const std::function<void(Done)>& call, const std::string& body, bool ui) {
        SCOPED_TRACE(path + " " + body);
        server.clearRequests();
        int calls = 0, status = 99;
        call([&](int s) {
            ++calls;
            status = s;
        });
        EXPECT_EQ(dynamic_cast<LoadingState*>(StateManager::getInstance()->getCurrent()) != nullptr, ui);
        pump([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests().back().target, "/game_client/api/" + path);
        EXPECT_EQ(lastBody(), sorted(body));
    }
};

}  // namespace tovra::testing
