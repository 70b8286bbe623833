// UserDefaultUtil: asks the game activity to delete or list stored settings keys by prefix
// ("resetUserDefault", "keysUserDefault"). With no Java VM the calls are skipped: reset does
// nothing and keys is empty.
#pragma once

#include <string>
#include <vector>

namespace tovra {

class UserDefaultUtil {
public:
    static void reset(const std::string& prefix);
    // The stored keys (in their stored form) that begin with the prefix, as the activity lists them.
    static std::vector<std::string> keys(const std::string& prefix);
};

}  // namespace tovra
