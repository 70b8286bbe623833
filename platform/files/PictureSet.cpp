/*
 * Installs the files of a picture set into the package folder, keeping their relative paths.
 * install walks the source tree and passes each regular file to linkOne or copyOne, which count it
 * as kept or installed, or set the error. The first failure ends the walk; files already placed
 * stay, and a later run finds them.
 */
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
    // Same size and a target at least as new as the source count as unchanged; contents are not
    // compared.
    if (fs::is_regular_file(to, ec) && fs::file_size(to, ec) == size && !ec &&
        fs::last_write_time(to, ec) >= fs::last_write_time(from, ec) && !ec) {
        ++result.kept;
        return true;
    }
    fs::create_directories(to.parent_path(), ec);
    // Copying to a side file and renaming it means a failed copy never leaves a half-written
    // target.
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

// Hard-links `from` at `to` (a copy where the two lie on different file systems). A hard link,
// unlike a symbolic one, is a file of the package itself: the package reader refuses files whose
// real location lies outside the package.
bool linkOne(const fs::path& from, const fs::path& to, PictureSet::Result& result) {
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as present. Whatever is
    // there is kept without comparing it.
    if (fs::exists(fs::symlink_status(to, ec))) {
        ++result.kept;
        return true;
    }
    fs::create_directories(to.parent_path(), ec);
    fs::create_hard_link(from, to, ec);
    // Any failure to link falls back to copying, which then sets the error if it fails too.
    if (ec) return copyOne(from, to, result);
    ++result.installed;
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
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path to = target / fs::relative(it->path(), source);
        if (!(mode == Mode::Link ? linkOne(it->path(), to, result) : copyOne(it->path(), to, result))) return result;
    }
    // A failed increment also ends the loop, so ec tells a broken walk from a finished one.
    if (ec) {
        result.error = "cannot list " + source.string() + ": " + ec.message();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace platform
