// tovra::UserNameDialog: the dialog in which the player types the name other players see.
//
// Two modes, chosen by the factory:
//   - new player (createNewPlayer): pushed by the title flow at the first sign-in, free, with a
//     plain OK button (tag 6, event 1) that is active only while the trimmed text is a valid
//     name; closing it posts global event 29 after the pop;
//   - change (create): opened from the profile menu in its place; the change costs the price
//     "change_name" in coins (gems for the shortfall) through the price panel (tag 5, events
//     5000 and 5001), whose OK is enabled only while the trimmed text is valid and differs from
//     the present name.
// Submitting trims the text, refuses an empty, unchanged or blank name silently, refuses a
// name the font cannot draw, asks the parent SDK's keyword filter (only verdict 2 passes),
// confirms, and sends "profile/change" (type 1). The filter verdict arrives on the main thread
// (the bridge queues it there); the screen stays locked from the filter call to the verdict.
//
// The name rules, the length subtitle, the filter check and the confirmation are static, so
// other rename dialogs reuse them with their own limits. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/State.h"
#include "platform/engine/TextField.h"

class CommonButton;
class EditBoxExtend;

namespace engine {
class Label;
}

namespace tovra {

class PayingCoinsDialogPanel;

class UserNameDialog : public State, public engine::TextFieldDelegate {
public:
    // Child tags other code looks up.
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_HEADING = 2;
    static constexpr int TAG_SUBTITLE = 3;
    static constexpr int TAG_EDIT_BOX = 4;
    static constexpr int TAG_PRICE_PANEL = 5;
    static constexpr int TAG_OK = 6;
    // The new player's OK button.
    static constexpr int EVENT_OK = 1;
    // The name's display width limit and how the warning presents it.
    static constexpr int NAME_MAX_WIDTH = 12;
    static constexpr int NAME_MAX_WIDE_CHARS = 6;
    // What trimming removes from both ends.
    static constexpr const char* TRIM_CHARACTERS = " \t\v\r\n";

    // Change mode.
    static UserNameDialog* create();
    // New-player mode.
    static UserNameDialog* createNewPlayer();

    ~UserNameDialog() override;

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void onResume() override;

    // Puts the name into the edit box; in change mode it also becomes the present name. The
    // subtitle and the buttons are not refreshed.
    void setName(const std::string& name);
    // New-player mode only: OK is active exactly when the name is valid.
    void updateOKButton(const std::string& name);
    CommonButton* getOkButton() const;
    EditBoxExtend* getEditBox() const { return editBox_; }
    PayingCoinsDialogPanel* getPricePanel() const { return pricePanel_; }
    bool isNewPlayer() const { return newPlayer_; }
    const std::string& getCurrentName() const { return currentName_; }

    // The submit path and the close path.
    void eventChangeName();
    void eventClose();

    // Edit box delegate: only a text change acts.
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField* field) override { (void)field; }

    // --- name rules, shared with other rename dialogs ---
    // False for an empty or blank name, a display width above maxWidth, or a newline byte.
    // The name is tested as passed (callers pass the trimmed text).
    static bool isValidName(const std::string& name, int maxWidth);
    // True when the name holds only ASCII white space and ideographic spaces (U+3000) up to
    // its first NUL; an empty name is blank.
    static bool checkBlankString(const std::string& name);
    // The longest prefix of display width at most 12, never cutting a character.
    static std::string getValidatedName(const std::string& name);
    // The red width warning when the text is wider than maxWidth, else "txt_editable" in grey
    // when editable, else an empty label (colour kept).
    static void updateSubtitle(engine::Label* label, const std::string& text, int maxWidth, int maxWideChars,
                               bool editable);
    // The keyword filter's verdict: true exactly for result code 2.
    static void checkName(const std::string& name, std::function<void(bool)> callback);
    // Pushes the yes/no confirmation of the name; the callback receives 401 or 402.
    static void showConfirmChangeName(const std::string& name, State::Callback callback);

protected:
    UserNameDialog() = default;

private:
    bool initWindow();
    void initContents();
    std::string trimmedText() const;
    // Operable again, and the price panel back in (change mode).
    void resumeInput();
    void onVerdict(const std::string& name, bool accepted);
    void onConfirmed(const std::string& name, int payingCoins, int payingGems, State::StateEvent answer);

    bool newPlayer_ = false;
    std::string currentName_;
    engine::Node* contents_ = nullptr;           // the window (a child)
    EditBoxExtend* editBox_ = nullptr;           // a child of the window
    engine::Label* subtitle_ = nullptr;          // a child of the window
    PayingCoinsDialogPanel* pricePanel_ = nullptr;  // change mode: a child
    bool screenLocked_ = false;                  // the lock taken for the filter call
};

}  // namespace tovra
