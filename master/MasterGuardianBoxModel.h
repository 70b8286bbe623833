#pragma once
// tovra::MasterGuardianBoxModel: a guardian summon box with its gem price and window
// ("guardian_box"); its name and description are not localised.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterGuardianBoxModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterGuardianBoxModel> parse(const Row& row);
    // The row of the id; the record keeps the given id even without a row.
    static std::shared_ptr<MasterGuardianBoxModel> create(int id);
    // The rows whose column matches the value, ascending id, each with its own id.
    static std::vector<std::shared_ptr<MasterGuardianBoxModel>> select(const std::string& column, const std::string& value);

    virtual ~MasterGuardianBoxModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getPrice() const { return m_price; }
    virtual void setPrice(int value) { m_price = value; }
    virtual bool getAvailable() const { return m_available; }
    virtual void setAvailable(bool value) { m_available = value; }
    virtual bool getFirstFree() const { return m_firstFree; }
    virtual void setFirstFree(bool value) { m_firstFree = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& value) { m_name = value; }
    virtual std::string getDescription() const { return m_description; }
    virtual void setDescription(const std::string& value) { m_description = value; }

protected:
    MasterGuardianBoxModel() = default;

private:
    int m_id = 0;
    int m_price = 0;
    bool m_available = false;
    bool m_firstFree = false;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
    std::string m_name;
    std::string m_description;
};

}  // namespace tovra
