/*
 * Builds a window with three number fields and turns what is typed there into a registered birth
 * date. Button events are picked up in update(): an OK goes to confirm(), which reads the fields,
 * then through the question dialog to registerDate(), which calls the SDK under a loading screen.
 * The outcome travels through errorCode, written by the SDK's callbacks and read when the loading
 * screen closes. The callbacks hold weak references, since the dialog may be gone when an answer
 * arrives. The dialog is the fields' delegate only while it is attached, from init() or onResume()
 * until onExit() or destruction.
 */
#include "screen/shop/InputBirthdateDialog.h"

#include <cstdio>
#include <ctime>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PurchaseLimitationModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ConfirmAgeDialog.h"
#include "screen/shop/CountryManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kWidth = 612.f;
constexpr float kHeight = 500.f;
constexpr float kFieldHeight = 80.f;
constexpr float kFieldRowY = 150.f;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Gives 0 for a month outside 1..12, so no day from 1 up can pass a comparison with it. February
// 2000 has 29 days because 2000 divides by 400.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Returns null when the frame image or the field can't be made; init() checks all three fields for
// this before it places them.
EditBoxExtend* makeField(float width, int maxLength, const char* placeholderKey) {
    engine::SlicedSprite* frame = engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    if (frame == nullptr) return nullptr;
    EditBoxExtend* field = EditBoxExtend::create(engine::Size(width, kFieldHeight), frame);
    if (field == nullptr) return nullptr;
    const std::string font = AssetPathLookup::getAssetPath(DefaultLabel::FONT_FILE);
    field->setFont(font, 36);
    field->setFontColor(engine::Rgba(0, 0, 0, 255));
    field->setPlaceholderFont(font, 32);
    field->setPlaceholderFontColor(engine::Rgba(ColorCode::TEXT.r, ColorCode::TEXT.g, ColorCode::TEXT.b, 255));
    field->setPlaceholder(MasterGameTextModel::get(placeholderKey));
    field->setMaxLength(maxLength);
    field->setInputMode(engine::TextField::InputMode::Numeric);
    field->setReturnType(engine::TextField::ReturnType::Done);
    return field;
}

// A missing field counts as 0, which formatBirthDate() refuses as a year, a month or a day.
int fieldNumber(const EditBoxExtend* field) { return field != nullptr ? Converter::toInt(field->getText()) : 0; }

void showMessage(const std::string& text) {
    if (MessageDialog* dialog = MessageDialog::create(text, true, GRAVITY_DEFAULT)) {
        StateManager::getInstance()->pushState(dialog, nullptr);
    }
}

}  // namespace

InputBirthdateDialog* InputBirthdateDialog::create() { return engine::twoPhaseCreate(new InputBirthdateDialog()); }

// Covers a dialog destroyed without onExit(), for instance after a failed init(): no field may
// keep a pointer to a deleted delegate.
InputBirthdateDialog::~InputBirthdateDialog() { attachFields(false); }

bool InputBirthdateDialog::init() {
    if (!initDialog(true)) return false;
    dateWindow = Window::create(engine::Size(kWidth, kHeight));
    if (dateWindow == nullptr) return false;
    dateWindow->setPosition(320.f, 460.f);
    dateWindow->setTextHeader(MasterGameTextModel::get("s_pay_gem_list_input_birthday"), Window::CENTER, true);
    addChild(dateWindow);
    setWindow(dateWindow);

    auto notice = TemplateModel::create(MasterGameTextModel::get("s_pay_gem_list_notice_input_birthday"));
    notice->assign("#1#",
                   CountryManager::getInstance()->formattedPrice(PurchaseLimitationModel::getInstance()->getLimitation(15)));
    if (DefaultLabel* label = DefaultLabel::create(notice->toString(), 28.f)) {
        label->setDimensions(570.f, 200.f);
        label->setColor(ColorCode::TEXT);
        label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        label->setPosition(kWidth / 2.f, kHeight - Window::TEXT_HEADER_HEIGHT - 10.f);
        dateWindow->addChild(label);
    }
    // The line lies at 150 + 40 + 20 = 210, which is 20 above the top edge of the fields.
    dateWindow->addLine(static_cast<int>(kFieldRowY + kFieldHeight / 2.f + 20.f));

    yearField = makeField(210.f, 4, "s_pay_gem_list_year");
    monthField = makeField(140.f, 2, "s_pay_gem_list_month");
    dayField = makeField(140.f, 2, "s_pay_gem_list_day");
    if (yearField == nullptr || monthField == nullptr || dayField == nullptr) return false;
    // year / month / day, centred as one row.
    const float slash = 40.f;
    // The row is 490 of fields plus 80 of slashes, 570 in all, so x starts at (612 - 570) / 2 = 21
    // and the year field is centred at 21 + 105 = 126.
    float x = (kWidth - (210.f + 140.f + 140.f + 2.f * slash)) / 2.f;
    // Each call moves x on by the width it used, so the order of the calls below is the order on
    // screen, from left to right.
    auto place = [&](engine::Node* node, float width) {
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(x + width / 2.f, kFieldRowY);
        dateWindow->addChild(node);
        x += width;
    };
    auto slashLabel = [&] {
        DefaultLabel* label = DefaultLabel::create("/", 40.f);
        label->setColor(ColorCode::TEXT);
        place(label, slash);
    };
    place(yearField, 210.f);
    slashLabel();
    place(monthField, 140.f);
    slashLabel();
    place(dayField, 140.f);
    attachFields(true);

    if (CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK, 0, false)) {
        ok->setPosition(kWidth / 2.f, 55.f);
        dateWindow->addChild(ok);
    }
    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        close->setScale(0.65f);
        close->setColliderSize(engine::Size(120, 120));
        close->setPosition(kWidth - 40.f, kHeight - 30.f);
        dateWindow->addChild(close);
    }
    AnimIn(nullptr);
    return true;
}

// Detaching clears the delegate only where it is still this dialog, so one set by somebody else
// stays. Null fields are skipped because init() can fail before they exist.
void InputBirthdateDialog::attachFields(bool attach) {
    for (EditBoxExtend* field : {yearField, monthField, dayField}) {
        if (field == nullptr) continue;
        if (attach) {
            field->setDelegate(this);
        } else if (field->getDelegate() == this) {
            field->setDelegate(nullptr);
        }
    }
}

// Undone by onResume(): both the delegates and the event dispatcher have to be switched back on
// there, or the dialog would return without reacting.
void InputBirthdateDialog::onExit() {
    attachFields(false);
    eventDispatcher()->setEnabled(false);
    State::onExit();
}

void InputBirthdateDialog::onResume() {
    attachFields(true);
    eventDispatcher()->setEnabled(true);
    State::onResume();
}

// The delegate interface needs these four, but nothing is tracked during typing: the texts are
// read from the fields when OK is handled.
void InputBirthdateDialog::editingDidBegin(engine::TextField*) {}
void InputBirthdateDialog::editingDidEnd(engine::TextField*) {}
void InputBirthdateDialog::textChanged(engine::TextField*, const std::string&) {}
void InputBirthdateDialog::returned(engine::TextField*) {}

// Takes the difference of the years and subtracts one while this year's birthday is still ahead.
// Someone born 20 years ago on the 11th of the current month is 20 - 1 = 19 on the 10th and 20 on
// the 11th.
int InputBirthdateDialog::calculateAge(int year, int month, int day) {
    const std::time_t now = static_cast<std::time_t>(static_cast<std::int64_t>(UserDataManager::getInstance()->getCurrentTimestamp()));
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the + 1900 here and the + 1 below.
    std::int64_t age = static_cast<std::int64_t>(local.tm_year) + 1900 - year;
    const int currentMonth = local.tm_mon + 1;
    if (currentMonth < month || (currentMonth == month && local.tm_mday < day)) --age;
    return static_cast<int>(age);
}

std::string InputBirthdateDialog::formatBirthDate(int year, int month, int day) {
    if (year < 1951 || year > 2049 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return "";
    // Refuses future dates. A day later in the current year gives 0 - 1 = -1, while today gives 0
    // and passes.
    if (calculateAge(year, month, day) < 0) return "";
    char text[48];
    // Within the ranges checked above the text has exactly 10 characters; confirm() tests that
    // length and registerDate() cuts at fixed positions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string InputBirthdateDialog::getBirthDate() const {
    return formatBirthDate(fieldNumber(yearField), fieldNumber(monthField), fieldNumber(dayField));
}

bool InputBirthdateDialog::keyboardOpening() const {
    for (const EditBoxExtend* field : {yearField, monthField, dayField}) {
        if (field != nullptr && field->getLoadingKeyboard()) return true;
    }
    return false;
}

void InputBirthdateDialog::confirm() {
    SE::play("se_yes", 0.5f);
    const std::string date = getBirthDate();
    // An invalid date arrives as an empty text and is caught here. The dialog stays open with its
    // fields, so the entry can be corrected.
    if (date.size() < 10) {
        showMessage(MasterGameTextModel::get("s_pay_gem_list_wrong_birthday"));
        return;
    }
    ConfirmAgeDialog* question = ConfirmAgeDialog::create(date);
    if (question == nullptr) return;
    engine::Weak<InputBirthdateDialog> self(this);
    // The date is captured as text, so what gets registered is the date that was shown for
    // confirmation, not a later state of the fields. Any answer but yes leaves the dialog as it
    // was.
    StateManager::getInstance()->pushState(question, [self, date](StateEvent answer) {
        InputBirthdateDialog* dialog = self.get();
        if (dialog != nullptr && answer.event == ConfirmAgeDialog::EVENT_YES) dialog->registerDate(date);
    });
}

// Expects the form made by formatBirthDate(): the year at 0, the month at 5 and the day at 8. The
// loading screen is pushed before the SDK is called, so that the callbacks have something to
// finish.
void InputBirthdateDialog::registerDate(const std::string& date) {
    const int year = Converter::toInt(date.substr(0, 4));
    const int month = Converter::toInt(date.substr(5, 2));
    const int day = Converter::toInt(date.substr(8, 2));
    const bool minor = calculateAge(year, month, day) < MINOR_AGE;
    engine::Weak<InputBirthdateDialog> self(this);
    LoadingState* loadingState = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    if (loadingState != nullptr) {
        StateManager::getInstance()->pushState(loadingState, [self](StateEvent) {
            InputBirthdateDialog* dialog = self.get();
            // Runs when the loading screen closes. A code of 0 stands for success and shows
            // nothing; any other value is the failure that the SDK callback stored.
            if (dialog == nullptr || dialog->errorCode == 0) return;
            showMessage(MasterGameTextModel::get("s_pay_gem_list_error_register_age") + "(" +
                        std::to_string(dialog->errorCode) + ")");
        });
    }
    engine::Weak<LoadingState> loading(loadingState);
    tarnix::Payment::getInstance()->registerAge(
        date, minor,
        [self, loading] {
            InputBirthdateDialog* dialog = self.get();
            // Clears the code of an earlier failed try before the loading screen is finished,
            // otherwise its closing callback would report that old failure after a success.
            if (dialog != nullptr) dialog->errorCode = 0;
            if (LoadingState* l = loading.get()) l->done();
            // Closes at the dialog's next step, once the loading screen has gone.
            if (dialog != nullptr) dialog->setEvent(EVENT_CLOSE, 0);
        },
        [self, loading](int code, std::string message) {
            if (InputBirthdateDialog* dialog = self.get()) {
                // Stored before done(), because the closing callback of the loading screen reads
                // the code to build its message.
                dialog->errorCode = code;
                dialog->errorMessage = std::move(message);
            }
            if (LoadingState* l = loading.get()) l->done();
        });
}

void InputBirthdateDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = getEvent();
    // The event is looked at first and dropped while a keyboard is opening. It is not postponed:
    // the button has to be tapped again.
    if ((pending.event == EVENT_OK || pending.event == EVENT_CLOSE) && keyboardOpening()) {
        clearEvent();
        return;
    }
    switch (popEvent().event) {
    case EVENT_CLOSE: StateManager::getInstance()->popState(); break;
    case EVENT_OK: confirm(); break;
    default: break;
    }
}

}  // namespace tovra
