#pragma once
// tovra::JSONEncoder: JSON text from engine values and from plain vectors. Objects are written
// in the map's iteration order (an unordered map: compare parsed output, never the text),
// entries and elements separated by ", ". Doubles use the "%g" form (six significant digits),
// floats are widened first, bools are written as 1 or 0. Texts and keys are escaped as JSON
// requires; UTF-8 passes through unchanged. The encoder cannot fail.

#include "platform/base/Value.h"

#include <string>
#include <vector>

namespace tovra {

class JSONEncoder {
public:
    JSONEncoder() = delete;

    static std::string mapToJSON(const engine::Value::Map& map);
    static std::string valueVectorToJSON(const engine::Value::List& list);
    static std::string stringVectorToJSON(const std::vector<std::string>& texts);
    static std::string intVectorToJSON(const std::vector<int>& numbers);
};

}  // namespace tovra
