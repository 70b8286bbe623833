// tovra::VisitTowerModel: a tower id with a visit time, as a plain value.
#pragma once

#include <string>

namespace tovra {

class VisitTowerModel {
public:
    VisitTowerModel(std::string towerId, int visitDatetime)
        : towerId_(std::move(towerId)), visitDatetime_(visitDatetime) {}

    const std::string& getTowerId() const { return towerId_; }
    int getVisitDatetime() const { return visitDatetime_; }

private:
    std::string towerId_;
    int visitDatetime_;
};

}  // namespace tovra
