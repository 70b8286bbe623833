#pragma once
// tovra::MasterTitleModel: one row of the "title" table. This form carries the id and the
// localised name only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterTitleModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTitleModel> parse(const Row& row);
    // The row of the id; never null: a missing row gives a record of defaults.
    static std::shared_ptr<MasterTitleModel> create(int id);
    // The localised "name" of the text row with the same id.
    std::string getName() const;

    virtual ~MasterTitleModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }

protected:
    MasterTitleModel() = default;

private:
    int m_id = 0;
};

}  // namespace tovra
