// tovra::GachaButton: a draw button of a lucky box built from its box-button row: a white
// window with the title ("txt_sequential_gacha_button" with the draw count), the price counter
// (gems, or lottery tickets for paying method 2) and three optional captions above and below
// (draw count, discount, assurance). A tap plays "se_click", posts (event, param) by the
// posting rule (with update(0) on a state) and calls the pressed callback. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"

namespace engine {
class SlicedSprite;
}

namespace tovra {

class DefaultLabel;
class EdgeShadowLabel;
class MasterBoxButtonModel;
class MoneyPanel;

class GachaButton : public Button {
public:
    using Callback = std::function<void()>;

    static GachaButton* create(const std::shared_ptr<MasterBoxButtonModel>& boxButton, int event, int param,
                               bool isWide);

    using Button::init;
    virtual bool init(const std::shared_ptr<MasterBoxButtonModel>& boxButton, int event, int param, bool isWide);
    virtual Callback getOnPressedCallback() const { return onPressedCallback; }
    virtual void setOnPressedCallback(Callback callback) { onPressedCallback = std::move(callback); }
    virtual int getEvent() const { return event; }
    virtual void setEvent(int value) { event = value; }
    virtual int getParam() const { return param; }
    virtual void setParam(int value) { param = value; }

    void setDrawCount(int count);
    void setDiscountText(const std::string& text);
    void setAssuranceText(const std::string& text);
    void setGem(int gems);
    void setColor(const engine::Rgb& colour) override;
    void setEnabled(bool enabled) override;

    void onPress(bool down) override;
    void animIn() override;
    void animOut() override;
    void animPressIn() override;
    void animPressOut() override;

    MoneyPanel* getPrice() const { return price; }
    EdgeShadowLabel* getDrawCountCaption() const { return drawCountCaption; }
    EdgeShadowLabel* getDiscountCaption() const { return discountCaption; }
    EdgeShadowLabel* getAssuranceCaption() const { return assuranceCaption; }

protected:
    GachaButton() = default;

private:
    void placeDiscount();

    Callback onPressedCallback;
    int event = 0;
    int param = 0;
    int fontSize = 30;
    engine::Size size;
    DefaultLabel* title = nullptr;  // in the window
    MoneyPanel* price = nullptr;
    engine::SlicedSprite* window = nullptr;  // children
    EdgeShadowLabel* drawCountCaption = nullptr;
    EdgeShadowLabel* discountCaption = nullptr;
    EdgeShadowLabel* assuranceCaption = nullptr;
    engine::Node* captions = nullptr;
};

}  // namespace tovra
