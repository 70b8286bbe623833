// The build's placeholder picture set in a benchmark program's package, so the screens a
// benchmark builds load real pictures and take their sizes, as they do on a phone and in the
// desktop host. A program built with the PICTURES switch of tovra_bench has the set linked into
// a temporary package root for its whole run (BenchPicturesByDefault.cpp); a benchmark that
// sets a package root of its own calls installPictureSet on it. Main thread, before the
// benchmarks run or inside one benchmark at a time; the files are hard links (the set's own
// files, never written), and the temporary root goes when the program ends.
#pragma once

#include <string>

#include "platform/files/PictureSet.h"

namespace bench_support {

// Links the set into `packageRoot`; false (with the reason on stderr) when it cannot.
bool installPictureSet(const std::string& packageRoot);

}  // namespace bench_support
