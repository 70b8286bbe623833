// tovra::MagicCircleEscapeDialog: at a magic circle (every third floor's goal, and the top of a
// tower with a roof) the choice between leaving the tower and keeping going. Exit sets the
// run's result type to 0 and plays the dungeon scene's escape, whose end posts global event 13
// (end of run); the dialog stays on the stack, hidden and locked, until the run ends under it.
// Keep going posts global event 14 (next floor) and pops. The keep-going button shows a down
// arrow in towers that go down. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/SelectButtonDialog.h"

namespace tovra {

class MasterTowerConfigModel;

class MagicCircleEscapeDialog : public SelectButtonDialog {
public:
    static constexpr int GO_UPSTAIRS_EVENT = 14;
    static constexpr int TAG_MESSAGE = 10;

    static MagicCircleEscapeDialog* create(const std::string& text, std::shared_ptr<MasterTowerConfigModel> config);

    using SelectButtonDialog::init;
    virtual bool init(const std::string& text, std::shared_ptr<MasterTowerConfigModel> config);
    void left() override;
    void center() override;
    void right() override;
    std::string getName() const override { return "tovra::MagicCircleEscapeDialog"; }

    const std::string& getText() const { return text; }
    const std::shared_ptr<MasterTowerConfigModel>& getConfig() const { return config; }

protected:
    MagicCircleEscapeDialog() = default;

private:
    void buttonsOut();

    std::string text;
    std::shared_ptr<MasterTowerConfigModel> config;
    bool closing = false;
};

}  // namespace tovra
