// tovra::GuardianSummonDialog: the draw ("summon") screen of one guardian box: the box's banner
// on a black backdrop, one or two draw buttons, the guardian count and, when the first button
// pays with lottery tickets, a ticket window with the count after a draw. A draw goes through
// ShopManager::lotShopGuardianBoxAsync; every guardian received is then revealed in turn
// (0.8 s of summon animation each) and a draw of several ends on the result list.
//
// Events (value): 1 close, 2 / 3 draw button 1 / 2 (the box button id), 4 OK (next guardian),
// 5 detail (the guardian's sheet), 6 banner (the box's page), 7 banner string, 8 face change,
// 9 SKIP. A gem draw the player cannot pay posts the global event 49 instead.
//
// Mended and hardened against the plain reading: a successful reply without a guardian id is
// an empty draw (back to the choice, nothing revealed); a reply that arrives once the screen
// is closing or gone does nothing; the box's page opens only for an https address on the
// web view's allowed hosts. The screen is locked from the request to its reply, during each
// summon animation and during the pause before the next guardian. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "screen/guardians/DrawBoxParts.h"

class AsyncSpriteHandler;
class CommonButton;
class Dialog;
class MessageButton;
class Number;
class RarityPanel;
class TwinkleEffect;

namespace audio {
class Sound;
}

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class EdgeLabel;
class GachaButton;
class MasterBoxButtonModel;
class MoneyPanel;
class ShopGuardianBoxModel;

class GuardianSummonDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_DRAW_1 = 2,
        EVENT_DRAW_2 = 3,
        EVENT_OK = 4,
        EVENT_DETAIL = 5,
        EVENT_BANNER = 6,
        EVENT_BANNER_STRING = 7,
        EVENT_FACE_CHANGE = 8,
        EVENT_SKIP = 9,
    };
    static constexpr int EVENT_GEM_SHOP = 49;
    static constexpr float SUMMON_SECONDS = 0.8f;
    static constexpr const char* KEY_SHOP_POPUP_PACK_DIALOG = "shop_popup_pack_dialog";

    static GuardianSummonDialog* create(const std::shared_ptr<ShopGuardianBoxModel>& box);
    using State::init;
    virtual bool init(const std::shared_ptr<ShopGuardianBoxModel>& box);
    void update(float dt) override;
    ~GuardianSummonDialog() override;

    void updateButtons();
    void updateTicketCountLabel();
    void refreshGuardianCount();
    void startSummonAnimation();
    std::string getGuardianCountString() const;
    bool isOverMax() const;

    // What tests and the opener may read.
    GachaButton* getDrawButton(int n) const { return n == 1 ? drawButton1 : drawButton2; }
    Dialog* getTicketWindow() const { return tickets.window; }
    const std::string& getTicketAfterText() const { return tickets.afterText; }
    bool isTicketAfterRed() const { return tickets.afterRed; }
    CommonButton* getCloseButton() const { return closeButton; }
    CommonButton* getOkButton() const { return okButton; }
    CommonButton* getDetailButton() const { return detailButton; }
    MessageButton* getSkipButton() const { return skipButton; }
    MessageButton* getFaceButton() const { return faceButton; }
    EdgeLabel* getNameLabel() const { return nameLabel; }
    Number* getGuardianCount() const { return guardianCount; }
    Avatar* getFigure() const { return figure; }
    RarityPanel* getRarity() const { return rarity; }
    TwinkleEffect* getTwinkle() const { return twinkle; }
    const std::string& getCurrentGuardianId() const { return currentGuardianId; }
    const std::vector<std::string>& getResults() const { return results; }
    int getRevealIndex() const { return revealIndex; }
    bool isSeveral() const { return several; }
    bool isWaiting() const { return waiting; }
    engine::Node* getContent() const { return content; }
    engine::Node* getBannerNode() const { return bannerNode; }
    const std::string& getBannerTexture() const { return bannerTexture; }

protected:
    GuardianSummonDialog() = default;

private:
    bool buildDrawButtons();
    bool buildBanner();
    bool buildTicketWindow();
    void draw(int boxButtonId);
    void onDrawn(int status, std::vector<std::string> ids, int boxButtonId, int cost);
    void reveal();
    void next();
    void resetChoice();
    void openSheet();
    void openFaceChange();
    void lowerBanner();
    void close();
    void rebuildFigure();
    void releaseSummonSound();
    std::shared_ptr<MasterBoxButtonModel> button(int boxButtonId) const;
    void withdrawChoice();

    std::shared_ptr<ShopGuardianBoxModel> box;
    std::string currentGuardianId;
    std::vector<std::string> results;
    bool several = false;
    int revealIndex = 0;
    bool waiting = false;
    bool closing = false;
    std::string bannerTexture;
    audio::Sound* summonSound = nullptr;

    engine::Node* content = nullptr;  // children
    engine::Node* bannerNode = nullptr;
    CommonButton* bannerButton = nullptr;
    CommonButton* bannerString = nullptr;
    AsyncSpriteHandler* bannerRequest = nullptr;
    GachaButton* drawButton1 = nullptr;
    GachaButton* drawButton2 = nullptr;
    CommonButton* closeButton = nullptr;
    CommonButton* okButton = nullptr;
    CommonButton* detailButton = nullptr;
    MessageButton* skipButton = nullptr;
    MessageButton* faceButton = nullptr;
    EdgeLabel* nameLabel = nullptr;
    RarityPanel* rarity = nullptr;
    Number* guardianCount = nullptr;
    TwinkleEffect* twinkle = nullptr;
    DrawBoxParts::TicketWindow tickets;
    Avatar* figure = nullptr;
};

}  // namespace tovra
