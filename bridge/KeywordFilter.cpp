#include "bridge/KeywordFilter.h"

#include "bridge/KeywordFilterAndroid.h"

namespace tarnix {

KeywordFilter* KeywordFilter::_instance = nullptr;

KeywordFilter* KeywordFilter::getInstance() {
    if (!_instance) _instance = new KeywordFilterAndroid();
    return _instance;
}

void KeywordFilter::dispose() {
    delete _instance;
    _instance = nullptr;
}

std::string KeywordFilter::version() { return "1.0.3"; }

}  // namespace tarnix
