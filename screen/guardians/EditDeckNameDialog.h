// tovra::EditDeckNameDialog: renames the deck being edited (GuardianDeckManager's edit deck).
// The yes button is active only while the typed text is a valid name (not blank, display width
// at most 16, no line feed) that differs from the present one; past width 16 the subtitle warns
// in red. Yes asks the parent SDK's keyword filter (only verdict 2 passes: "txt_err_rename"
// otherwise), refuses an unprintable name ("txt_invalid_name_message"), confirms, and sends
// "guardian/deck/name" with a renamed copy of the deck, so the stored deck keeps its name unless
// the server's answer replaces it; the dialog closes whatever the outcome. Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "platform/engine/TextField.h"

class CommonButton;
class EditBoxExtend;

namespace tovra {

class DefaultLabel;
class Window;

class EditDeckNameDialog : public State, public engine::TextFieldDelegate {
public:
    enum Event : int { EVENT_NO = 1, EVENT_YES = 2 };
    static constexpr int NAME_MAX_WIDTH = 16;
    static constexpr int NAME_MAX_WIDE_CHARS = 8;

    static EditDeckNameDialog* create();

    void onExit() override;
    void update(float dt) override;
    bool init() override;
    void onResume() override;
    void editingDidBegin(engine::TextField* field) override { (void)field; }
    void editingDidEnd(engine::TextField* field) override { (void)field; }
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField* field) override { (void)field; }

    // The typed text: yes and the subtitle follow it.
    void reload(const std::string& text);

    const std::string& getNewName() const { return newName; }
    EditBoxExtend* getEditBox() const { return editBox; }
    CommonButton* getYesButton() const { return yesButton; }
    CommonButton* getNoButton() const { return noButton; }
    DefaultLabel* getSubtitle() const { return subtitle; }

protected:
    EditDeckNameDialog() = default;

private:
    void submit();
    void onVerdict(bool accepted);
    void close();

    std::string startName;
    std::string newName;
    EditBoxExtend* editBox = nullptr;  // in the window
    Window* dialogWindow = nullptr;    // child
    CommonButton* yesButton = nullptr;
    CommonButton* noButton = nullptr;
    DefaultLabel* title = nullptr;
    DefaultLabel* subtitle = nullptr;
    bool screenLocked = false;
    bool closing = false;
};

}  // namespace tovra
