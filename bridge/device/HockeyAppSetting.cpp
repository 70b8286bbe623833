/*
 * Looks both values up in ServiceSettings on each call and keeps no copy, so a later set() shows
 * here.
 */
#include "bridge/device/HockeyAppSetting.h"

#include "bridge/device/ServiceSettings.h"

namespace tovra {

std::string HockeyAppSetting::getHockeyAppId() { return ServiceSettings::get(ServiceSettings::CRASH_APP_ID); }

std::string HockeyAppSetting::getHockeyAppSecret() {
    return ServiceSettings::get(ServiceSettings::CRASH_APP_SECRET);
}

}  // namespace tovra
