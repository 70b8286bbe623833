// tovra::MailDetailDialog: one mail opened from the mail box: its title, the sender's figure
// when it has a sender character (a 660-high window below the figure; 880 without), the body
// and the addressee with "#my_name#" filled in, the sender text, the gifts with a non-zero
// amount (up to three, in their order), an optional header picture and an optional button
// that opens the mail's link in the in-game web view; a mail with a gift shows the received
// mark in the footer. It only displays: receiving gifts and read flags belong to the mail box.
//
// Events: 1 close; 2 open the link. The link comes from the server, so only an https URL is
// opened; anything else opens nothing and is logged (without the link). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

class GiftImage;
class MessageButton;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace vantor {
class FastScrollView;
}

namespace tovra {

class Avatar;
class MailModel;
class Window;

class MailDetailDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_LINK = 2 };
    static constexpr int TAG_WINDOW = 1;
    static constexpr float HEIGHT_WITH_SENDER = 660.f;
    static constexpr float HEIGHT_WITHOUT_SENDER = 880.f;
    static constexpr float TEXT_WIDTH = 552.f;

    static MailDetailDialog* create(const std::shared_ptr<MailModel>& mail);

    using State::init;
    virtual bool init(const std::shared_ptr<MailModel>& mail);
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // True for a link this dialog opens: an https URL with a host.
    static bool isOpenableLink(const std::string& url);
    // The x of each gift icon for `count` icons (1 to 3).
    static std::vector<float> giftSlots(int count);

    std::shared_ptr<MailModel> getMail() const { return mail_; }
    float getWindowHeight() const { return windowHeight_; }
    Window* getMailWindow() const { return window_; }
    Avatar* getSenderFigure() const { return sender_; }
    engine::Node* getContent() const { return content_; }
    vantor::FastScrollView* getScrollView() const { return scroll_; }
    engine::Label* getBodyLabel() const { return body_; }
    engine::Label* getAddresseeLabel() const { return addressee_; }
    engine::Label* getSenderTextLabel() const { return senderText_; }
    MessageButton* getLinkButton() const { return linkButton_; }
    const std::vector<GiftImage*>& getGiftIcons() const { return gifts_; }
    engine::Sprite* getHeaderPicture() const { return picture_; }
    engine::Label* getReceivedLabel() const { return received_; }
    // The running height after the whole content was stacked.
    float getContentHeight() const { return contentHeight_; }

protected:
    MailDetailDialog() = default;

private:
    void buildContent();
    void addGifts(float& y);

    std::shared_ptr<MailModel> mail_;
    float windowHeight_ = HEIGHT_WITHOUT_SENDER;
    float contentHeight_ = 0.f;
    bool closing_ = false;
    Window* window_ = nullptr;                  // child
    Avatar* sender_ = nullptr;                  // child, or none
    vantor::FastScrollView* scroll_ = nullptr;  // in the window
    engine::Node* content_ = nullptr;           // in the scroll layer
    engine::Label* body_ = nullptr;             // in the content
    engine::Label* addressee_ = nullptr;
    engine::Label* senderText_ = nullptr;
    MessageButton* linkButton_ = nullptr;
    std::vector<GiftImage*> gifts_;
    engine::Sprite* picture_ = nullptr;
    engine::Label* received_ = nullptr;  // in the window's footer
};

}  // namespace tovra
