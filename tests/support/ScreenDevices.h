// The device sizes screen tests run on, as one table: a tall 2:3 phone (the design screen
// itself), a 9:16 phone (design 640 x 1138, the design screen 89 up) and a 3:4 tablet (design
// 720 x 960, the design screen 40 in). Screen fixtures start their view on the device chosen
// last (640 x 960 until a test chooses), so a fixture becomes a parameterised one by choosing
// GetParam() before its own set-up:
//
//     class MyTest : public MyFixture, public test_support::OnDevices {
//         void SetUp() override { useDevice(GetParam()); MyFixture::SetUp(); }
//     };
//     INSTANTIATE_TEST_SUITE_P(Devices, MyTest, test_support::allDevices(), test_support::deviceName);
//
// Header-only: the support library does not link the engine or the app.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Types.h"
#include "platform/engine/View.h"

namespace test_support {

struct ScreenDevice {
    const char* name;
    engine::Size pixels;  // the device's frame
    engine::Size design;  // the visible design size the fit gives
    engine::Vec2 origin;  // where the 640 x 960 design screen sits in it
};

inline const std::vector<ScreenDevice>& screenDevices() {
    static const std::vector<ScreenDevice> devices = {
        {"Phone2x3", {640.f, 960.f}, {640.f, 960.f}, {0.f, 0.f}},
        {"Phone9x16", {1080.f, 1920.f}, {640.f, 1138.f}, {0.f, 89.f}},
        {"Tablet3x4", {1536.f, 2048.f}, {720.f, 960.f}, {40.f, 0.f}},
    };
    return devices;
}

inline ScreenDevice& chosenDevice() {
    static ScreenDevice device = screenDevices().front();
    return device;
}

// The device the next view is made for.
inline void useDevice(const ScreenDevice& device) { chosenDevice() = device; }
inline const ScreenDevice& currentDevice() { return chosenDevice(); }

// Gives the director a new view of the chosen device's size and fits the design screen to it
// as the app's launch does (the screen manager's origin follows).
inline engine::View* startDeviceView(const std::string& title) {
    engine::View* view = engine::View::create(title);
    view->setFrameSize(currentDevice().pixels.width, currentDevice().pixels.height);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    return view;
}

// The whole visible screen in world coordinates.
inline engine::Rect screenRect() {
    const engine::Size s = engine::Director::instance()->visibleSize();
    return engine::Rect(0.f, 0.f, s.width, s.height);
}

inline auto allDevices() { return ::testing::ValuesIn(screenDevices()); }

inline std::string deviceName(const ::testing::TestParamInfo<ScreenDevice>& info) { return info.param.name; }

inline void PrintTo(const ScreenDevice& d, std::ostream* os) { *os << d.name; }

// The mix-in of a parameterised fixture: the device comes from GetParam(); the chosen device
// goes back to the first one when the test ends.
class OnDevices : public ::testing::WithParamInterface<ScreenDevice> {
public:
    ~OnDevices() override { useDevice(screenDevices().front()); }
};

}  // namespace test_support
