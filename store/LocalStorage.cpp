#include "store/LocalStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/ZipFile.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

constexpr size_t kBlock = 16;
constexpr size_t kMaxPath = 4095;

// Two cipher contexts per thread (one enciphers, one deciphers), reused across calls and keyed
// once per configuration: creating a context, or running the key schedule, costs more than
// enciphering a typical record. Each call only restarts its context from the vector.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    uint64_t keyedFor = 0;  // the CipherSettings generation its key is from; 0: never keyed
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

CipherContext& threadContext(bool encrypt) {
    thread_local CipherContext contexts[2];
    return contexts[encrypt ? 1 : 0];
}

// The cipher, looked up in the crypto library's providers once per process: handing the
// library its built-in description instead makes it look the cipher up again on every call.
const EVP_CIPHER* aes128Cbc() {
    static EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);  // lives until exit
    return fetched ? fetched : EVP_aes_128_cbc();
}

// Runs AES-128-CBC over whole blocks with a fresh copy of the configured vector.
bool runCipher(bool encrypt, const unsigned char* in, size_t length, unsigned char* out) {
    uint8_t key[CipherSettings::kKeySize];
    uint8_t iv[CipherSettings::kKeySize];
    uint64_t generation = 0;
    if (!CipherSettings::copy(key, iv, &generation)) return false;
    CipherContext& context = threadContext(encrypt);
    EVP_CIPHER_CTX* ctx = context.ctx;
    bool ok;
    if (context.keyedFor == generation) {
        ok = ctx && EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv, encrypt ? 1 : 0) == 1;
    } else {
        context.keyedFor = 0;
        ok = ctx && EVP_CipherInit_ex(ctx, aes128Cbc(), nullptr, key, iv, encrypt ? 1 : 0) == 1;
        if (ok) context.keyedFor = generation;
    }
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(iv, sizeof iv);
    if (!ok) {
        context.keyedFor = 0;
        return false;
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);  // the padding is ours (see the header)
    int produced = 0;
    int tail = 0;
    ok = EVP_CipherUpdate(ctx, out, &produced, in, static_cast<int>(length)) == 1 &&
         EVP_CipherFinal_ex(ctx, out + produced, &tail) == 1 &&
         static_cast<size_t>(produced + tail) == length;
    return ok;
}

std::string parentOf(const std::string& path) {
    const std::string cut = path.substr(0, std::min(path.size(), kMaxPath));
    const auto slash = cut.find_last_of('/');
    if (slash == std::string::npos) return "";
    return cut.substr(0, slash);
}

bool writeAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

LocalStorage* LocalStorage::getInstance() {
    static dispatch::OnceFlag flag;
    static LocalStorageAndroid* instance = nullptr;
    dispatch::once(flag, [] { instance = new LocalStorageAndroid(); });  // lives until exit
    return instance;
}

bool LocalStorage::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::string LocalStorage::getEncryptedString(const std::string& text) {
    if (text.empty()) return "";
    const size_t pad = kBlock - text.size() % kBlock;
    std::string padded = text;
    padded.append(pad, static_cast<char>(pad));
    std::string out(padded.size(), '\0');
    if (!runCipher(true, reinterpret_cast<const unsigned char*>(padded.data()), padded.size(),
                   reinterpret_cast<unsigned char*>(out.data()))) {
        OPENSSL_cleanse(padded.data(), padded.size());
        return "";
    }
    OPENSSL_cleanse(padded.data(), padded.size());
    return out;
}

std::string LocalStorage::getDecryptedString(const std::string& bytes) {
    if (bytes.empty() || bytes.size() % kBlock != 0) return "";
    std::string out(bytes.size(), '\0');
    if (!runCipher(false, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                   reinterpret_cast<unsigned char*>(out.data()))) {
        return "";
    }
    // Remove exactly the padding the encryptor added: n bytes, each of value n.
    const auto n = static_cast<unsigned char>(out.back());
    if (n < 1 || n > kBlock || n > out.size()) return "";
    for (size_t i = out.size() - n; i < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) != n) return "";
    }
    out.erase(out.end() - n, out.end());
    return out;
}

bool LocalStorage::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (exists(path)) return true;
    const std::string parent = parentOf(path);
    if (!parent.empty() && !createDirectory(parent)) return false;
    const std::string dir = path.substr(0, std::min(path.size(), kMaxPath));
    if (::mkdir(dir.c_str(), 0777) != 0) return errno == EEXIST;
    // mkdir takes the process's file-creation mask off 0777; the folder gets the whole mode
    // afterwards instead of a cleared mask, which every other thread shares. Set through the
    // folder just made, never through a link put in its place.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fchmod(fd, 0777);
        ::close(fd);
    }
    return true;
}

bool LocalStorage::writeJsonToPath(json_t* document, const std::string& path) {
    if (path.empty() || !document) return false;
    const std::string parent = parentOf(path);
    if (!parent.empty()) createDirectory(parent);
    char* text = json_dumps(document, JSON_COMPACT | JSON_ENCODE_ANY);
    if (!text) return false;
    const std::string cipher = getEncryptedString(text);
    const bool enciphered = !cipher.empty() || text[0] == '\0';
    std::free(text);
    if (!enciphered) return false;

    // Write beside the target and rename over it, so a failed or interrupted write never
    // leaves the old document deleted or a torn new one in its place.
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, cipher.data(), cipher.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool LocalStorage::writeJsonToFile(json_t* document, const std::string& name) {
    if (name.empty()) return false;
    return writeJsonToPath(document, getInstance()->getJsonFilePath(name));
}

json_t* LocalStorage::newJsonFromPath(const std::string& path) {
    if (path.empty()) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::string bytes;
    char buf[16384];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return nullptr;
    const std::string text = getDecryptedString(bytes);
    if (text.empty()) return nullptr;
    return json_loadb(text.data(), text.size(), 0, nullptr);
}

json_t* LocalStorage::newJsonFromFile(const std::string& name) {
    if (name.empty()) return nullptr;
    return newJsonFromPath(getInstance()->getJsonFilePath(name));
}

namespace {

// Runs `work` on the global queue and hands its result to `completion` on the main queue.
template <class Result, class Work, class Completion>
void inBackground(Work work, Completion completion) {
    dispatch::global(dispatch::Priority::Default).async([work = std::move(work), completion = std::move(completion)] {
        Result result = work();
        if (completion) dispatch::main().async([completion, result] { completion(result); });
    });
}

}  // namespace

bool LocalStorage::writeJsonToPathAsync(std::shared_ptr<json_t> document, const std::string& path,
                                        WriteCompletion completion) {
    if (path.empty()) return false;
    inBackground<bool>([document, path] { return writeJsonToPath(document.get(), path); }, std::move(completion));
    return true;
}

bool LocalStorage::writeJsonToFileAsync(std::shared_ptr<json_t> document, const std::string& name,
                                        WriteCompletion completion) {
    if (name.empty()) return false;
    return writeJsonToPathAsync(std::move(document), getInstance()->getJsonFilePath(name), std::move(completion));
}

bool LocalStorage::newJsonFromPathAsync(const std::string& path, ReadCompletion completion) {
    if (path.empty() || !completion) return false;
    inBackground<std::shared_ptr<json_t>>([path] { return adoptJson(newJsonFromPath(path)); }, std::move(completion));
    return true;
}

bool LocalStorage::newJsonFromFileAsync(const std::string& name, ReadCompletion completion) {
    if (name.empty() || !completion) return false;
    return newJsonFromPathAsync(getInstance()->getJsonFilePath(name), std::move(completion));
}

int LocalStorage::removeDirectory(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return -1;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const std::string child = path + "/" + entry->d_name;
        struct stat st {};
        int result = -1;
        if (::lstat(child.c_str(), &st) == 0) {
            result = S_ISDIR(st.st_mode) ? removeDirectory(child) : ::unlink(child.c_str());
        }
        if (result != 0) {
            ::closedir(dir);
            return -1;
        }
    }
    ::closedir(dir);
    return ::rmdir(path.c_str()) == 0 ? 0 : -1;
}

bool LocalStorage::lookupFileInDirectory(const std::string& directory, std::vector<std::string>& names) {
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return false;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

unsigned char* LocalStorage::getFileDataFromZip(const std::string& archive, const char* entry,
                                                ssize_t* size) {
    if (size) *size = 0;
    if (archive.empty() || !entry) return nullptr;
    engine::ZipFile zip;
    if (!zip.open(archive)) return nullptr;
    engine::ZipFile::EntryInfo info;
    if (!zip.locate(entry) || !zip.entryInfo(info) || !zip.openEntry()) return nullptr;
    auto* buffer = static_cast<unsigned char*>(std::malloc(info.uncompressedSize + 1));
    if (!buffer) return nullptr;
    uint64_t total = 0;
    while (total < info.uncompressedSize) {
        const int64_t n = zip.read(buffer + total, info.uncompressedSize - total);
        if (n <= 0) break;
        total += static_cast<uint64_t>(n);
    }
    if (total != info.uncompressedSize) {
        // A short read would hand out a buffer with an uninitialised tail: give none.
        platform::log(platform::Priority::Error, "LocalStorage", "Assert failed: %s",
                      "the file size is wrong");
        platform::log(platform::Priority::Error, "LocalStorage", "%s:%d", __FILE__, __LINE__);
        std::free(buffer);
        return nullptr;
    }
    buffer[total] = 0;
    if (size) *size = static_cast<ssize_t>(total);
    return buffer;
}

void LocalStorage::removeFile(const std::string& path) {
    if (!path.empty() && exists(path)) ::unlink(path.c_str());
}

}  // namespace tovra
