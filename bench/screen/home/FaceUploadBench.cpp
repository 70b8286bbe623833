// Submitting a 4 MB gallery picture as the face dialog does on the main thread: the file read
// and encoded to Base64 (UserDataManager::getBase64Image), then the "profile/change" parameters
// and the request body object built from them (its text is written later, on the request
// queue), printed beside a bare Base64 encode of the same bytes already in memory. Target: under 50 ms for the submission; the ratio to the bare encode is
// the "x_bare" counter. A body that does not carry the whole picture is reported as an error.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Classes/Util/RequestParam.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "platform/files/Base64.h"

namespace {

constexpr size_t kPictureBytes = 4 * 1024 * 1024;

struct Picture {
    std::string path;
    std::string bytes;
    Picture() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/tovra-face-XXXXXX";
        const std::string dir = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        path = dir + "/gallery.png";
        std::mt19937 random(7);
        bytes.resize(kPictureBytes);
        for (char& c : bytes) c = static_cast<char>(random());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~Picture() {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
    }
};

const Picture& picture() {
    static const Picture p;
    return p;
}

double bareSeconds = 0;

void BM_BareBase64Encode(benchmark::State& state) {
    const std::string& bytes = picture().bytes;
    size_t size = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string text = engine::base64Encode(bytes);
        bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}

void BM_FaceUploadBody(benchmark::State& state) {
    using namespace tovra::action;
    tovra::UserDataManager* manager = tovra::UserDataManager::getInstance();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::string image = manager->getBase64Image(picture().path);
        auto params = makeParams();
        addInt(params, "profile_type", tovra::PROFILE_TYPE_IMAGE);
        addString(params, "name", "");
        addString(params, "image", image);
        addInt(params, "preset_id", 0);
        addInt(params, "paying_coins", 0);
        addInt(params, "paying_gems", 0);
        addInt(params, "is_startup", 1);
        const auto body = tovra::RequestParam::buildBody(&params);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const size_t length = json_string_length(json_object_get(body.get(), "image"));
        if (image.size() != (kPictureBytes + 2) / 3 * 4 || length != image.size()) {
            state.SkipWithError("the body does not carry the whole picture");
            break;
        }
    }
    state.counters["ms"] = seconds * 1000.0;  // the target is under 50
    state.counters["x_bare"] = bareSeconds > 0 ? seconds / bareSeconds : 0;
}

}  // namespace

BENCHMARK(BM_BareBase64Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceUploadBody)->Unit(benchmark::kMillisecond);
// main() is the title benchmark's, which binds the main thread for the program.
