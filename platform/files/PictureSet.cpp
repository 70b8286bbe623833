#include "platform/files/PictureSet.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool copyOne(const fs::path& from, const fs::path& to, PictureSet::Result& result) {
    std::error_code ec;
    const auto size = fs::file_size(from, ec);
    if (ec) {
        result.error = "cannot read " + from.string();
        return false;
    }
    if (fs::is_regular_file(to, ec) && fs::file_size(to, ec) == size && !ec &&
        fs::last_write_time(to, ec) >= fs::last_write_time(from, ec) && !ec) {
        ++result.kept;
        return true;
    }
    fs::create_directories(to.parent_path(), ec);
    const fs::path part = to.string() + ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, to, ec);
    if (ec) {
        fs::remove(part, ec);
        result.error = "cannot install " + to.string();
        return false;
    }
    ++result.installed;
    return true;
}

// Links `from` at `to`, or, where `to` is already a folder, links its missing entries one by one.
bool linkTree(const fs::path& from, const fs::path& to, PictureSet::Result& result) {
    std::error_code ec;
    const auto status = fs::symlink_status(to, ec);
    if (!fs::exists(status)) {
        if (fs::is_directory(from)) fs::create_directory_symlink(from, to, ec);
        else fs::create_symlink(from, to, ec);
        if (ec) {
            result.error = "cannot link " + to.string() + ": " + ec.message();
            return false;
        }
        ++result.installed;
        return true;
    }
    if (fs::is_directory(from) && fs::is_directory(to) && !fs::is_symlink(status)) {
        for (const auto& entry : fs::directory_iterator(from, ec))
            if (!linkTree(entry.path(), to / entry.path().filename(), result)) return false;
        return !ec || (result.error = "cannot list " + from.string(), false);
    }
    ++result.kept;
    return true;
}

}  // namespace

PictureSet::Result PictureSet::install(const std::string& setDir, const std::string& packageRoot, Mode mode) {
    Result result;
    const fs::path source = fs::absolute(fs::path(setDir) / "files");
    const fs::path target = fs::path(packageRoot) / kPackagedFolder;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        result.error = "no picture set at " + source.string();
        return result;
    }
    fs::create_directories(target, ec);
    if (!fs::is_directory(target, ec)) {
        result.error = "cannot create " + target.string();
        return result;
    }
    if (mode == Mode::Link) {
        for (const auto& entry : fs::directory_iterator(source, ec))
            if (!linkTree(entry.path(), target / entry.path().filename(), result)) return result;
    } else {
        for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            if (!copyOne(it->path(), target / fs::relative(it->path(), source), result)) return result;
        }
    }
    if (ec) {
        result.error = "cannot list " + source.string() + ": " + ec.message();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace platform
