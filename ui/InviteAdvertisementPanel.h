// InviteAdvertisementPanel: the block advertising the invitation campaign: the title, the first
// reward guardian as a figure with the "special" label, and the explanatory text. Main thread
// only.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace tovra {
class Avatar;
}

class InviteAdvertisementPanel : public ViewBase {
public:
    static InviteAdvertisementPanel* create();

    bool init() override;

    // The standing figure of the character whose id the text holds, or null (logged once) when
    // the text is not a number or the character has no row; `characterId` receives the id.
    static tovra::Avatar* createGuardianFigure(const std::string& guardianId, int* characterId);

protected:
    InviteAdvertisementPanel() = default;
};
