// tovra::InputBirthdateDialog: entry of a birth date in three numeric fields (year, month,
// day) for the age registration of gem purchases. OK (101) checks the date and asks for
// confirmation; a confirmed date is registered with the parent SDK with the minor flag (under
// 20 today). A success closes the dialog; a failure shows "s_pay_gem_list_error_register_age"
// with its code in parentheses and keeps the dialog for another try. Close (102) closes it.
// While a field's keyboard is still opening, OK and close are ignored. The dialog reports
// nothing in its closing event. Main thread only.
//
// Dates: a year in 1951..2049, a month in 1..12 and a day that exists in that month (leap
// years counted) form "YYYY-MM-DD"; a date after today, or anything else, gives "" and is
// refused with "s_pay_gem_list_wrong_birthday". Ages are counted on the server-corrected clock
// broken down in the device's time zone; the birthday itself counts as reached.
#pragma once

#include <cstdint>
#include <string>

#include "app/State.h"
#include "platform/engine/TextField.h"

class EditBoxExtend;

namespace tovra {

class Window;

class InputBirthdateDialog : public State, public engine::TextFieldDelegate {
public:
    enum Event : int { EVENT_OK = 101, EVENT_CLOSE = 102 };
    static constexpr int MINOR_AGE = 20;

    static InputBirthdateDialog* create();
    ~InputBirthdateDialog() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void onResume() override;

    void editingDidBegin(engine::TextField* field) override;
    void editingDidEnd(engine::TextField* field) override;
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField* field) override;

    // "YYYY-MM-DD" from the three fields, or "" when the date is not valid.
    std::string getBirthDate() const;
    // Whole years from the date to today; negative for a date after today.
    static int calculateAge(int year, int month, int day);
    static bool isMinor(int year, int month, int day) { return calculateAge(year, month, day) < MINOR_AGE; }
    // The date text of three numbers, or "" (see the class comment).
    static std::string formatBirthDate(int year, int month, int day);

    EditBoxExtend* getYearField() const { return yearField; }
    EditBoxExtend* getMonthField() const { return monthField; }
    EditBoxExtend* getDayField() const { return dayField; }
    Window* getDateWindow() const { return dateWindow; }
    int getErrorCode() const { return errorCode; }
    const std::string& getErrorMessage() const { return errorMessage; }

protected:
    InputBirthdateDialog() = default;

private:
    bool keyboardOpening() const;
    void confirm();
    void registerDate(const std::string& date);
    void attachFields(bool attach);

    Window* dateWindow = nullptr;  // child
    EditBoxExtend* yearField = nullptr;  // in the window
    EditBoxExtend* monthField = nullptr;
    EditBoxExtend* dayField = nullptr;
    int errorCode = 0;
    std::string errorMessage;  // kept, never shown
};

}  // namespace tovra
