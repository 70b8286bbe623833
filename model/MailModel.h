// tovra::MailModel: one mail of the mail box, from the game server or made on the device from a
// story template (local mail). Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

#include "model/GiftType.h"

namespace tovra {

class PlayerModel;

class MailModel {
public:
    enum Category : std::int32_t { CATEGORY_NOTICE = 1, CATEGORY_FRIEND = 2, CATEGORY_MESSAGE = 3 };

    // A server mail. Its unique key is "uniqueKey" when "id" is the text 0, else "remote_" + id.
    // A sender who is a cached game friend is shown as "txt_from" with the friend's name; a
    // notice always as "txt_from" with "sender_text" (or "txt_admin_name" when that is empty).
    static std::shared_ptr<MailModel> create(const json_t* mail);
    // A local mail: id "0", no gifts, received now (device time), unread, category 3.
    static std::shared_ptr<MailModel> createLocalMail(const std::string& uniqueKey, const std::string& title,
                                                      const std::string& body, const std::string& mailFrom,
                                                      const std::string& mailTo, const std::string& headerSprite,
                                                      const std::string& linkUrl);

    virtual ~MailModel() = default;
    virtual std::string getId() const { return id_; }
    virtual void setId(const std::string& v) { id_ = v; }
    virtual std::string getUniqueKey() const { return uniqueKey_; }
    virtual void setUniqueKey(const std::string& v) { uniqueKey_ = v; }
    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& v) { title_ = v; }
    virtual std::string getBody() const { return body_; }
    virtual void setBody(const std::string& v) { body_ = v; }
    virtual std::string getMailTo() const { return mailTo_; }
    virtual void setMailTo(const std::string& v) { mailTo_ = v; }
    virtual std::string getMailFrom() const { return mailFrom_; }
    virtual void setMailFrom(const std::string& v) { mailFrom_ = v; }
    virtual std::string getSenderText() const { return senderText_; }
    virtual void setSenderText(const std::string& v) { senderText_ = v; }
    virtual std::string getHeaderSprite() const { return headerSprite_; }
    virtual void setHeaderSprite(const std::string& v) { headerSprite_ = v; }
    virtual GiftType getGiftType() const { return giftType_; }
    virtual void setGiftType(GiftType v) { giftType_ = v; }
    virtual std::int32_t getGiftId() const { return giftId_; }
    virtual void setGiftId(std::int32_t v) { giftId_ = v; }
    virtual std::int32_t getGiftAmount() const { return giftAmount_; }
    virtual void setGiftAmount(std::int32_t v) { giftAmount_ = v; }
    virtual GiftType getGiftType2() const { return giftType2_; }
    virtual void setGiftType2(GiftType v) { giftType2_ = v; }
    virtual std::int32_t getGiftId2() const { return giftId2_; }
    virtual void setGiftId2(std::int32_t v) { giftId2_ = v; }
    virtual std::int32_t getGiftAmount2() const { return giftAmount2_; }
    virtual void setGiftAmount2(std::int32_t v) { giftAmount2_ = v; }
    virtual GiftType getGiftType3() const { return giftType3_; }
    virtual void setGiftType3(GiftType v) { giftType3_ = v; }
    virtual std::int32_t getGiftId3() const { return giftId3_; }
    virtual void setGiftId3(std::int32_t v) { giftId3_ = v; }
    virtual std::int32_t getGiftAmount3() const { return giftAmount3_; }
    virtual void setGiftAmount3(std::int32_t v) { giftAmount3_ = v; }
    virtual std::uint64_t getReceivedAt() const { return receivedAt_; }
    virtual void setReceivedAt(std::uint64_t v) { receivedAt_ = v; }
    virtual bool getRead() const { return read_; }
    virtual void setRead(bool v) { read_ = v; }
    virtual std::shared_ptr<PlayerModel> getSender() const { return sender_; }
    virtual void setSender(std::shared_ptr<PlayerModel> v) { sender_ = std::move(v); }
    virtual Category getCategory() const { return category_; }
    virtual void setCategory(Category v) { category_ = v; }
    virtual std::string getLinkUrl() const { return linkUrl_; }
    virtual void setLinkUrl(const std::string& v) { linkUrl_ = v; }

    // The first gift only: a kind other than 0 with an amount above 0.
    bool hasGift() const { return giftType_ != GIFT_TYPE_NONE && giftAmount_ > 0; }
    // The mail as a JSON object text (first gift only; "sender" in the player's stored form).
    std::string convertToJsonString() const;

private:
    MailModel() = default;

    std::string id_;
    std::string uniqueKey_;
    std::string title_;
    std::string body_;
    std::string mailTo_;
    std::string mailFrom_;
    std::string senderText_;
    std::string headerSprite_;
    GiftType giftType_ = GIFT_TYPE_NONE;
    std::int32_t giftId_ = 0;
    std::int32_t giftAmount_ = 0;
    GiftType giftType2_ = GIFT_TYPE_NONE;
    std::int32_t giftId2_ = 0;
    std::int32_t giftAmount2_ = 0;
    GiftType giftType3_ = GIFT_TYPE_NONE;
    std::int32_t giftId3_ = 0;
    std::int32_t giftAmount3_ = 0;
    std::uint64_t receivedAt_ = 0;
    bool read_ = false;
    std::shared_ptr<PlayerModel> sender_;
    Category category_ = static_cast<Category>(0);
    std::string linkUrl_;
};

}  // namespace tovra
