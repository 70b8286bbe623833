// TourList: the desktop host's list of screens to tour, read from a text file. One screen a
// line, four fields separated by "|":
//
//   name | presses that open it | the state on top once open | presses that close it
//
// Presses are separated by ">" and run in order; each names one node of the running scene:
//   name:N   a node whose name is N        tag:N    a node whose tag is N
//   kind:K   a node of class K (without namespaces)
//   text:T   a label showing the text T (the press lands on its place, on whatever row or
//            button lies under it)
//   swipe:W  not a press but a swipe, across the middle of the screen, the finger's way W
//            (up, down, left or right): a step on a floor of the dungeon
//   host:A   not a press but something the host does at that point, as the world around the
//            player would (a fault the game server plants on its next answer, the app sent to
//            the background and back): the tour hands A to its probe `act`
// followed by "@K" for the K-th such node in drawing order (1 = the first); without it the last
// one that can be seen, which is the one on the topmost screen. "~FX,FY" presses at those
// fractions of the part that can be seen, from its bottom left (default its centre, 0.5,0.5),
// for a node partly under another's touch area. A press ending in "*" is
// repeated while its node can be seen and takes the touch (pages of a story text, the taps
// through a battle's results). The state field is a state's
// class name (without namespaces), for a web page followed by "page:TEXT": the address the page
// shows must hold TEXT. The close presses must lead back to the own home. An open field of "-"
// stands for a screen the home opens by itself on arrival: it must come on top. Blank lines and
// lines starting with "#" are skipped. Any thread (plain data).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::host {

struct TourPress {
    enum class By { Name, Tag, Kind, Text, Swipe, Host };
    By by = By::Name;
    std::string key;
    int index = 0;  // 1-based; 0 = the last one that can be seen
    bool repeat = false;
    float fx = 0.5f;  // where on the node's visible part, from its bottom left
    float fy = 0.5f;
    std::string text() const;
};

struct TourScreen {
    std::string name;
    std::vector<TourPress> open;  // none: opened by the home on arrival
    std::string state;
    std::string page;  // a part of the web page's address, or ""
    std::vector<TourPress> close;
    int line = 0;
};

class TourList {
public:
    // The screens of the file, in order; false with "file:line: reason" on the first bad line.
    static bool read(const std::string& path, std::vector<TourScreen>& screens, std::string& error);
    // One line of the list (not blank, not a comment); false with the reason.
    static bool parseLine(const std::string& line, TourScreen& screen, std::string& error);
    // The host's list files (this one and the tour's reasons): hands `take` each line that is
    // not blank or a comment, trimmed, with its number; false with "file:line: reason" when the
    // file cannot be read or `take` refuses a line (its reason in `why`).
    static bool eachLine(const std::string& path,
                         const std::function<bool(const std::string& line, int number, std::string& why)>& take,
                         std::string& error);
    // `s` without the blanks around it.
    static std::string trim(const std::string& s);
};

}  // namespace platform::host
