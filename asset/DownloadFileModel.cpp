/*
 * Builds download descriptors, with one factory per kind of source deciding the URL and whether a
 * hash must match. Fields a factory does not set keep the defaults of the class, so image
 * descriptors have size 0.
 */
#include "asset/DownloadFileModel.h"

#include <algorithm>

#include "Classes/Util/StringUtil.h"
#include "asset/AssetSettings.h"

namespace tovra {

std::shared_ptr<DownloadFileModel> DownloadFileModel::createForMaster(const std::string& name,
                                                                      const std::string& path, std::int32_t version,
                                                                      const std::string& hash, std::int32_t size)
{
    std::shared_ptr<DownloadFileModel> model(new DownloadFileModel());
    model->m_name = name;
    model->m_path = path;
    model->m_type = DLFileType::MASTER;
    model->m_version = version;
    model->m_hash = hash;
    // Set whatever the hash text is, while createForAsset turns the check off for an empty one.
    model->m_hashCheckable = true;
    model->m_size = size;
    return model;
}

std::shared_ptr<DownloadFileModel> DownloadFileModel::createForImageCache(const std::string& name)
{
    std::shared_ptr<DownloadFileModel> model(new DownloadFileModel());
    model->m_name = name;
    std::string path = name;
    // Only the URL copy is changed; m_name keeps its underscores. "card_12_abcd.png" is fetched at
    // "card/12/abcd.png" below the image server.
    std::replace(path.begin(), path.end(), '_', '/');
    model->m_path = AssetSettings::getImageServer() + path;
    model->m_type = DLFileType::IMAGE;
    // For "card_12_abcd.png" the stem is "card_12_abcd" and its last piece "abcd" becomes the
    // expected hash. The empty checks keep front() and back() from being called on an empty list.
    const auto stem = StringUtil::split(name, '.');
    const auto pieces = StringUtil::split(stem.empty() ? std::string() : stem.front(), '_');
    model->m_hash = pieces.empty() ? std::string() : pieces.back();
    model->m_hashCheckable = true;
    return model;
}

std::shared_ptr<DownloadFileModel> DownloadFileModel::createForExternalImageCache(const std::string& name,
                                                                                  const std::string& url)
{
    std::shared_ptr<DownloadFileModel> model(new DownloadFileModel());
    model->m_name = name;
    model->m_path = url;
    // m_hashCheckable stays false, as an outside name carries no hash.
    model->m_type = DLFileType::IMAGE;
    return model;
}

std::shared_ptr<DownloadFileModel> DownloadFileModel::createForAsset(const std::string& name, const std::string& path,
                                                                     const std::string& hash, std::int32_t size)
{
    std::shared_ptr<DownloadFileModel> model(new DownloadFileModel());
    model->m_name = name;
    model->m_path = path;
    model->m_type = DLFileType::ASSET;
    model->m_hash = hash;
    model->m_hashCheckable = !hash.empty();
    model->m_size = size;
    return model;
}

}  // namespace tovra
