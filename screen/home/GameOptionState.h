// tovra::GameOptionState: the options window of the other menu: tick boxes for 60 frames a
// second, the social-network login, music and sound effects, and the language button (shown
// disabled, with the language's name). Every change takes effect at once; the options are
// written to the settings store only by the close button (event 6), which also stops the music
// when it was switched off. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class MessageButton;

namespace engine {
class Node;
}

namespace tovra {

class ToggleButton;
class Window;

class GameOptionState : public State {
public:
    enum Event : int {
        EVENT_FPS = 1,
        EVENT_SOCIAL = 2,
        EVENT_BGM = 3,
        EVENT_SE = 4,
        EVENT_LANGUAGE = 5,
        EVENT_CLOSE = 6,
    };
    // Tick box tags (the row index).
    enum Row : int { ROW_FPS = 0, ROW_SOCIAL = 1, ROW_BGM = 2, ROW_SE = 3 };
    static constexpr float MUSIC_VOLUME = 0.25f;

    static GameOptionState* create();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onResume() override;

    // One option row in `node`: icon, label and tick box (tag `index`) at y 556 - 96 x index.
    void assign(engine::Node* node, int index, const std::string& icon, const std::string& label, int event,
                bool ticked);

    ToggleButton* getToggle(int row) const;
    MessageButton* getLanguageButton() const { return languageButton_; }
    Window* getOptionWindow() const { return window_; }

protected:
    GameOptionState() = default;

private:
    void refreshLanguage();
    void loginSocial();

    bool leaving_ = false;
    Window* window_ = nullptr;                 // child
    MessageButton* languageButton_ = nullptr;  // in the window
};

}  // namespace tovra
