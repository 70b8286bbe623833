#include "platform/files/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/files/Files.h"

namespace engine {

namespace {

constexpr const char* kDefaultFileName = "UserDefault.tsv";

// Appends the text with "\\", "\t" and "\n" escaped; the runs between them go in whole (the
// stored values are mostly long enciphered texts without any). Each special character's next
// place is searched (memchr) only once the last one found is passed, so the text is read a
// bounded number of times however many specials it holds.
void appendEscaped(std::string& out, const std::string& text) {
    static constexpr char kSpecial[] = {'\\', '\t', '\n'};
    static constexpr const char* kEscaped[] = {"\\\\", "\\t", "\\n"};
    const std::string_view all(text);
    size_t next[3];
    for (size_t k = 0; k < 3; ++k) next[k] = all.find(kSpecial[k]);
    size_t from = 0;
    while (true) {
        size_t first = 0;
        for (size_t k = 1; k < 3; ++k) {
            if (next[k] < next[first]) first = k;
        }
        const size_t at = next[first];
        if (at == std::string_view::npos) break;
        out.append(all.data() + from, at - from);
        out += kEscaped[first];
        from = at + 1;
        next[first] = all.find(kSpecial[first], from);
    }
    out.append(all.data() + from, all.size() - from);
}

// The text with our three escapes undone; any other backslash pair, and a backslash at the
// end, stay as they are. The runs between backslashes go in whole.
std::string unescape(std::string_view text) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find('\\'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\\', from)) {
        if (out.empty()) out.reserve(text.size());
        out.append(text.data() + from, at - from);
        const char n = text[at + 1];
        if (n == 't') {
            out.push_back('\t');
        } else if (n == 'n') {
            out.push_back('\n');
        } else if (n == '\\') {
            out.push_back('\\');
        } else {  // not one of ours: keep both characters as they are
            out.push_back('\\');
            out.push_back(n);
        }
        from = at + 2;
    }
    out.append(text.data() + from, text.size() - from);
    return out;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::mutex& pathMutex() {
    static std::mutex m;
    return m;
}
std::string& configuredPath() {
    static std::string p;
    return p;
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

void Settings::destroyInstance() {
    Settings& s = instance();
    std::lock_guard<std::recursive_mutex> lock(s.mutex_);
    s.loaded_ = false;
    s.batchDirty_ = false;  // nothing of an open batch is written back after this
    s.entries_.clear();
}

Settings::Batch::Batch() : lock_(instance().mutex_) { ++instance().batchDepth_; }

Settings::Batch::~Batch() { commit(); }

bool Settings::Batch::commit() {
    if (!lock_.owns_lock()) return true;
    Settings& s = instance();
    bool written = true;
    if (--s.batchDepth_ == 0 && s.batchDirty_) {
        s.batchDirty_ = false;
        written = s.save();
    }
    lock_.unlock();
    return written;
}

bool Settings::changed() {
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        return true;
    }
    return save();
}

void Settings::setFilePath(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(pathMutex());
        configuredPath() = path;
    }
    destroyInstance();
}

std::string Settings::filePath() {
    std::lock_guard<std::mutex> lock(pathMutex());
    if (!configuredPath().empty()) return configuredPath();
    return Files::instance().writablePath() + kDefaultFileName;
}

void Settings::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    entries_.clear();
    path_ = filePath();
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) return;
    std::string content;
    char buf[8192];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    std::fclose(f);
    // The lines are read in place; a file we wrote lists its keys in order, so each entry goes
    // in at the end without a search (a later line of the same key still wins).
    const std::string_view all(content);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        entries_.insert_or_assign(entries_.end(), unescape(line.substr(0, tab)), unescape(line.substr(tab + 1)));
    }
}

bool Settings::save() {
    size_t size = 0;
    for (const auto& [key, value] : entries_) size += key.size() + value.size() + 2;
    std::string content;
    content.reserve(size + size / 16);
    for (const auto& [key, value] : entries_) {
        appendEscaped(content, key);
        content.push_back('\t');
        appendEscaped(content, value);
        content.push_back('\n');
    }
    const std::string dir = directoryOf(path_);
    Files::instance().createDirectory(dir);
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The data reaches the disk before the rename, so the name never points at a short file.
    const bool written = writeAll(fd, content) && ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    return find(key).value_or(defaultValue);
}

std::optional<std::string> Settings::find(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool Settings::hasKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    return entries_.count(key) != 0;
}

bool Settings::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    entries_[key] = value;
    return changed();
}

bool Settings::removeKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    if (entries_.erase(key) == 0) return true;
    return changed();
}

std::vector<std::string> Settings::keys() { return keysWithPrefix(""); }

std::vector<std::string> Settings::keysWithPrefix(const std::string& prefix) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    std::vector<std::string> out;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

bool Settings::removeKeysWithPrefix(const std::string& prefix) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ensureLoaded();
    bool removed = false;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end();) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        it = entries_.erase(it);
        removed = true;
    }
    return removed ? changed() : true;
}

}  // namespace engine
