// InputScope: the lifetime of one fuzz input, declared first in every LLVMFuzzerTestOneInput.
// It starts the input's log (fuzz::nextInput) and, when the input returns, drops the lines with
// the memory that held them: libFuzzer runs an input whose allocations outnumber its frees a
// second time and then scans the whole heap for leaks, so an input that kept its log lines
// would cost two runs and a scan. An input that aborts (a finding) keeps its lines.
//
// Threads: the thread that runs the inputs. Nothing is kept on disk.
#pragma once

#include "fuzz/support/FuzzSupport.h"

namespace fuzz {

class InputScope {
public:
    InputScope() { nextInput(); }
    ~InputScope() { releaseInputLog(); }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;
};

}  // namespace fuzz
