#include <gtest/gtest.h>

#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KivoAuthProvider.h"

namespace {

// The factory is one per process, so the whole life of its provider is one test.
TEST(AuthFactory, MakesTheKivoProviderOnceAndKeepsIt) {
    vek::AuthFactory* factory = vek::AuthFactory::getFactory();
    EXPECT_EQ(factory, vek::AuthFactory::getFactory());
    EXPECT_EQ(vek::KivoAuthProvider::getKivoProvider(), nullptr);  // nothing selected yet

    for (const char* name : {"TarNix", "", "kivo", "Other"}) {
        vek::AuthFactory::useProvider(name);
        EXPECT_EQ(factory->getAuthProvider(), nullptr) << name;
    }

    vek::AuthFactory::useProvider("KIVO");
    const auto made = factory->getAuthProvider();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "KIVO");
    EXPECT_EQ(factory->getAuthProvider(), made);
    EXPECT_EQ(vek::KivoAuthProvider::getKivoProvider().get(), made.get());

    vek::AuthFactory::useProvider("TarNix");
    EXPECT_EQ(factory->getAuthProvider(), made);
    // Without the wrapper the provider answers its getters empty and counts as verified.
    EXPECT_EQ(vek::KivoAuthProvider::getKivoProvider()->getCountryCode(), "");
    EXPECT_TRUE(vek::KivoAuthProvider::getKivoProvider()->isKivoVerified());
}

}  // namespace
