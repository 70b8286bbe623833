#include "bridge/KeywordFilter.h"

#include "bridge/KeywordFilterAndroid.h"

namespace tarnix {

std::atomic<KeywordFilter*> KeywordFilter::_instance{nullptr};

KeywordFilter* KeywordFilter::getInstance() {
    KeywordFilter* current = _instance.load();
    if (current) return current;
    auto* made = new KeywordFilterAndroid();
    if (_instance.compare_exchange_strong(current, made)) return made;
    delete made;  // another thread made it first
    return current;
}

void KeywordFilter::dispose() { delete _instance.exchange(nullptr); }

std::string KeywordFilter::version() { return "1.0.3"; }

}  // namespace tarnix
