// tovra::MasterStaffRollModel: one line of the credits shown at the ending ("staff_roll").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterStaffRollModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterStaffRollModel> parse(const Row& row);
    // Every line, ascending id (the order the credits run in).
    static std::vector<std::shared_ptr<MasterStaffRollModel>> getAll();

    virtual ~MasterStaffRollModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual std::string getMessage() const { return m_message; }
    virtual void setMessage(const std::string& value) { m_message = value; }
    virtual int getFontSize() const { return m_fontSize; }
    virtual void setFontSize(int value) { m_fontSize = value; }
    virtual int getPadding() const { return m_padding; }
    virtual void setPadding(int value) { m_padding = value; }

private:
    MasterStaffRollModel() = default;

    int m_id = 0;
    std::string m_message;
    int m_fontSize = 0;
    int m_padding = 0;
};

}  // namespace tovra
