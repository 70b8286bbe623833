// tovra::MultiGuardianSellConfirmDialog: confirms the release of the guardians ticked in the
// guardian list: a strip of their figures, the summed coins (64 bits) and gacha points, yes
// (event 1) and no (event 2). A rare guardian among them asks once more. The dialog sends
// "guardian/dismiss" itself with the ids and the coin total shown; whatever the outcome the
// regular guardians are reconciled with the stored roster; a success closes with event 3, a
// failure keeps the dialog open with its buttons back, a refusal closes with event 0. Ids of no
// owned guardian are neither counted nor sent. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class GuardianHorizontalListTable;
class GuardianInfoModel;
class MoneyPanel;

class MultiGuardianSellConfirmDialog : public State {
public:
    enum Event : int { EVENT_YES = 1, EVENT_NO = 2, EVENT_RELEASED = 3 };

    static MultiGuardianSellConfirmDialog* create(const std::vector<std::string>& guardianIds);
    using State::init;
    virtual bool init(std::vector<std::string> guardianIds);
    void update(float dt) override;

    const std::vector<std::string>& getGuardianIds() const { return guardianIds; }
    std::int64_t getSellingCoins() const { return sellingCoins; }
    std::int64_t getGachaPoints() const { return gachaPoints; }
    GuardianHorizontalListTable* getStrip() const { return strip; }
    MoneyPanel* getCoinPanel() const { return coinPanel; }
    MoneyPanel* getPointPanel() const { return pointPanel; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    bool isSending() const { return sending; }

protected:
    MultiGuardianSellConfirmDialog() = default;

private:
    void onYes();
    void send();
    void close(bool released);

    std::vector<std::string> guardianIds;
    std::vector<std::shared_ptr<GuardianInfoModel>> guardians;
    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    GuardianHorizontalListTable* strip = nullptr;
    MoneyPanel* coinPanel = nullptr;
    MoneyPanel* pointPanel = nullptr;
    std::int64_t sellingCoins = 0;
    std::int64_t gachaPoints = 0;
    bool sending = false;
    bool closing = false;
};

}  // namespace tovra
