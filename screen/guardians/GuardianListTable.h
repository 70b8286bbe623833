// tovra::GuardianListTable: the one-column list of the guardian list screen, one
// GuardianListCell per row of (guardian, unavailable, chosen, defeated), and the six sort orders
// of that list. The table type, fixed at creation, decides the row kind and what its taps send:
//   0 deck member choice, 1 plain, 2 plain with a change-regular button when the flag is set,
//   3 plain (reserve), 4 selectable rows of the current deck's positions, 5 selectable rows
//   without stamina records, 6 the four positions of the deck being edited (170 high).
// The sorts are stable and compute each row's key once (obtained time ties fall back to the
// guardian id text, in the sort's direction); setModel and the sorts change only the table's
// copy, reload() hands it to the list. Selection mode and the ticked ids are copies of the
// screen's state, read whenever a row is filled, so recycled rows keep their ticks. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GuardianRegularModel.h"
#include "screen/guardians/GuardianListCell.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class GuardianListTable : public vantor::ListViewLayer<GuardianListCell::Row> {
public:
    using Row = GuardianListCell::Row;
    enum Type : int {
        TYPE_ALL_LIST = 0,
        TYPE_LIST = 1,
        TYPE_REGULAR_LIST = 2,
        TYPE_RESERVE_LIST = 3,
        TYPE_PARTY_SELECT = 4,
        TYPE_REGULAR_SELECT = 5,
        TYPE_DECK_CHANGE = 6,
    };
    static constexpr int CELL_WIDTH = 610;
    static constexpr int CELL_HEIGHT = 150;

    static GuardianListTable* create(Type type, bool flag);
    static GuardianListTable* createAllList();
    static GuardianListTable* createList();
    static GuardianListTable* createRegularList(bool withChange);
    static GuardianListTable* createReserveList();
    static GuardianListTable* createPartySelect();
    static GuardianListTable* createRegularSelect();
    static GuardianListTable* createDeckChange();

    using vantor::ListViewLayer<Row>::init;
    virtual bool init(Type type, bool flag);
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    void setModel(const std::vector<Row>& rows) { model = rows; }
    const std::vector<Row>& getModel() const { return model; }
    void sortByGet(bool ascending);
    void sortByWinsLoses(bool ascending);
    void sortByWins(bool ascending);
    void sortByAttackPoints(bool ascending);
    void sortByDefensePoints(bool ascending);
    void sortByRarity(bool ascending);
    // Type 0 puts the guardian of the edited position first; then the rows go to the list.
    void reload();

    void enableMultiSellMode(bool on);
    virtual bool getMultiSellMode() const { return multiSellMode; }
    virtual std::vector<std::string> getCheckItems() const { return checkItems; }
    virtual void setCheckItems(const std::vector<std::string>& ids) { checkItems = ids; }
    virtual std::shared_ptr<GuardianInfoModel> getCurrent() const { return current; }
    virtual void setCurrent(const std::shared_ptr<GuardianInfoModel>& guardian) { current = guardian; }
    virtual GuardianRegularModel::Map getRegulars() const { return regulars; }
    virtual void setRegulars(const GuardianRegularModel::Map& map) { regulars = map; }
    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }
    Type getType() const { return type; }
    bool getFlag() const { return flag; }

protected:
    GuardianListTable() = default;

private:
    const Row* findRow(const std::string& guardianId) const;
    bool isTicked(const std::string& guardianId) const;

    Type type = TYPE_LIST;
    bool flag = false;
    std::vector<Row> model;
    bool multiSellMode = false;
    std::vector<std::string> checkItems;
    std::shared_ptr<GuardianInfoModel> current;
    GuardianRegularModel::Map regulars;
    engine::Rect clippingArea;
};

}  // namespace tovra
