// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks. The decoder is strict:
// a character outside the alphabet, a length that is not a multiple of 4, misplaced padding or
// non-zero bits left over in the last group all make it answer nullopt ("no bytes").
#pragma once

#include <optional>
#include <string>

namespace engine {

std::string base64Encode(const std::string& bytes);
std::optional<std::string> base64Decode(const std::string& text);

}  // namespace engine
