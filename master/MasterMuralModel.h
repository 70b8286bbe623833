// tovra::MasterMuralModel: a mural painted on room walls ("mural"); its picture is
// "image/dungeon/mural/mural" + the file number + ".png".
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterMuralModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterMuralModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterMuralModel> create(int id);

    virtual ~MasterMuralModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getMuralFileName() const { return m_muralFileName; }
    virtual void setMuralFileName(int value) { m_muralFileName = value; }

private:
    MasterMuralModel() = default;

    int m_id = 0;
    int m_muralFileName = 0;
};

}  // namespace tovra
