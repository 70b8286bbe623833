// UserDefaultManager: the small persistent key-value store of the game (flags, counters, list
// choices, the state of a run that must survive the process being killed). It sits on the
// engine's settings file and enciphers both the key name and the value:
//   stored key   = KEY_PREFIX + Base64(cipher(key name))
//   stored value = Base64(cipher(value text))
// The cipher restarts from the same vector for every text, so a key name always maps to the
// same stored key. Values are texts: integers in decimal, bools "1"/"0"; the type is not stored,
// so a reader uses the writer's typed operation. Writes go through at once. Thread-safe through
// the engine store's lock. With no cipher configured, writes are dropped and reads give the
// default, so nothing is ever stored in the clear.
//
// Our addition: the stored key of each key name is kept in memory for the cipher configuration
// it was made under (it is the same every time, and making it is a third of a read's work); a
// new configuration starts afresh. Any thread (its own lock guards it); a crash loses nothing,
// the names are made again.
#pragma once

#include <string>

#include "platform/files/Settings.h"

namespace tovra {

class UserDefaultManager {
public:
    static const std::string KEY_PREFIX;

    static UserDefaultManager* getInstance();

    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    // The stored value, or the default when the key is absent. A stored value that does not
    // decode reads as "" (so 0 and false), not as the default.
    int getIntegerForKey(const std::string& key, int defaultValue) const;
    bool getBoolForKey(const std::string& key, bool defaultValue) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

    // Deletes every entry: the settings file, the activity's keys under KEY_PREFIX, and the
    // engine's loaded copy. One critical section with the sets: a set from another thread goes
    // wholly before the reset (and is deleted) or wholly after it (into a fresh file).
    void reset();

    // Many sets at once (saving a dungeon move): the sets of the opening thread inside the
    // batch are read back at once and go to disk together, in one atomic file replace, when the
    // batch ends. Other threads' gets and sets wait until it ends. A crash inside the batch loses
    // the batch's sets and keeps the file as it was before. See engine::Settings::Batch.
    class Batch {
    public:
        Batch() = default;
        // Ends the batch now; false when the file could not be written.
        bool commit() { return batch_.commit(); }

    private:
        engine::Settings::Batch batch_;
    };

    std::string getEncryptedEncodedString(const std::string& text) const;
    std::string getEncryptedEncodedStringWithPrefix(const std::string& key) const;
    std::string getDecryptedDecodedString(const std::string& stored) const;

private:
    UserDefaultManager() = default;
    // The kept stored keys: at most this many names (past it, names are made on every use).
    static constexpr size_t kKeptStoredKeys = 1024;
    void setValue(const std::string& key, const std::string& text);
    std::string getValue(const std::string& key, const std::string& defaultText) const;
};

}  // namespace tovra
