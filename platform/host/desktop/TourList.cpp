/*
 * Turns the text of a tour list into TourScreen records, refusing the first line that breaks the
 * format. Control runs inwards: read hands each useful line to parseLine, which cuts it into
 * fields at "|", and the press fields are cut again at ">" and parsed one by one. Reasons travel
 * back the other way as strings, and eachLine puts the path and line number in front. No state is
 * kept between calls.
 */
#include "platform/host/desktop/TourList.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform::host {

// A string of blanks alone must return early: there is no first character to cut from, and substr
// would throw on npos.
std::string TourList::trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

namespace {

// Empty parts are kept, so N separators give N+1 parts and even "" gives one. parseLine's field
// count relies on this: "a||b|c" is four fields, the second empty.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        parts.push_back(TourList::trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Suffixes are cut from the end inwards, so they must be written in the order @K, ~FX,FY, *.
// "text:OK@2~0.25,0.5*" gives repeat, then the place 0.25,0.5, then index 2, and leaves the key
// "OK".
bool parsePress(const std::string& text, TourPress& press, std::string& error) {
    // The first colon ends the address, so a key may hold more of them: "text:Time: 5" looks for
    // "Time: 5".
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        error = "press '" + text + "' names no node (name:, tag:, kind: or text:) nor a swipe (swipe:) nor a host step (host:)";
        return false;
    }
    const std::string by = text.substr(0, colon);
    std::string key = text.substr(colon + 1);
    press.index = 0;
    press.repeat = !key.empty() && key.back() == '*';
    if (press.repeat) key.pop_back();
    press.fx = press.fy = 0.5f;
    const size_t place = key.rfind('~');
    if (place != std::string::npos) {
        const std::string at = key.substr(place + 1);
        float fx = 0.f;
        float fy = 0.f;
        char tail = 0;
        // The %c catches anything after the second number, such as an "@2" written too late, by
        // making the count 3. The negated comparisons also refuse a NaN, which "fx < 0 || fx > 1"
        // would let through.
        if (std::sscanf(at.c_str(), "%f,%f%c", &fx, &fy, &tail) != 2 || !(fx >= 0.f && fx <= 1.f) ||
            !(fy >= 0.f && fy <= 1.f)) {
            error = "press '" + text + "' has a bad place (~FX,FY, each from 0 to 1)";
            return false;
        }
        press.fx = fx;
        press.fy = fy;
        key = key.substr(0, place);
    }
    // The last "@" is taken as the start of an index, so a label text such as "a@b" is refused.
    const size_t at = key.rfind('@');
    if (at != std::string::npos) {
        const std::string n = key.substr(at + 1);
        char* end = nullptr;
        const long k = std::strtol(n.c_str(), &end, 10);
        // 0 is refused because index 0 already means that no "@K" was given.
        if (n.empty() || *end || k < 1 || k > 1000) {
            error = "press '" + text + "' has a bad index";
            return false;
        }
        press.index = static_cast<int>(k);
        key = key.substr(0, at);
    }
    if (by == "name") {
        press.by = TourPress::By::Name;
    } else if (by == "tag") {
        press.by = TourPress::By::Tag;
        char* end = nullptr;
        // Only the form is checked here; the tag stays text in the key.
        std::strtol(key.c_str(), &end, 10);
        if (key.empty() || *end) {
            error = "press '" + text + "' has a bad tag";
            return false;
        }
    } else if (by == "kind") {
        press.by = TourPress::By::Kind;
    } else if (by == "text") {
        press.by = TourPress::By::Text;
    } else if (by == "swipe") {
        press.by = TourPress::By::Swipe;
        if (key != "up" && key != "down" && key != "left" && key != "right") {
            error = "swipe '" + text + "' has no way (up, down, left or right)";
            return false;
        }
    } else if (by == "host") {
        press.by = TourPress::By::Host;
        if (press.repeat || press.index > 0 || press.fx != 0.5f || press.fy != 0.5f) {
            error = "host step '" + text + "' is done once, at no place";
            return false;
        }
    } else {
        error = "press '" + text + "': unknown address '" + by + "'";
        return false;
    }
    // Checked after the suffixes are gone, so "name:@2" is refused too.
    if (key.empty()) {
        error = "press '" + text + "' names nothing";
        return false;
    }
    press.key = key;
    return true;
}

// Success means at least one press: an empty field still yields one empty part, which parsePress
// refuses for want of a colon.
bool parsePresses(const std::string& field, std::vector<TourPress>& out, std::string& error) {
    out.clear();
    for (const std::string& part : split(field, '>')) {
        TourPress press;
        if (!parsePress(part, press, error)) return false;
        out.push_back(press);
    }
    return true;
}

}  // namespace

std::string TourPress::text() const {
    // Indexed by the value of By, so the order must match the enum's.
    static const char* names[] = {"name", "tag", "kind", "text", "swipe", "host"};
    std::string t = std::string(names[static_cast<int>(by)]) + ":" + key;
    if (index > 0) t += "@" + std::to_string(index);
    if (fx != 0.5f || fy != 0.5f) {
        char place[32];
        std::snprintf(place, sizeof place, "~%g,%g", fx, fy);
        t += place;
    }
    if (repeat) t += "*";
    return t;
}

// On false the screen may be partly filled. Its line number is left to the caller.
bool TourList::parseLine(const std::string& line, TourScreen& screen, std::string& error) {
    const std::vector<std::string> fields = split(line, '|');
    if (fields.size() != 4) {
        error = "expected 4 fields separated by '|' (name, open, state, close), found " + std::to_string(fields.size());
        return false;
    }
    if (fields[0].empty() || fields[2].empty()) {
        error = "the screen's name and its state are needed";
        return false;
    }
    screen.name = fields[0];
    const size_t space = fields[2].find_first_of(" \t");
    screen.state = fields[2].substr(0, space);
    screen.page.clear();
    if (space != std::string::npos) {
        const std::string check = TourList::trim(fields[2].substr(space));
        // The length test refuses a bare "page:", since an empty page means that no address is
        // checked.
        if (check.rfind("page:", 0) != 0 || check.size() == 5) {
            error = "after the state '" + screen.state + "' only 'page:TEXT' may follow, found '" + check + "'";
            return false;
        }
        screen.page = check.substr(5);
    }
    // Only the open field takes "-"; as a close field it fails in parsePresses, having no colon.
    if (fields[1] == "-") {
        screen.open.clear();
    } else if (!parsePresses(fields[1], screen.open, error)) {
        return false;
    }
    if (!parsePresses(fields[3], screen.close, error)) return false;
    return true;
}

bool TourList::eachLine(const std::string& path,
                        const std::function<bool(const std::string& line, int number, std::string& why)>& take,
                        std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the skip, so blank and comment lines keep the number in step with the
        // file.
        ++number;
        const std::string t = TourList::trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::string why;
        if (!take(t, number, why)) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

// On failure the list still holds the screens before the bad line. A file with nothing but
// comments counts as a failure.
bool TourList::read(const std::string& path, std::vector<TourScreen>& screens, std::string& error) {
    screens.clear();
    const bool ok = eachLine(
        path,
        [&screens](const std::string& t, int number, std::string& why) {
            TourScreen screen;
            if (!parseLine(t, screen, why)) return false;
            screen.line = number;
            screens.push_back(std::move(screen));
            return true;
        },
        error);
    if (!ok) return false;
    if (screens.empty()) {
        error = path + ": no screens listed";
        return false;
    }
    return true;
}

}  // namespace platform::host
