// The driver of a fuzz target built without libFuzzer: runs every file named on the command
// line, and every file inside each folder named (sorted, not recursing), through the target's
// entry point once. A crash or a broken invariant ends the run; otherwise it prints how many
// inputs ran. With no input at all it fails, so that a missing corpus is noticed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/dispatch/DispatchTesting.h"

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            std::vector<std::string> files;
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path().string());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg.string());
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    for (const auto& path : inputs) {
        const std::string bytes = fuzz::readFile(path);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // The last input's background work (a store's deferred save) finishes before the exit
    // handlers destroy what it uses.
    dispatch::testing::shutdown();
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
