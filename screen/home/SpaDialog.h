// tovra::SpaDialog: the message a spa room shows once the party's stamina is restored: a blank
// line and the spa text on the default message dialog (no dark backdrop, centred at y 640),
// with the stamina icon and the spa's name in the stamina colour at its top left. A tap
// anywhere closes it (the message dialog's own tap catcher); the opener gets no outcome.
// Main thread only.
#pragma once

#include "ui/MessageDialog.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class SpaDialog : public MessageDialog {
public:
    static constexpr const char* ICON_PATH = "image/ui/stat_hp.png";

    static SpaDialog* create();
    using MessageDialog::init;
    bool init() override;

    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getNameLabel() const { return nameLabel; }

protected:
    SpaDialog() = default;

private:
    engine::Sprite* icon = nullptr;
    engine::Label* nameLabel = nullptr;
};

}  // namespace tovra
