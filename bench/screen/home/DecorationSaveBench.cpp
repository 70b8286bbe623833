// Saving a decoration with four new 4 MB gallery pictures (wallpaper, exterior and both wall
// pictures), as the confirmation dialog does on the main thread: each file read and encoded to
// Base64 while the request parameters are built, then the request body object built from them
// (its text is written later, on the request queue), printed beside a bare Base64 encode of the
// same four pictures already in memory. Target: at most 1.5 times the bare encode, the "x_bare"
// counter. A body that does not carry every picture whole is reported as an error.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Classes/Util/RequestParam.h"
#include "model/DecorationModel.h"
#include "platform/files/Base64.h"
#include "screen/home/DecorateConfirmDialog.h"

namespace {

constexpr size_t kPictureBytes = 4 * 1024 * 1024;
constexpr const char* kKeys[] = {"wallpaper", "exterior", "picture1", "picture2"};

struct Pictures {
    std::string dir;
    std::vector<std::string> paths;
    std::vector<std::string> bytes;
    Pictures() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/tovra-deco-XXXXXX";
        dir = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        std::mt19937 random(11);
        for (const char* key : kKeys) {
            std::string data(kPictureBytes, '\0');
            for (char& c : data) c = static_cast<char>(random());
            paths.push_back(dir + "/" + key + ".png");
            std::ofstream(paths.back(), std::ios::binary) << data;
            bytes.push_back(std::move(data));
        }
    }
    ~Pictures() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const Pictures& pictures() {
    static const Pictures p;
    return p;
}

double bareSeconds = 0;

void BM_BareBase64FourPictures(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        size = 0;
        for (const std::string& bytes : pictures().bytes) {
            const std::string text = engine::base64Encode(bytes);
            size += text.size();
            benchmark::DoNotOptimize(text.data());
        }
        bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}

void BM_DecorationSaveBody(benchmark::State& state) {
    const auto stored = tovra::DecorationModel::createEmpty(2);
    tovra::DecorateConfirmDialog::WorkingCopy copy;
    copy.wallpaper = pictures().paths[0];
    copy.exterior = pictures().paths[1];
    copy.picture1 = pictures().paths[2];
    copy.picture2 = pictures().paths[3];
    copy.floorIndex = 2;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const tovra::RequestParamMap params = tovra::DecorateConfirmDialog::createParameters(*stored, copy);
        const auto body = tovra::RequestParam::buildBody(&params);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const char* key : kKeys) {
            if (json_string_length(json_object_get(body.get(), key)) != (kPictureBytes + 2) / 3 * 4) {
                state.SkipWithError("the body does not carry every picture whole");
                return;
            }
        }
    }
    state.counters["ms"] = seconds * 1000.0;
    state.counters["x_bare"] = bareSeconds > 0 ? seconds / bareSeconds : 0;  // the target is at most 1.5
}

}  // namespace

BENCHMARK(BM_BareBase64FourPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecorationSaveBody)->Unit(benchmark::kMillisecond);
// main() is the title benchmark's, which binds the main thread for the program.
