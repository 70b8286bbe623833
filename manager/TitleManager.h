// tovra::TitleManager: packs a front and a back title into one title key (front x 1000 + back)
// and builds the key's display name. Stateless singleton; main thread (it reads master texts).
#pragma once

#include <string>

namespace tovra {

class TitleManager {
public:
    static TitleManager* getInstance();

    int generateKey(int front, int back) const { return front * 1000 + back; }
    int getFrontTitleId(int key) const { return static_cast<int>(static_cast<unsigned>(key) / 1000u); }
    int getBackTitleId(int key) const { return static_cast<int>(static_cast<unsigned>(key) % 1000u); }
    // The front title's name, two spaces when withGap, then the back title's name.
    std::string getName(int key, bool withGap) const;

private:
    TitleManager() = default;
};

}  // namespace tovra
