// tovra::FloorModel: one floor of a tower run: width x height rooms (index y x width + x, row 0
// at the top), the start and goal cells, the dungeon-shop cell and the boss flag. Built from a
// floor of the server's floor JSON (the entries go to the maze generator through
// FloorGenerator), from the stored floor JSON of the run's auto-save and the fixed tutorial
// floors, or by the builders of the fixed floors. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "model/RoomModel.h"

namespace tovra {

class FloorModel {
public:
    using Rooms = std::vector<std::shared_ptr<RoomModel>>;

    // A floor of zero size without rooms (what the generator and the builders start from).
    static std::shared_ptr<FloorModel> createEmpty();

    // --- server floor JSON ---
    // The floor laid out by the generator from the object's entries; whatever the generator
    // returns, no floor included.
    static std::shared_ptr<FloorModel> create(json_t* floor);
    // As create, with two decoration rooms (pictures 1 and 2) seeded first.
    static std::shared_ptr<FloorModel> createFloorWithDeco(json_t* floor);
    // As create, with one mural room seeded first.
    static std::shared_ptr<FloorModel> createMuralFloor(json_t* floor, int muralId);
    // Sorts the entries into static and floating rooms after the seeds, drops the first
    // decoration when the rooms do not fit, then asks the generator.
    static std::shared_ptr<FloorModel> makeFloor(json_t* floor, Rooms staticRooms, Rooms floatingRooms);

    // --- stored floor JSON ---
    // No floor for an empty text; a text that is not JSON reads as {}.
    static std::shared_ptr<FloorModel> create(const std::string& text);
    // The stored form already parsed: an object (anything else reads as {}).
    static std::shared_ptr<FloorModel> createFromStored(json_t* stored);
    // Exactly width x height room objects; rooms missing from a short list are written as
    // empty rooms.
    std::string putCurrentFloorModelModelArrayToString() const;

    // --- fixed floors ---
    static std::shared_ptr<FloorModel> createSemiFinalFloor();
    static std::shared_ptr<FloorModel> createFinalFloor();
    // Both arguments are ignored.
    static std::shared_ptr<FloorModel> createDuelTower(json_t* floor, int value);
    static std::shared_ptr<FloorModel> createBattleTower(json_t* floor, int withBoard);
    // Balconies and the roof take a plain array of room entries.
    static std::shared_ptr<FloorModel> createCentralBalcony(json_t* entries);
    static std::shared_ptr<FloorModel> createMyBalcony(json_t* entries);
    static std::shared_ptr<FloorModel> createRoof(json_t* entries);
    // The first grave entry goes to room `index`; false when there is none.
    static bool assignBalconyGraveEvent(const std::shared_ptr<FloorModel>& floor, json_t* entries, int index);
    // Entry j goes to room positions[j] (graves and entries beyond the positions are skipped).
    static std::shared_ptr<FloorModel> assignBalconyEvent(const std::shared_ptr<FloorModel>& floor, json_t* entries,
                                                          const std::vector<int>& positions);

    // --- room-type sets ---
    // The type whose server name is exactly `name`; 0 for any other text.
    static RoomType convertRoomTypeStringToId(const std::string& name);
    // Start, goal, bosses, keys, murals and decorations: placed at fixed positions.
    static bool isStaticEvent(int type);
    // Shop, spa, porter, buyer and grave: their "next" stage carries over to the next floor.
    static bool isContinueEvent(int type);

    // The "next" object text of each continue-event room, in room order (rooms without one
    // are skipped).
    std::vector<std::string> getNextContinueEvents() const;
    // Whether any room is a dungeon shop.
    bool existTanuponRoom() const;
    // A weighted pick from comma-separated ids and weights. Throws std::invalid_argument
    // ("array size is invalid") when the lists differ in length, and when the weights do not
    // add up to more than 0.
    static int getRandomId(const std::string& ids, const std::string& weights);

    virtual ~FloorModel() = default;
    virtual int getWidth() const { return width_; }
    virtual void setWidth(int v) { width_ = v; }
    virtual int getHeight() const { return height_; }
    virtual void setHeight(int v) { height_ = v; }
    virtual int getStartX() const { return startX_; }
    virtual void setStartX(int v) { startX_ = v; }
    virtual int getStartY() const { return startY_; }
    virtual void setStartY(int v) { startY_ = v; }
    virtual int getGoalX() const { return goalX_; }
    virtual void setGoalX(int v) { goalX_ = v; }
    virtual int getGoalY() const { return goalY_; }
    virtual void setGoalY(int v) { goalY_ = v; }
    virtual int getShopX() const { return shopX_; }
    virtual void setShopX(int v) { shopX_ = v; }
    virtual int getShopY() const { return shopY_; }
    virtual void setShopY(int v) { shopY_ = v; }
    virtual bool getIsBossFloor() const { return isBossFloor_; }
    virtual void setIsBossFloor(bool v) { isBossFloor_ = v; }
    virtual Rooms getRooms() const { return rooms_; }
    virtual void setRooms(const Rooms& v) { rooms_ = v; }

    // The room at an index, or null outside the list.
    std::shared_ptr<RoomModel> getRoom(int index) const;

private:
    FloorModel() = default;
    // A width x height grid of empty rooms.
    static std::shared_ptr<FloorModel> createGrid(int width, int height);
    static std::shared_ptr<FloorModel> createBalcony(json_t* entries, int size);

    int width_ = 0;
    int height_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int goalX_ = 0;
    int goalY_ = 0;
    int shopX_ = 0;
    int shopY_ = 0;
    bool isBossFloor_ = false;
    Rooms rooms_;
};

}  // namespace tovra
