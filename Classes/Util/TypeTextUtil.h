#pragma once
// tovra::TypeTextUtil: display texts of equipment attack types and of element, character and
// weakness bit masks. Every text is a game text read by key through tovra::MasterTextLookup;
// this class fixes which key stands for which code or bit, the listing order (bit 0 first) and
// the "," joining. Only the low 8 bits of a mask count.

#include <string>
#include <vector>

namespace tovra {

class TypeTextUtil {
public:
    TypeTextUtil() = delete;

    // 1 blow, 2 slash, 3 sorcery; "" for any other code.
    static std::string getEquipTypeString(int equipType);
    static std::vector<std::string> parseElementType(int mask);
    static std::vector<std::string> parseCharacterType(int mask);
    // The weakness order of elements (bit 0 is element 3, bit 1 element 1, ...; bit 7 none).
    static std::vector<std::string> parseWeakElementType(int mask);

    // Equipment type text, then element texts, then character texts, joined by ",".
    static std::string getTypeString(int equipType, int elementMask, int characterMask);
    static std::string getTypeString(int equipType, int elementMask);
    static std::string getElementTypeString(int elementMask);
    // The element texts (first order) joined by ","; "u_type_string_1" when there are none; with
    // attacksDoNotWork, a blank and "txt_attack_not_works" are appended. The first argument
    // does not change the result.
    static std::string getWeakTypeString(int unused, int elementMask, bool attacksDoNotWork);
};

}  // namespace tovra
