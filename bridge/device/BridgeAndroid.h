// BridgeAndroid: the clipboard of the game activity. One instance, made on first getInstance
// (no lock). A missing activity method makes the call a no-op.
#pragma once

#include <string>

class BridgeAndroid {
public:
    static BridgeAndroid* getInstance();
    virtual ~BridgeAndroid();

    void copyToPasteBoard(const std::string& text);

private:
    BridgeAndroid() = default;
};
