#pragma once
// tovra::MasterDuelResultTextModel: a localised message shown with a won or lost duel
// ("duel_result_text"); duel texts have no date window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterDuelResultTextModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterDuelResultTextModel> parse(const Row& row);
    // A uniformly drawn record among the rows for won (true) or lost duels; null when none.
    static std::shared_ptr<MasterDuelResultTextModel> getAtRandom(bool win);

    virtual ~MasterDuelResultTextModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual bool getIsWin() const { return m_isWin; }
    virtual void setIsWin(bool value) { m_isWin = value; }
    virtual std::string getText() const { return m_text; }
    virtual void setText(const std::string& value) { m_text = value; }

protected:
    MasterDuelResultTextModel() = default;

private:
    int m_id = 0;
    bool m_isWin = false;
    std::string m_text;
};

}  // namespace tovra
