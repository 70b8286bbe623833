#pragma once
// tovra::MasterRecipeModel: one row of the "recipe" table. This form carries the id only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterRecipeModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterRecipeModel> parse(const Row& row);
    // The row of the id; never null: a missing row gives a record of defaults.
    static std::shared_ptr<MasterRecipeModel> create(int id);

    virtual ~MasterRecipeModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }

protected:
    MasterRecipeModel() = default;

private:
    int m_id = 0;
};

}  // namespace tovra
