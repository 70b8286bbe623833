#pragma once
// tovra::MasterBloodModel: a blood, the kind of creature a monster or piece of equipment belongs
// to ("blood", names in the same table).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBloodModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBloodModel> parse(const Row& row);
    // The first row in ascending id with that id; null when none.
    static std::shared_ptr<MasterBloodModel> get(int id);
    std::string getName() const;

    virtual ~MasterBloodModel() = default;

    virtual void setId(int value) { m_id = value; }
    virtual int getId() const { return m_id; }

protected:
    MasterBloodModel() = default;

private:
    int m_id = 0;
};

}  // namespace tovra
