// Shared pieces of the fuzz targets: the process set-up every target runs once (the calling
// thread becomes the main thread of the task queues, a scratch folder under $TMPDIR, else
// /dev/shm when writable, that is removed when the process ends, however it ends, the log kept
// quiet), the splitting of one input into its parts, and the check of an invariant.
//
// Each target defines LLVMFuzzerTestOneInput (and, when it needs set-up, LLVMFuzzerInitialize
// calling fuzz::setUp first). With TOVRA_FUZZ the target links libFuzzer's driver; otherwise it
// links ReplayMain.cpp, which runs every file of the directories or files it is given through
// the same entry point once, so the ordinary test run replays the corpora.
//
// Threads: everything here is for the thread that runs the inputs (the main thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Makes the scratch folder with a watcher process that removes it once this process has ended
// (also after an abort or a kill), binds the main thread and arranges the task queues' shutdown
// and the folder's removal at exit. Call it first, before any thread starts; later calls do
// nothing.
void setUp();
// The scratch folder of this process (made by setUp).
const std::string& scratch();
// Called first by every input (through InputScope): forgets the log lines of the last one. The
// readers log every refused input, so the log is recorded, not printed (TOVRA_FUZZ_LOG=1
// prints it).
void nextInput();
// Called last by every input (through InputScope): drops its log lines with the memory that
// held them.
void releaseInputLog();

// The input's parts between separators: the line "@@" ("\n@@\n"), so that seeds stay readable
// text. A missing part is empty.
std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count);
inline constexpr std::string_view kSeparator = "\n@@\n";

// A broken invariant is a finding: prints what broke and aborts, so that libFuzzer keeps the
// input and the replay fails.
[[noreturn]] void fail(const std::string& what);
inline void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF); with plainOnly also without NUL and without characters past U+FFFF.
bool wellFormedUtf8(std::string_view text, bool plainOnly = false);

// Writes the bytes to the file (made or truncated); false when it could not be written.
bool writeFile(const std::string& path, std::string_view bytes);
std::string readFile(const std::string& path);
// Every regular file and folder below `folder`, by path relative to it, with the file's
// content digest ("" for a folder). Missing folder: empty.
std::vector<std::pair<std::string, std::string>> tree(const std::string& folder);

// Every entry of the settings file, key to value.
std::map<std::string, std::string> storedEntries();
// The "key<TAB>value" lines of a stored-entries input (\t, \n and \\ escaped), in order; lines
// without a tab are left out.
std::vector<std::pair<std::string, std::string>> entryLines(const std::string& lines);

}  // namespace fuzz
