/*
 * Looks up a small integer by key; the bound follows the table's size, so appended entries become
 * reachable.
 */
#include "app/Config.h"

namespace tovra {

int Config::getInt(ConfigKey key) {
    static constexpr int kTable[] = {3, 2, 1, 2, 4, 6, 2, 5, 5, 3, 3, 2, 1};
    const int index = static_cast<int>(key);
    if (index < 0 || index >= static_cast<int>(sizeof(kTable) / sizeof(kTable[0]))) {
        return 0;
    }
    return kTable[index];
}

}  // namespace tovra
