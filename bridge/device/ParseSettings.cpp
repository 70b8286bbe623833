/*
 * Looks both values up in ServiceSettings on each call; an unset one comes back as "".
 */
#include "bridge/device/ParseSettings.h"

#include "bridge/device/ServiceSettings.h"

namespace tovra {

std::string ParseSettings::getApplicationid() { return ServiceSettings::get(ServiceSettings::PUSH_APP_ID); }

std::string ParseSettings::getClientKey() { return ServiceSettings::get(ServiceSettings::PUSH_CLIENT_KEY); }

}  // namespace tovra
