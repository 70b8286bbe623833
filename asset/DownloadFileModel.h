// tovra::DownloadFileModel: the descriptor of one file to fetch (master table, image or asset):
// its batch name, URL, kind, expected size, table version and expected MD5, and whether that
// hash must match. Created only through the factories; plain data, one owner at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

enum class DLFileType : int {
    MASTER = 1,
    IMAGE = 2,
    ASSET = 3,
};

class DownloadFileModel {
public:
    // A master table: hash checked.
    static std::shared_ptr<DownloadFileModel> createForMaster(const std::string& name, const std::string& path,
                                                              std::int32_t version, const std::string& hash,
                                                              std::int32_t size);
    // A server image: fetched from the image server at the name with every "_" as "/"; the
    // expected MD5 is the name's last "_" piece before its first ".".
    static std::shared_ptr<DownloadFileModel> createForImageCache(const std::string& name);
    // An outside image: fetched from its own URL, no hash.
    static std::shared_ptr<DownloadFileModel> createForExternalImageCache(const std::string& name,
                                                                          const std::string& url);
    // An asset file: the hash is checked when there is one.
    static std::shared_ptr<DownloadFileModel> createForAsset(const std::string& name, const std::string& path,
                                                             const std::string& hash, std::int32_t size);
    virtual ~DownloadFileModel() = default;

    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& value) { m_name = value; }
    virtual std::string getPath() const { return m_path; }
    virtual void setPath(const std::string& value) { m_path = value; }
    virtual DLFileType getType() const { return m_type; }
    virtual void setType(DLFileType value) { m_type = value; }
    virtual std::int32_t getSize() const { return m_size; }
    virtual void setSize(std::int32_t value) { m_size = value; }
    virtual std::int32_t getVersion() const { return m_version; }
    virtual void setVersion(std::int32_t value) { m_version = value; }
    virtual std::string getHash() const { return m_hash; }
    virtual void setHash(const std::string& value) { m_hash = value; }
    virtual bool getHashCheckable() const { return m_hashCheckable; }
    virtual void setHashCheckable(bool value) { m_hashCheckable = value; }

private:
    DownloadFileModel() = default;

    std::string m_name;
    std::string m_path;
    DLFileType m_type = DLFileType::ASSET;
    std::int32_t m_size = 0;
    std::int32_t m_version = 0;
    std::string m_hash;
    bool m_hashCheckable = false;
};

}  // namespace tovra
