// AppealPanel: an item described by its text or, when it has none, by up to two appeal rows
// (status icon and bonus text, optionally with the value at the item's maximum level), and,
// given a compared item and a player, an AppealDiffPanel under the rows. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace tovra {
class MasterItemModel;
class PlayerModel;
class UserItemModel;
}  // namespace tovra

class AppealPanel : public ViewBase {
public:
    static constexpr engine::Rgb GREY{187, 187, 187};

    static AppealPanel* create(int fontSize, int wrapWidth, bool showMaxLevel);
    static AppealPanel* create(int fontSize);

    using ViewBase::init;
    virtual bool init(int fontSize, int wrapWidth, bool showMaxLevel);

    void setModel(const std::shared_ptr<tovra::UserItemModel>& item,
                  const std::shared_ptr<tovra::UserItemModel>& compared,
                  const std::shared_ptr<tovra::PlayerModel>& player);
    void setModel(const std::shared_ptr<tovra::MasterItemModel>& master);
    int getHeight() const { return height; }
    engine::Node* getContent() const { return content; }

protected:
    AppealPanel() = default;

private:
    engine::Node* content = nullptr;  // child
    int fontSize = 20;
    int wrapWidth = 0;
    int height = 0;
    bool showMaxLevel = false;
};
