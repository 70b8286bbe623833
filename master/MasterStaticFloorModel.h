// tovra::MasterStaticFloorModel: a fixed floor ("static_floor") in the stored floor JSON form,
// used instead of a generated maze for the tutorial floors.
#pragma once

#include <memory>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterStaticFloorModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterStaticFloorModel> parse(const Row& row);
    // The row keyed by the name ("tutorial_1"); empty texts when there is none.
    static std::shared_ptr<MasterStaticFloorModel> create(const std::string& name);

    virtual ~MasterStaticFloorModel() = default;

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& value) { m_id = value; }
    virtual std::string getJson() const { return m_json; }
    virtual void setJson(const std::string& value) { m_json = value; }

private:
    MasterStaticFloorModel() = default;

    std::string m_id;
    std::string m_json;
};

}  // namespace tovra
