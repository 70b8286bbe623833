// tovra::MasterDataVersionModel: the version record of one master table (version, size, MD5
// hash and download path), as the server's "master_version" object, the packaged
// "version.json" and the stored "master_version" table hold it. Fixed once created.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class MasterDataVersionModel {
public:
    // From one member of a source form; `key` is the member's name. Missing or mistyped
    // members read as 0 or "". Null for a null entry.
    static std::shared_ptr<MasterDataVersionModel> create(const std::string& key, const json_t* entry);
    virtual ~MasterDataVersionModel() = default;

    // The stored form: {"key", "version", "size", "hash", "path"} in that order.
    std::shared_ptr<json_t> getSharedJson() const;

    virtual std::int32_t getVersion() const { return m_version; }
    virtual std::int32_t getSize() const { return m_size; }
    virtual std::string getHash() const { return m_hash; }
    virtual std::string getKey() const { return m_key; }
    virtual std::string getPath() const { return m_path; }

private:
    MasterDataVersionModel() = default;

    std::string m_key;
    std::int32_t m_version = 0;
    std::int32_t m_size = 0;
    std::string m_hash;
    std::string m_path;
};

}  // namespace tovra
