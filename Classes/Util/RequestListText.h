#pragma once
// tovra::RequestListText: the JSON list texts of game-server action parameters, written by hand
// as the server has always received them: "[", the items joined by ",", "]", no spaces, "[]"
// for no items. Identifiers are put in double quotes; integers are bare, or quoted where an
// action sends ids held as numbers. A quote, backslash or control character inside an
// identifier is escaped as in a JSON string, so an id can never end its string early and add
// list elements; ids without such characters keep their exact bytes. Stateless; any thread.

#include <string>
#include <vector>

namespace tovra {

class RequestListText {
public:
    RequestListText() = delete;

    // ["12","45"]
    static std::string quoted(const std::vector<std::string>& identifiers);
    // Integers written in decimal and quoted: ["12","13"].
    static std::string quoted(const std::vector<int>& numbers);
    // [3,1,2]
    static std::string plain(const std::vector<int>& numbers);
    // One identifier: ["77"].
    static std::string one(const std::string& identifier);
    // One integer: [30].
    static std::string one(int number);
};

}  // namespace tovra
