// tovra::PerformanceState: plays one prior notice on the way from the title to the home scene.
// Opening it stores the server-corrected time as the last time a notice was seen
// ("key_last_view_prior_notice"), so a notice is shown once even if the player leaves during
// the play. The screen darkens while the spinner plays its one-shot turn; then a bouncing mark
// invites a tap. After the tap the records follow one by one (a text of type 0, a picture
// otherwise): each fades in over 0.6 s, stays until 3.4 s, fades out over 0.6 s, and the next
// comes 0.5 s after. A picture is scaled to the screen's width, starting 1.2 times larger.
// When the last has gone the state closes with (0, 0). The screen is locked from the push to
// the mark and from the tap to the end, so taps in between do nothing.
//
// A picture that does not load (width 0) would get an infinite scale: that record is skipped
// and its path logged. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class LoadingSpinner;
class PriorNoticeModel;
class PriorNoticeRecordModel;

class PerformanceState : public State {
public:
    static constexpr int EVENT_TAP = 1;
    static constexpr int RECORD_TEXT = 0;
    static constexpr float FADE_SECONDS = 0.6f;
    static constexpr float SHOWN_SECONDS = 3.4f;
    static constexpr float PAUSE_SECONDS = 0.5f;

    static PerformanceState* create(std::shared_ptr<PriorNoticeModel> notice);
    bool init() override;
    void update(float dt) override;

    // The steps of the play.
    void setAction();
    void setImage();
    void setText();
    void removeImage();
    void removeText();

    const std::vector<std::shared_ptr<PriorNoticeRecordModel>>& getRecords() const { return records_; }
    int getRecordIndex() const { return recordIndex_; }
    engine::Sprite* getBackdrop() const { return backdrop_; }
    LoadingSpinner* getSpinner() const { return spinner_; }
    engine::Sprite* getMark() const { return mark_; }
    engine::Sprite* getImage() const { return image_; }
    DefaultLabel* getTextLabel() const { return text_; }
    const std::string& getImagePath() const { return imagePath_; }
    const std::string& getText() const { return textValue_; }

protected:
    PerformanceState() = default;

private:
    void showMark();
    void fadeAway(engine::Node* node);
    std::shared_ptr<PriorNoticeRecordModel> currentRecord() const;

    std::vector<std::shared_ptr<PriorNoticeRecordModel>> records_;
    int recordIndex_ = 0;
    std::string imagePath_;
    std::string textValue_;
    bool tapped_ = false;
    engine::Sprite* backdrop_ = nullptr;  // children
    LoadingSpinner* spinner_ = nullptr;
    engine::Sprite* mark_ = nullptr;
    engine::Sprite* image_ = nullptr;
    DefaultLabel* text_ = nullptr;
};

}  // namespace tovra
