#include "master/MasterDataVersionModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<MasterDataVersionModel> MasterDataVersionModel::create(const std::string& key, const json_t* entry)
{
    if (entry == nullptr) {
        return nullptr;
    }
    std::shared_ptr<MasterDataVersionModel> record(new MasterDataVersionModel());
    record->m_key = key;
    record->m_version = LazyJSON::getIntegerByPath(entry, "version");
    record->m_size = LazyJSON::getIntegerByPath(entry, "size");
    record->m_hash = LazyJSON::getStringByPath(entry, "hash");
    record->m_path = LazyJSON::getStringByPath(entry, "path");
    return record;
}

std::shared_ptr<json_t> MasterDataVersionModel::getSharedJson() const
{
    json_t* object = json_object();
    json_object_set_new(object, "key", json_string(m_key.c_str()));
    json_object_set_new(object, "version", json_integer(m_version));
    json_object_set_new(object, "size", json_integer(m_size));
    json_object_set_new(object, "hash", json_string(m_hash.c_str()));
    json_object_set_new(object, "path", json_string(m_path.c_str()));
    return adoptJson(object);
}

}  // namespace tovra
