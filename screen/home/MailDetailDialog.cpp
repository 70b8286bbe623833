/*
 * Turns one mail into a window whose text, gifts and picture are stacked in a scroll view. init()
 * picks the window by the sender, buildContent() stacks the blocks from the bottom upward with a
 * running height y, and addGifts() advances that same y for the icon row. Because y grows upward,
 * what the player reads last is added first. From then on the dialog is driven by events: update()
 * pops one per call and closes the window or opens the link.
 */
#include "screen/home/MailDetailDialog.h"

#include <algorithm>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/MailModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/GiftImage.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "view/Avatar.h"

namespace tovra {

namespace {
// The content node sits at kContentY in the scroll layer, so a first block at y = 42 lands at 42 -
// 30 = 12 there.
constexpr float kGap = 42.f;
constexpr float kGiftGap = 21.f;
constexpr float kContentX = 30.f;
constexpr float kContentY = -30.f;

// The search resumes behind the inserted name, so a name that itself contains the placeholder is
// not expanded again and the loop ends. In "Hi #my_name#!" with the name "Bo" the hit is at 3 and
// the next search starts at 5.
std::string withName(std::string text) {
    const std::string name = UserDataManager::getInstance()->getName();
    const std::string placeholder = "#my_name#";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + name.size())) {
        text.replace(at, placeholder.size(), name);
    }
    return text;
}

DefaultLabel* textLabel(const std::string& text, float size) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label == nullptr) return nullptr;
    label->setDimensions(MailDetailDialog::TEXT_WIDTH, 0.f);
    label->setColor(ColorCode::TEXT);
    return label;
}
}  // namespace

MailDetailDialog* MailDetailDialog::create(const std::shared_ptr<MailModel>& mail) {
    return engine::twoPhaseCreate(new MailDetailDialog(), [&](MailDetailDialog* d) { return d->init(mail); });
}

bool MailDetailDialog::isOpenableLink(const std::string& url) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    const char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    // No control characters or spaces anywhere: the web view gets the text as it is.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// Two icons stand at the thirds of the inner width, three at its quarters, a single one at 552 / 2
// = 276. For two or three the first value is also the distance between neighbours, which
// addGifts() relies on. Other counts give an empty list.
std::vector<float> MailDetailDialog::giftSlots(int count) {
    const float inner = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH) - 30.f;
    switch (count) {
        case 1:
            return {TEXT_WIDTH / 2.f};
        case 2:
            return {inner / 3.f, inner / 3.f * 2.f};
        case 3:
            return {inner / 4.f, inner / 4.f * 2.f, inner / 4.f * 3.f};
        default:
            return {};
    }
}

bool MailDetailDialog::init(const std::shared_ptr<MailModel>& mail) {
    if (!initDialog(true) || !mail) return false;
    SE::play("se_open", 0.2f);
    mail_ = mail;
    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);
    if (const std::shared_ptr<PlayerModel> sender = mail->getSender()) {
        windowHeight_ = HEIGHT_WITH_SENDER;
        window_ = Window::create(engine::Size(width, windowHeight_));
        if (window_ == nullptr) return false;
        window_->setPosition(320.f, windowHeight_ / 2.f + 15.f);
        sender_ = Avatar::create();
        if (sender_ != nullptr) {
            sender_->setModel(sender, true);
            sender_->setPosition(320.f, 688.f);
            sender_->setScale(0.f);
            addChild(sender_);
            sender_->runAction(Between::to(sender_, "scale:0.7", 0.2f, 12));
        }
    } else {
        windowHeight_ = HEIGHT_WITHOUT_SENDER;
        window_ = Window::createFullScreen();
        if (window_ == nullptr) return false;
        window_->setPosition(320.f, 455.f);
    }
    window_->setTag(TAG_WINDOW);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(mail->getTitle(), Window::LEFT, true);
    addChild(window_);
    // Needs window_ and windowHeight_ already set, since it sizes the scroll view from the height
    // and adds it to the window. It returns nothing, so a null scroll_ is its sign of failure.
    buildContent();
    if (scroll_ == nullptr) return false;

    if (mail->hasGift()) {
        received_ = DefaultLabel::create(MasterGameTextModel::get("txt_received"), 28);
        if (received_ != nullptr) {
            received_->setAnchorPoint(engine::Vec2(1, 0.5f));
            received_->setPosition(580.f, 48.f);
            received_->setColor(ColorCode::TEXT);
            window_->addChild(received_);
            if (engine::Sprite* check = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_check.png"))) {
                check->setAnchorPoint(engine::Vec2(1, 0.5f));
                check->setPosition(580.f - received_->getContentSize().width - 8.f, 48.f);
                check->setColor(ColorCode::TEXT);
                window_->addChild(check);
            }
        }
    }
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void MailDetailDialog::buildContent() {
    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);
    scroll_ = vantor::FastScrollView::create();
    content_ = engine::Node::create();
    if (scroll_ == nullptr || content_ == nullptr) {
        scroll_ = nullptr;
        return;
    }
    // The 156 is 96 below the view and 60 above it: a 660 window gives a view of 504, which ends
    // at 96 + 504 = 600.
    const engine::Size view(width, windowHeight_ - 156.f);
    scroll_->setAnchorPoint(engine::Vec2(0, 0));
    scroll_->setPosition(0.f, 96.f);
    scroll_->setContentSize(view);
    content_->setAnchorPoint(engine::Vec2(0, 0));
    content_->setPosition(kContentX, kContentY);

    float y = kGap;
    if (!mail_->getLinkUrl().empty()) {
        linkButton_ = MessageButton::create(MasterGameTextModel::get("txt_mail_link_url_label"), EVENT_LINK,
                                            engine::Size(510, 120));
        if (linkButton_ != nullptr) {
            linkButton_->setFontSize(36);
            linkButton_->setPosition(276.f, 140.f);
            // Without swallowing, a touch that starts on the button can still reach the scroll
            // view and drag the text.
            linkButton_->setSwallow(false);
            content_->addChild(linkButton_);
        }
        y = 242.f;
    }
    if (!mail_->getMailFrom().empty()) {
        if ((senderText_ = textLabel(mail_->getMailFrom(), 28)) != nullptr) {
            senderText_->setAlignment(engine::TextHAlignment::Right);
            senderText_->setAnchorPoint(engine::Vec2(1, 0));
            senderText_->setPosition(542.f, y);
            content_->addChild(senderText_);
            // The sender text adds the gap above itself, while the blocks over the body bring the
            // gap below them. With no link and a sender text 34 high, the body starts at 42 + 34 +
            // 42 = 118.
            y += senderText_->getContentSize().height + kGap;
        }
    }
    // Line breaks are unescaped before the name goes in, so a name that contains such an escape is
    // left as it is.
    if ((body_ = textLabel(withName(StringUtil::replaceEscapedLinebreak(mail_->getBody())), 30)) != nullptr) {
        body_->setAnchorPoint(engine::Vec2(0, 0));
        body_->setPosition(0.f, y);
        content_->addChild(body_);
        y += body_->getContentSize().height;
    }
    if (!mail_->getMailTo().empty()) {
        if ((addressee_ = textLabel(withName(mail_->getMailTo()), 30)) != nullptr) {
            addressee_->setAnchorPoint(engine::Vec2(0, 0));
            addressee_->setPosition(0.f, y + kGap);
            content_->addChild(addressee_);
            y += kGap + addressee_->getContentSize().height;
        }
    }
    if (mail_->hasGift()) addGifts(y);
    if (!mail_->getHeaderSprite().empty()) {
        if ((picture_ = engine::Sprite::create(AssetPathLookup::getAssetPath(mail_->getHeaderSprite()))) != nullptr) {
            const float h = picture_->getContentSize().height;
            picture_->setPosition(276.f, y + kGiftGap + h / 2.f);
            content_->addChild(picture_);
            y += kGiftGap + h + kGiftGap;
        }
    }
    contentHeight_ = y;
    content_->setContentSize(engine::Size(width, y));
    // The range is set before scrollToTop(), because where the top lies depends on it.
    scroll_->setScrollSize(engine::Size(width, y));
    scroll_->getScrollLayer()->addChild(content_);
    scroll_->scrollToTop();
    window_->addChild(scroll_, 10);
    // The link scrolls with the text: it takes touches only where the view shows it.
    if (linkButton_ != nullptr) linkButton_->setClippingArea(ScrollViewClip::sceneRect(scroll_));
}

void MailDetailDialog::addGifts(float& y) {
    struct Gift {
        int type, id, amount;
    };
    const Gift all[3] = {
        {static_cast<int>(mail_->getGiftType()), mail_->getGiftId(), mail_->getGiftAmount()},
        {static_cast<int>(mail_->getGiftType2()), mail_->getGiftId2(), mail_->getGiftAmount2()},
        {static_cast<int>(mail_->getGiftType3()), mail_->getGiftId3(), mail_->getGiftAmount3()},
    };
    // The icons are the gifts with an amount, in their order: a zero between two gifts leaves
    // no empty slot.
    std::vector<Gift> shown;
    for (const Gift& gift : all) {
        if (gift.amount != 0) shown.push_back(gift);
    }
    const std::vector<float> slots = giftSlots(static_cast<int>(shown.size()));
    // A single icon gets 0, which turns off the shrinking below. The size test also keeps front()
    // away from the empty list that zero gifts produce.
    const float slotWidth = shown.size() >= 2 ? slots.front() : 0.f;
    const float base = y + kGiftGap;
    float tallest = 0.f;
    for (size_t i = 0; i < shown.size(); ++i) {
        GiftImage* icon = GiftImage::create(shown[i].type, shown[i].id, shown[i].amount, true, true);
        if (icon == nullptr) continue;
        const float h = static_cast<float>(icon->getHeight());
        tallest = std::max(tallest, h);
        if (slotWidth > 0.f && h > slotWidth) icon->setScale(slotWidth / h);
        icon->setPositionX(slots[i]);
        content_->addChild(icon);
        gifts_.push_back(icon);
    }
    // The centre line depends on the tallest icon, so it is set in a second pass. From y = 200
    // with the tallest at 100, base is 221, the centres lie at 271 and y becomes 342.
    for (GiftImage* icon : gifts_) icon->setPositionY(base + tallest / 2.f);
    y = base + tallest + kGiftGap;
}

void MailDetailDialog::onEnter() { State::onEnter(); }

void MailDetailDialog::onExit() { State::onExit(); }

void MailDetailDialog::update(float dt) {
    (void)dt;
    // Once closing, further events stay unread: a second close would run AnimOut() again and could
    // pop the state underneath as well.
    if (closing_) return;
    switch (popEvent().event) {
        case EVENT_CLOSE:
            closing_ = true;
            SE::play("se_close", 0.2f);
            if (sender_ != nullptr) sender_->runAction(Between::to(sender_, "scale: 0", 0.2f, 11));
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_LINK: {
            const std::string url = mail_->getLinkUrl();
            if (url.empty()) break;
            if (!isOpenableLink(url)) {
                platform::log(platform::Priority::Warn, "MailDetailDialog", "a mail link that is not https was not opened");
                break;
            }
            WebViewState::pushWebViewState(url);
            break;
        }
        default:
            break;
    }
}

}  // namespace tovra
