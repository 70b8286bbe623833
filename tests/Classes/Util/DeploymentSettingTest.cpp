#include "Classes/Util/DeploymentSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char* kVariable = "TOVRA_TEST_DEPLOYMENT_SETTING";

class DeploymentSettingTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv(kVariable); }
};

TEST_F(DeploymentSettingTest, EnvironmentIsReadOnceUntilCleared) {
    tovra::DeploymentSetting setting(kVariable, "https://fallback.invalid", tovra::DeploymentSetting::Form::Directory);
    EXPECT_EQ(setting.get(), "https://fallback.invalid/");  // unset: the fallback, shaped
    setenv(kVariable, "https://env.invalid/a", 1);
    EXPECT_EQ(setting.get(), "https://fallback.invalid/");  // already read
    setting.clear();
    EXPECT_EQ(setting.get(), "https://env.invalid/a/");
    setenv(kVariable, "", 1);
    setting.clear();
    EXPECT_EQ(setting.get(), "https://fallback.invalid/");  // empty counts as unset
}

TEST_F(DeploymentSettingTest, ASetValueWinsOverTheEnvironment) {
    setenv(kVariable, "from-env", 1);
    tovra::DeploymentSetting plain(kVariable, "");
    plain.set("given");
    EXPECT_EQ(plain.get(), "given");  // plain values keep their form
    plain.set("");
    EXPECT_EQ(plain.get(), "");  // an empty value set on purpose stays empty
    plain.clear();
    EXPECT_EQ(plain.get(), "from-env");
}

}  // namespace
