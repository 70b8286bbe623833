// tovra::EncounteredMonsterModel: one monster the player met during a run, with its level and
// when (server-corrected unix seconds). The run keeps a list of them in its auto-save. Held by
// shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class EncounteredMonsterModel {
public:
    static std::shared_ptr<EncounteredMonsterModel> create(int monsterId, int level, int encounteredAt);
    // "monster_id", "level", "encountered_at" (0 when missing; a text that is not JSON gives
    // all 0).
    static std::shared_ptr<EncounteredMonsterModel> createFromJsonString(const std::string& text);

    virtual ~EncounteredMonsterModel() = default;
    virtual int getMonsterId() const { return monsterId_; }
    virtual void setMonsterId(int v) { monsterId_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getEncounteredAt() const { return encounteredAt_; }
    virtual void setEncounteredAt(int v) { encounteredAt_ = v; }

    // The three integer members in jansson's default form without indentation.
    std::string putModelToJsonString() const;

private:
    EncounteredMonsterModel() = default;

    int monsterId_ = 0;
    int level_ = 0;
    int encounteredAt_ = 0;
};

}  // namespace tovra
