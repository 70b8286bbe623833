// tovra::SortItemModel: one row of a selection list: a sort key of a list screen or one choice
// of a choice dialog. view is the text shown, event what choosing the row means to its list.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class SortItemModel {
public:
    // Note the order: the "new" mark before the enabled flag. asc starts false.
    static std::shared_ptr<SortItemModel> create(std::string view, int event, bool isNew, bool enable,
                                                 std::string subText);

    SortItemModel() = default;
    virtual ~SortItemModel() = default;

    virtual std::string getView() const { return view; }
    virtual void setView(const std::string& value) { view = value; }
    virtual int getEvent() const { return event; }
    virtual void setEvent(int value) { event = value; }
    virtual bool getEnable() const { return enable; }
    virtual void setEnable(bool value) { enable = value; }
    virtual bool getAsc() const { return asc; }
    virtual void setAsc(bool value) { asc = value; }
    virtual bool getIsNew() const { return isNew; }
    virtual void setIsNew(bool value) { isNew = value; }
    virtual std::string getSubText() const { return subText; }
    virtual void setSubText(const std::string& value) { subText = value; }

private:
    std::string view;
    int event = 0;
    bool enable = false;
    bool asc = false;
    bool isNew = false;
    std::string subText;
};

}  // namespace tovra
