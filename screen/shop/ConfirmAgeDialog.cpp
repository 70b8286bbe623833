/*
 * Asks a yes/no question about the player's age and reports the answer as the event it closes
 * with. Both create overloads lead to init, which picks the question from the date text, and both
 * answers go through close.
 */
#include "screen/shop/ConfirmAgeDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"

namespace tovra {

ConfirmAgeDialog* ConfirmAgeDialog::create() { return create(""); }

ConfirmAgeDialog* ConfirmAgeDialog::create(const std::string& birthDate) {
    return engine::twoPhaseCreate(new ConfirmAgeDialog(), [&](ConfirmAgeDialog* d) { return d->init(birthDate); });
}

// The length alone selects the question. The date parts are cut by position: characters 0 to 3, 5
// to 6 and 8 to 9, skipping the separators at 4 and 7.
std::string ConfirmAgeDialog::questionFor(const std::string& date) {
    if (date.size() != 10) return MasterGameTextModel::get("s_pay_gem_list_confirm_over_20");
    auto text = TemplateModel::create(MasterGameTextModel::get("s_pay_gem_confirm_input_birthday"));
    text->assign("#1#", date.substr(0, 4));
    text->assign("#2#", date.substr(5, 2));
    text->assign("#3#", date.substr(8, 2));
    return text->toString();
}

bool ConfirmAgeDialog::init(const std::string& date) {
    birthDate = date;
    if (!YesNoDialog::init(true, questionFor(date), true, 320, 610, engine::Size(600, 320))) return false;
    AnimIn(nullptr);
    return true;
}

void ConfirmAgeDialog::yes() { close(EVENT_YES); }
void ConfirmAgeDialog::no() { close(EVENT_NO); }

void ConfirmAgeDialog::close(int answer) {
    // A second tap while the window animates out must not change the answer or pop another screen.
    if (closing) return;
    closing = true;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([this, answer] {
        setEvent(answer, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
