// tovra::DecorateConfirmDialog: the price confirmation of a decoration change ("change_deco"
// coins, gems for a shortfall). It replaces the editing state when the player presses yes and
// sends only the parts of the working copy that differ from the stored decoration
// ("tower/decoration/change"): an image part as the Base64 of its local file ("" when removed),
// the preset id, always the floor block index. On success the uploaded files are copied into
// the image cache under the names the answer gave them (the cache refuses unsafe names), so
// they show without a download, and the photo state replaces the dialog. A failed or
// malformed answer (the request layer shows its error) brings the panel back with the working
// copy untouched; no goes back to editing. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Classes/Util/RequestParam.h"
#include "app/State.h"

namespace tovra {

class DecorationModel;
class DecorationScene;
class PayingCoinsDialogPanel;

class DecorateConfirmDialog : public State {
public:
    // The working copy of the decoration scene.
    struct WorkingCopy {
        std::string wallpaper;
        std::string exterior;
        std::string picture1;
        std::string picture2;
        int presetId = 0;
        int floorIndex = 0;
    };

    static DecorateConfirmDialog* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DecorateConfirmDialog"; }

    void eventYes();
    void eventNo();

    // The request parameters of a save: each part that differs from `stored`, then
    // "floor_block_index" (the paying pair is added by the sender).
    static RequestParamMap createParameters(const DecorationModel& stored, const WorkingCopy& copy);
    static WorkingCopy workingCopyOf(const DecorationScene& scene);

    PayingCoinsDialogPanel* getPricePanel() const { return pricePanel; }
    bool isRequesting() const { return requesting; }

protected:
    DecorateConfirmDialog() = default;

private:
    DecorationScene* decorationScene() const;
    void onSaved(int status, WorkingCopy sent, std::shared_ptr<DecorationModel> stored);

    PayingCoinsDialogPanel* pricePanel = nullptr;  // child
    bool requesting = false;
    bool closing = false;
};

}  // namespace tovra
