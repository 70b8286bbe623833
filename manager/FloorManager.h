// tovra::FloorManager: the floors of the block of floors a tower run is playing, with the
// block's balcony floor and the tower's boss roof. The dungeon run hands it the server's answer
// when a run starts, moves on to the next block or is restored after a restart, then takes the
// floor it needs with getFloor(). Which factory of FloorModel builds which floor number is
// decided here: the tutorial's fixed floors, the duel floor, murals and the ending floors of the
// central tower, the decorated floors of a player's tower.
//
// The texts (floors, balcony, roof) are what the run saves; they are jansson's default form
// without indentation. To rebuild after a restart the floors text goes back to generateFloor,
// and the balcony and roof texts (bare arrays) as the "balcony" or "roof" of a new object.
//
// generateFloor builds the new block aside and replaces the old one only when every floor of it
// was built; otherwise the old block, its balcony, roof and texts stay as they were.
// Main thread only.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace tovra {

class FloorModel;

class FloorManager {
public:
    static FloorManager* getInstance();
    virtual ~FloorManager() = default;

    // Rebuilds the floors of a block from the server's "floors" array (three floor objects, one
    // in the duel tower) starting at floor firstFloor. False, with nothing changed, when the
    // array is missing or short or a floor of it cannot be built.
    bool generateFloor(int firstFloor, const json_t* floors);
    // The balcony from the "balcony" array of a response (central tower and player towers).
    void generateBalcony(const json_t* response);
    // The boss roof from the "roof" array of a response; sets the run's boss-background flag.
    void generateBossRoof(const json_t* response);
    // The floor of that number in the current block; none for a number that was not built.
    std::shared_ptr<FloorModel> getFloor(int number);

    virtual std::string getFloorJson() const { return floorJson_; }
    virtual void setFloorJson(const std::string& value) { floorJson_ = value; }
    virtual std::string getBalconyJson() const { return balconyJson_; }
    virtual void setBalconyJson(const std::string& value) { balconyJson_ = value; }
    virtual std::string getRoofJson() const { return roofJson_; }
    virtual void setRoofJson(const std::string& value) { roofJson_ = value; }
    virtual std::shared_ptr<FloorModel> getBalcony() const { return balcony_; }
    virtual void setBalcony(std::shared_ptr<FloorModel> value) { balcony_ = std::move(value); }
    virtual std::shared_ptr<FloorModel> getRoof() const { return roof_; }
    virtual void setRoof(std::shared_ptr<FloorModel> value) { roof_ = std::move(value); }
    virtual bool getHasBalcony() const { return hasBalcony_; }
    virtual void setHasBalcony(bool value) { hasBalcony_ = value; }
    virtual bool getHasRoof() const { return hasRoof_; }
    virtual void setHasRoof(bool value) { hasRoof_ = value; }

protected:
    FloorManager() = default;

private:
    using Floors = std::unordered_map<int, std::shared_ptr<FloorModel>>;

    // The block for the run's tower; false when a floor of it could not be built.
    bool buildBlock(int firstFloor, const json_t* floors, Floors& block);

    std::string floorJson_;
    std::string balconyJson_;
    std::string roofJson_;
    Floors floors_;
    std::shared_ptr<FloorModel> balcony_;
    std::shared_ptr<FloorModel> roof_;
    bool hasBalcony_ = false;
    bool hasRoof_ = false;
};

}  // namespace tovra
