// tovra::QuestDialog: paged story text typed out byte step by byte step. The text's pages are
// separated by "^". A tap while a page types shows it whole; a tap on a shown page opens the
// next one; a tap on the last shown page plays "se_close", animates out and pops the dialog.
// Each character but blanks, line breaks and ideographic spaces plays "se_count" as it appears.
//
// Easily missed: the typing sequence has one step per byte, so it outlasts the characters; it
// is stopped at the page's end. A page that ends inside a multi-byte character shows only the
// bytes it has: nothing past the page is read, and the page still ends.
#pragma once

#include <string>
#include <vector>

#include "app/State.h"
#include "platform/engine/Types.h"
#include "ui/Gravity.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class QuestDialog : public State {
public:
    // 2 fast (0.015 s a step); any other value normal (0.1 s).
    enum Speed : int { SPEED_NORMAL = 1, SPEED_FAST = 2 };
    static constexpr int EVENT_TAP = 1;

    static QuestDialog* create(const std::string& text, Gravity gravity, Speed speed);

    using State::init;
    virtual bool init(const std::string& text, Gravity gravity, Speed speed);
    void setupAction(int p);
    void countUp();
    void update(float dt) override;

    float stepSeconds() const { return speed == SPEED_FAST ? 0.015f : 0.1f; }
    engine::Label* getLabel() const { return label; }
    engine::Sprite* getIndicator() const { return indicator; }
    const std::vector<std::string>& getPages() const { return pages; }
    int getPage() const { return page; }
    int getCharPos() const { return charPos; }
    bool isTyping() const { return typing; }
    bool isFinished() const { return finished; }

protected:
    QuestDialog() = default;

private:
    const std::string& currentPage() const;
    void endPage();

    engine::Size size;
    engine::Sprite* indicator = nullptr;  // in the window node
    engine::Label* label = nullptr;       // in the window node
    std::vector<std::string> pages;
    Speed speed = SPEED_NORMAL;
    int charPos = 0;
    int page = 0;
    bool typing = false;
    bool finished = false;
};

}  // namespace tovra
