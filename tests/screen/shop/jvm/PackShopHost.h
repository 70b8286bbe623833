// The pack shop's fixture on the embedded JVM: the store stand-in offers the pack's product
// "pk44", the sold-out flag starts and ends lowered, and the screen opens on a pack answer of the
// loopback server ("kivolib/api/package/get") and waits until nothing loads any more.
#pragma once

#include <string>

#include "app/LoadingState.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopManager.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"

namespace social_test {

class PackShopHost : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        jvmtest::setAnswer("KivoWrapper.getStoreProductList", R"(ok:[{"product_id":"pk44"}])");
        tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(false);
    }
    void TearDown() override {
        tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(false);
        SocialScreenHost::TearDown();
    }
    // Until nothing is loading and the stand-ins are quiet.
    void settleAll() {
        pump([] { return jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0 &&
                         dynamic_cast<tovra::LoadingState*>(current()) == nullptr && !current()->isAnimating(); });
        frames(20);
    }
    // Pack 44 opened on `answer`, once it has settled.
    tovra::PackShopState* openPack(const std::string& answer) {
        server.queueAnswer("kivolib/api/package/get", Answer::json(answer));
        tovra::PackShopState* pack = tovra::PackShopState::create(44);
        EXPECT_NE(pack, nullptr);
        StateManager::getInstance()->pushState(pack, nullptr);
        settleAll();
        return pack;
    }
    // How many requests of that action the server took.
    int count(const std::string& action) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.action == action;
        return n;
    }
};

}  // namespace social_test
