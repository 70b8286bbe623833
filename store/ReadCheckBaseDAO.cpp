#include "store/ReadCheckBaseDAO.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

const std::string ReadCheckBaseDAO::KEY_READ = "read";

json_t* ReadCheckBaseDAO::getJsonValue(std::shared_ptr<json_t> wrapped) {
    if (!wrapped || !json_is_object(wrapped.get())) return nullptr;
    return json_object_get(wrapped.get(), KEY_JSON_VALUE.c_str());
}

bool ReadCheckBaseDAO::getIsRead(std::shared_ptr<json_t> wrapped) {
    // Only the low 32 bits of a JSON integer count, as for every integer the game reads.
    return wrapped && LazyJSON::getIntegerByPath(wrapped.get(), KEY_READ) != 0;
}

std::shared_ptr<json_t> ReadCheckBaseDAO::encodeDatabaseJson(std::shared_ptr<json_t> record) {
    json_t* object = json_object();
    if (record) json_object_set(object, KEY_JSON_VALUE.c_str(), record.get());
    return adoptJson(object);
}

std::shared_ptr<json_t> ReadCheckBaseDAO::encodeDatabaseJson(bool read) {
    json_t* object = json_object();
    json_object_set_new(object, KEY_READ.c_str(), json_integer(read ? 1 : 0));
    return adoptJson(object);
}

std::shared_ptr<json_t> ReadCheckBaseDAO::encodeDatabaseJson(std::shared_ptr<json_t> record, bool read) {
    json_t* object = json_object();
    if (record) json_object_set(object, KEY_JSON_VALUE.c_str(), record.get());
    json_object_set_new(object, KEY_READ.c_str(), json_integer(read ? 1 : 0));
    return adoptJson(object);
}

}  // namespace tovra
