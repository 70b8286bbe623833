/*
 * Builds mails from server JSON or from local texts and writes them back as JSON. Reading fills
 * the plain fields first, then the sender, and last settles the shown sender name, which a cached
 * friend or the notice category may replace. A written mail keeps its "id" and "uniqueKey", so
 * create finds the same unique key again for local and server mails alike.
 */
#include "model/MailModel.h"

#include <string>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "manager/SocialManager.h"
#include "master/MasterGameTextModel.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "platform/base/Clock.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Puts the name in the place of the "#1#" mark in the game text "txt_from", so the word order
// around the name is left to that text.
std::string fromText(const std::string& name) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_from"));
    text->assign("#1#", name);
    return text->toString();
}

void setString(json_t* object, const char* key, const std::string& value) {
    // A text that is not UTF-8 cannot be a JSON string; it is written empty.
    json_t* string = json_stringn(value.data(), value.size());
    // json_object_set_new refuses a null value, so without the empty string the key would be
    // missing from the object. It also takes over the reference, so nothing is released here.
    json_object_set_new(object, key, string ? string : json_string(""));
}

}  // namespace

std::shared_ptr<MailModel> MailModel::create(const json_t* json) {
    std::shared_ptr<MailModel> mail(new MailModel());
    mail->id_ = LazyJSON::getStringByPath(json, "id");
    // The prefix keeps server ids apart from the keys of local mails: id "57" gives "remote_57",
    // while id "0" takes the key stored with the mail.
    mail->uniqueKey_ = mail->id_ == "0" ? LazyJSON::getStringByPath(json, "uniqueKey") : "remote_" + mail->id_;
    mail->title_ = LazyJSON::getStringByPath(json, "title");
    mail->body_ = LazyJSON::getStringByPath(json, "body");
    mail->mailTo_ = LazyJSON::getStringByPath(json, "mailTo");
    mail->mailFrom_ = LazyJSON::getStringByPath(json, "mailFrom");
    mail->senderText_ = LazyJSON::getStringByPath(json, "sender_text");
    mail->headerSprite_ = LazyJSON::getStringByPath(json, "header_sprite");
    // The kind numbers are cast without a range check, so a GiftType here may hold a number that
    // has no enumerator. The same goes for the category below.
    mail->giftType_ = static_cast<GiftType>(LazyJSON::getIntegerByPath(json, "gift_type"));
    mail->giftId_ = LazyJSON::getIntegerByPath(json, "gift_id");
    mail->giftAmount_ = LazyJSON::getIntegerByPath(json, "gift_amount");
    mail->giftType2_ = static_cast<GiftType>(LazyJSON::getIntegerByPath(json, "gift_type2"));
    mail->giftId2_ = LazyJSON::getIntegerByPath(json, "gift_id2");
    mail->giftAmount2_ = LazyJSON::getIntegerByPath(json, "gift_amount2");
    mail->giftType3_ = static_cast<GiftType>(LazyJSON::getIntegerByPath(json, "gift_type3"));
    mail->giftId3_ = LazyJSON::getIntegerByPath(json, "gift_id3");
    mail->giftAmount3_ = LazyJSON::getIntegerByPath(json, "gift_amount3");
    // A 32-bit time, widened with its sign.
    mail->receivedAt_ = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(Converter::toUnixTime(LazyJSON::getStringByPath(json, "received_at"))));
    mail->read_ = LazyJSON::getBoolByPath(json, "read");
    mail->category_ = static_cast<Category>(LazyJSON::getIntegerByPath(json, "category"));
    mail->linkUrl_ = LazyJSON::getStringByPath(json, "link_url");
    if (const json_t* sender = LazyJSON::getObjectByPath(json, "sender")) {
        // PlayerModel reads its JSON from text, so the sender object is dumped again first. The
        // flag true is stored as the player's read mark.
        mail->sender_ = PlayerModel::createOtherFromJsonString(dumpCompactJson(sender), true);
        if (mail->sender_) {
            // Only a sender found in the friend cache replaces the "mailFrom" text read above; for
            // other senders that text stays.
            if (auto friendModel = SocialManager::getInstance()->getMyGameFriendCache(mail->sender_->getSocialId())) {
                mail->mailFrom_ = fromText(friendModel->getName());
            }
        }
    }
    // Notices come from the administration, whoever the sender record names.
    if (mail->category_ == CATEGORY_NOTICE) {
        mail->mailFrom_ =
            fromText(mail->senderText_.empty() ? MasterGameTextModel::get("txt_admin_name") : mail->senderText_);
    }
    return mail;
}

std::shared_ptr<MailModel> MailModel::createLocalMail(const std::string& uniqueKey, const std::string& title,
                                                      const std::string& body, const std::string& mailFrom,
                                                      const std::string& mailTo, const std::string& headerSprite,
                                                      const std::string& linkUrl) {
    std::shared_ptr<MailModel> mail(new MailModel());
    // The id "0" is also what makes create take "uniqueKey" from the JSON when this mail is
    // written out and read again.
    mail->id_.assign(1, '0');  // local mails carry no server id
    mail->uniqueKey_ = uniqueKey;
    mail->title_ = title;
    mail->body_ = body;
    mail->mailFrom_ = mailFrom;
    mail->mailTo_ = mailTo;
    mail->headerSprite_ = headerSprite;
    mail->linkUrl_ = linkUrl;
    mail->receivedAt_ = static_cast<std::uint64_t>(platform::now());
    mail->category_ = CATEGORY_MESSAGE;
    return mail;
}

// Writes the names that create reads, so a key changed here must change there too. The sender text
// and the second and third gifts are not part of this form.
std::string MailModel::convertToJsonString() const {
    auto json = adoptJson(json_object());
    setString(json.get(), "id", id_);
    setString(json.get(), "uniqueKey", uniqueKey_);
    setString(json.get(), "title", title_);
    setString(json.get(), "body", body_);
    setString(json.get(), "mailTo", mailTo_);
    setString(json.get(), "mailFrom", mailFrom_);
    json_object_set_new(json.get(), "gift_type", json_integer(giftType_));
    json_object_set_new(json.get(), "gift_id", json_integer(giftId_));
    json_object_set_new(json.get(), "gift_amount", json_integer(giftAmount_));
    // Written as text, since create reads "received_at" as a string.
    setString(json.get(), "received_at", std::to_string(receivedAt_));
    json_object_set_new(json.get(), "read", json_boolean(read_));
    json_object_set_new(json.get(), "category", json_integer(category_));
    setString(json.get(), "link_url", linkUrl_);
    setString(json.get(), "header_sprite", headerSprite_);
    if (sender_) {
        const std::string text = sender_->putModelToJsonString();
        // The player's text is parsed again so that "sender" is nested as an object and not as a
        // quoted string. If it does not parse, the key is left out and create then finds no
        // sender.
        if (json_t* sender = json_loadb(text.data(), text.size(), 0, nullptr)) {
            json_object_set_new(json.get(), "sender", sender);
        }
    }
    return dumpCompactJson(json.get());
}

}  // namespace tovra
