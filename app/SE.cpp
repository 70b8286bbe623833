#include "app/SE.h"

namespace tovra {

namespace {
std::vector<SE::Played>& played() {
    static std::vector<SE::Played> list;
    return list;
}
}  // namespace

void SE::play(const std::string& name, float volume, int containerType) {
    played().push_back({name, volume, containerType});
}

const std::vector<SE::Played>& SE::playedForTesting() { return played(); }

void SE::clearPlayedForTesting() { played().clear(); }

}  // namespace tovra
