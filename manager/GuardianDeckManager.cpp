#include "manager/GuardianDeckManager.h"

#include "store/SharedJson.h"

namespace tovra {

GuardianDeckManager* GuardianDeckManager::getInstance() {
    static GuardianDeckManager* instance = new GuardianDeckManager();
    return instance;
}

void GuardianDeckManager::sync(std::shared_ptr<json_t> decks) {
    if (!json_is_array(decks.get())) return;
    decks_.clear();
    size_t i;
    json_t* element;
    json_array_foreach(decks.get(), i, element) {
        json_t* data = json_object_get(element, "data");
        if (json_is_object(data)) decks_.push_back(retainJson(data));
    }
    ++syncCount_;
}

}  // namespace tovra
