#pragma once
// tovra::MasterBattleResultModel: a message shown with a battle result ("battle_result", texts in
// "battle_result_text"), for won or lost battles, within an optional date window of its row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBattleResultModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBattleResultModel> parse(const Row& row);
    // The row of the id; every field at its default when there is none.
    static std::shared_ptr<MasterBattleResultModel> get(int id);
    static std::vector<std::shared_ptr<MasterBattleResultModel>> getAll();
    // The rows for won (true) or lost battles whose window holds the current game time.
    static std::vector<std::shared_ptr<MasterBattleResultModel>> find(bool win);
    static bool checkInConditions(const Row& row, bool win, long now);
    // A uniformly drawn record of find(win); null when there is none.
    static std::shared_ptr<MasterBattleResultModel> getAtRandom(bool win);

    // The localised message with item and monster references replaced by their names.
    std::string getMessage() const;

    virtual ~MasterBattleResultModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual bool getIsWin() const { return m_isWin; }
    virtual void setIsWin(bool value) { m_isWin = value; }

protected:
    MasterBattleResultModel() = default;

private:
    int m_id = 0;
    bool m_isWin = false;
};

}  // namespace tovra
