/*
 * Types paged text by running a sequence of delays and countUp calls on the label, while update
 * turns taps into skipping, turning the page or closing. charPos counts bytes, and countUp
 * advances it by one whole character at a time. A page finishes through its last character or
 * through a tap; both stop the label's actions and then call endPage, which sets the flags update
 * branches on.
 */
#include "ui/QuestDialog.h"

#include "Classes/Util/StringUtil.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
// The byte length of the UTF-8 character that `lead` starts.
int characterLength(unsigned char lead) {
    // The tests rely on their order: 0xE3 fails the first two and gives 3.
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

bool typesSilently(std::string_view added) {
    return added == "\n" || added == " " || added == "\xE3\x80\x80";
}
}  // namespace

QuestDialog* QuestDialog::create(const std::string& text, Gravity gravity, Speed speed) {
    return engine::twoPhaseCreate(new QuestDialog(), [&](QuestDialog* d) { return d->init(text, gravity, speed); });
}

bool QuestDialog::init(const std::string& text, Gravity gravity, Speed newSpeed) {
    if (!initView(false)) {
        return false;
    }
    speed = newSpeed;
    size = engine::Size(Dialog::WINDOW_SIZE_X_DEFAULT, Dialog::WINDOW_SIZE_Y_DEFAULT);
    engine::Node* node = engine::Node::create();
    engine::SlicedSprite* body = WindowFactory::createWhiteWindow(size);
    indicator = Dialog::createIndicator(size);
    tovra::DefaultLabel* text28 = tovra::DefaultLabel::create("", 28.f);
    if (node == nullptr || body == nullptr || indicator == nullptr || text28 == nullptr) {
        return false;
    }
    setWindow(node);
    addChild(node);
    SE::play("se_open", 0.2f);
    node->setPosition(engine::Vec2(float(DIALOG_CENTER_X), float(messageY(gravity))));
    body->setOpacity(static_cast<uint8_t>(Dialog::OPACITY_WINDOW_DEFAULT));
    node->addChild(body);
    indicator->setVisible(false);
    node->addChild(indicator);
    label = text28;
    label->setDimensions(size.width - 50.f, 0.f);
    // With the anchor at the top left, the text starts 20 in from the left and top edges and grows
    // downwards. The width less 50 leaves 30 free on the right.
    label->setPosition(engine::Vec2(20.f - size.width / 2.f, size.height / 2.f - 20.f));
    label->setAnchorPoint(engine::Vec2(0.f, 1.f));
    node->addChild(label);
    pages = StringUtil::split(text, "^");
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (catcher == nullptr) {
        return false;
    }
    catcher->setName("quest.next");
    addChild(catcher, 2);
    AnimIn([this] { setupAction(page); });
    return true;
}

const std::string& QuestDialog::currentPage() const {
    // Static because a reference is returned. It stands for a page index out of range, for which
    // countUp sees length 0 and does nothing.
    static const std::string empty;
    return page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(page)] : empty;
}

void QuestDialog::endPage() {
    typing = false;
    indicator->setVisible(true);
    // With 3 pages, page 1 gives 3 <= 2, so more follows; page 2 gives 3 <= 3, the last one.
    finished = static_cast<int>(pages.size()) <= page + 1;
}

void QuestDialog::setupAction(int p) {
    namespace act = engine::act;
    indicator->setVisible(false);
    charPos = 0;
    const float step = stepSeconds();
    // An empty or absent page would yield no steps, so no countUp would ever end it; it is ended
    // at once instead.
    if (p < 0 || p >= static_cast<int>(pages.size()) || pages[static_cast<size_t>(p)].empty()) {
        endPage();
        return;
    }
    const std::string& text = pages[static_cast<size_t>(p)];
    std::vector<engine::Action*> steps;
    steps.reserve(text.size() * 2);
    // One step per byte is enough, as no character is shorter. Ten characters of three bytes get
    // 30 steps, and the tenth countUp drops the other 20.
    for (size_t i = 0; i < text.size(); ++i) {
        steps.push_back(act::delay(step));
        steps.push_back(act::call([this] { countUp(); }));
    }
    typing = true;
    label->runAction(act::sequence(steps));
}

void QuestDialog::countUp() {
    const std::string& text = currentPage();
    const int length = static_cast<int>(text.size());
    if (charPos >= length) {
        return;
    }
    const int n = std::min(characterLength(static_cast<unsigned char>(text[static_cast<size_t>(charPos)])),
                           length - charPos);
    charPos += n;
    // Sets the whole prefix up to a character boundary, so the label does not show half a
    // character from the middle of a page.
    label->setString(text.substr(0, static_cast<size_t>(charPos)));
    if (!typesSilently(std::string_view(text).substr(static_cast<size_t>(charPos - n), static_cast<size_t>(n)))) {
        SE::play("se_count", 0.15f);
    }
    if (charPos >= length) {
        label->stopAllActions();
        endPage();
    }
}

void QuestDialog::update(float dt) {
    (void)dt;
    if (popEvent().event != EVENT_TAP) {
        return;
    }
    if (typing) {
        // The actions must stop before the full text is set, or the next countUp would cut it back
        // to the typed prefix.
        label->stopAllActions();
        label->setString(currentPage());
        endPage();
    } else if (!finished) {
        ++page;
        setupAction(page);
    } else {
        SE::play("se_close", 0.2f);
        AnimOut([] { StateManager::getInstance()->popState(); });
    }
}

}  // namespace tovra
