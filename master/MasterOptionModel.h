// tovra::MasterOptionModel: an option an item can carry ("option"): a kind and a parameter,
// named by the "option_text" row with the same id. Kind 1 is a coin multiplier.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterOptionModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterOptionModel> parse(const Row& row);
    static constexpr int OPTION_TYPE_COIN_MUL = 1;

    // The row with that id, its id set to the id asked for; null for id 0 and for a missing row.
    static std::shared_ptr<MasterOptionModel> create(int id);

    virtual ~MasterOptionModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getOptionType() const { return m_optionType; }
    virtual void setOptionType(int value) { m_optionType = value; }
    virtual int getParam() const { return m_param; }
    virtual void setParam(int value) { m_param = value; }

    // The localised "name" of the "option_text" row.
    std::string getName() const;

private:
    MasterOptionModel() = default;

    int m_id = 0;
    int m_optionType = 0;
    int m_param = 0;
};

}  // namespace tovra
