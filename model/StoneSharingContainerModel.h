// tovra::StoneSharingContainerModel: the state of the power-stone sharing screen, read from the
// game server's stone-sharing answer. Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class StoneSharingContainerModel {
public:
    using Ids = std::vector<std::string>;

    // Zero and empty fields.
    static std::shared_ptr<StoneSharingContainerModel> create();
    // create() for the empty text; otherwise "last_shared_at" (decimal text), "recipients",
    // "comeback_recipients" (texts only), "is_comeback", "list_banner_path" and "url".
    static std::shared_ptr<StoneSharingContainerModel> createFromJsonString(const std::string& text);

    virtual ~StoneSharingContainerModel() = default;
    virtual std::int32_t getLastSharedAt() const { return lastSharedAt_; }
    virtual void setLastSharedAt(std::int32_t v) { lastSharedAt_ = v; }
    virtual Ids getRecipients() const { return recipients_; }
    virtual void setRecipients(const Ids& v) { recipients_ = v; }
    virtual Ids getComeBacks() const { return comeBacks_; }
    virtual void setComeBacks(const Ids& v) { comeBacks_ = v; }
    virtual Ids getSendComebackMessageTarget() const { return sendComebackMessageTarget_; }
    virtual void setSendComebackMessageTarget(const Ids& v) { sendComebackMessageTarget_ = v; }
    virtual bool getIsComebackCampaignOpen() const { return isComebackCampaignOpen_; }
    virtual void setIsComebackCampaignOpen(bool v) { isComebackCampaignOpen_ = v; }
    virtual std::string getBannerPath() const { return bannerPath_; }
    virtual void setBannerPath(const std::string& v) { bannerPath_ = v; }
    virtual std::string getJumpURL() const { return jumpURL_; }
    virtual void setJumpURL(const std::string& v) { jumpURL_ = v; }

    // "last_shared_at" (decimal text) and "recipients".
    std::string putToJsonString() const;

private:
    StoneSharingContainerModel() = default;

    std::int32_t lastSharedAt_ = 0;
    Ids recipients_;
    Ids comeBacks_;
    Ids sendComebackMessageTarget_;
    bool isComebackCampaignOpen_ = false;
    std::string bannerPath_;
    std::string jumpURL_;
};

}  // namespace tovra
