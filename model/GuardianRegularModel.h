// tovra::GuardianRegularModel: the stamina of one guardian ally during a dungeon run. The run
// keeps one per ally, spends stamina after battles, refills it at room events and saves the map
// of them (mapToJSON / jsonToMap) with its automatic save. Held by shared pointer; main thread.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace tovra {

class GuardianInfoModel;

class GuardianRegularModel {
public:
    using Map = std::unordered_map<std::string, std::shared_ptr<GuardianRegularModel>>;

    // Guardian id "-1", stamina and maximum 0.
    static std::shared_ptr<GuardianRegularModel> create();
    // The guardian's id; stamina and maximum both its stamina.
    static std::shared_ptr<GuardianRegularModel> createFromGuardianInfo(const std::shared_ptr<GuardianInfoModel>& guardian);
    // Reads "gid", "stm" and "max_stm" (missing values give "" or 0).
    static std::shared_ptr<GuardianRegularModel> createFromJsonString(const std::string& text);

    virtual ~GuardianRegularModel() = default;
    virtual std::string getGuardianId() const { return guardianId_; }
    virtual void setGuardianId(const std::string& v) { guardianId_ = v; }
    virtual void setStamina(int v) { stamina_ = v; }
    virtual int getStamina() const { return stamina_; }
    virtual void setMaxStamina(int v) { maxStamina_ = v; }
    virtual int getMaxStamina() const { return maxStamina_; }

    // {"gid": text, "stm": number, "max_stm": number}.
    std::string putModelToJsonString() const;
    // "[" + each record's text joined with ", " + "]", in the map's order.
    static std::string mapToJSON(const Map& map);
    // The records of a JSON array under their guardian ids (a later id replaces an earlier
    // one); anything but an array gives an empty map.
    static Map jsonToMap(const std::string& text);

    // Stamina minus n, but 0 when that would be below 1.
    void useStamina(int n);
    // Back to the maximum.
    void recoveryStamina() { stamina_ = maxStamina_; }

private:
    GuardianRegularModel() = default;

    std::string guardianId_ = "-1";
    int stamina_ = 0;
    int maxStamina_ = 0;
};

}  // namespace tovra
