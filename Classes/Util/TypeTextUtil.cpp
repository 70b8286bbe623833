/*
 * Turns a bit mask into game texts by walking a table of eight keys, one for each bit, and joins
 * such lists with commas. The mask parsers differ only in the table they give to textsOfBits, and
 * the string builders work on the lists the parsers return. Nothing is cached: each call looks its
 * texts up again.
 */
#include "Classes/Util/TypeTextUtil.h"

#include "Classes/Util/MasterTextLookup.h"

namespace tovra {

namespace {

// The index is the bit number, so reordering the entries changes what a mask means.
constexpr const char* kElementKeys[8] = {"u_type_element_1", "u_type_element_2", "u_type_element_3",
                                         "u_type_element_4", "u_type_element_5", "u_type_element_6",
                                         "u_type_element_7", "u_type_element_8"};
constexpr const char* kCharacterKeys[8] = {"u_type_chara_1", "u_type_chara_2", "u_type_chara_3", "u_type_chara_4",
                                           "u_type_chara_5", "u_type_chara_6", "u_type_chara_7", "u_type_chara_8"};
// Weakness order; bit 7 has no text.
constexpr const char* kWeakElementKeys[8] = {"u_type_element_3", "u_type_element_1", "u_type_element_4",
                                             "u_type_element_2", "u_type_element_6", "u_type_element_5",
                                             "u_type_element_7", nullptr};

// The array reference fixes the table size at eight to match the loop, so a table of another
// length does not compile. Mask 5 has bits 0 and 2 set: it gives elements 1 and 3 from
// kElementKeys, but 3 and 4 from kWeakElementKeys. A null key is skipped.
std::vector<std::string> textsOfBits(int mask, const char* const (&keys)[8])
{
    std::vector<std::string> texts;
    for (int bit = 0; bit < 8; ++bit) {
        if ((mask & (1 << bit)) && keys[bit]) {
            texts.push_back(MasterTextLookup::gameText(keys[bit]));
        }
    }
    return texts;
}

// The caller owns `first` and passes it through several calls, which puts a comma between two
// lists but none around an empty list. An empty text still counts as an entry.
void appendJoined(std::string& out, const std::vector<std::string>& texts, bool& first)
{
    for (const auto& text : texts) {
        if (!first) {
            out.push_back(',');
        }
        out += text;
        first = false;
    }
}

}  // namespace

std::string TypeTextUtil::getEquipTypeString(int equipType)
{
    switch (equipType) {
    case 1: return MasterTextLookup::gameText("txt_blow");
    case 2: return MasterTextLookup::gameText("txt_slash");
    case 3: return MasterTextLookup::gameText("txt_sorcery");
    default: return std::string();
    }
}

std::vector<std::string> TypeTextUtil::parseElementType(int mask)
{
    return textsOfBits(mask, kElementKeys);
}

std::vector<std::string> TypeTextUtil::parseCharacterType(int mask)
{
    return textsOfBits(mask, kCharacterKeys);
}

std::vector<std::string> TypeTextUtil::parseWeakElementType(int mask)
{
    return textsOfBits(mask, kWeakElementKeys);
}

std::string TypeTextUtil::getTypeString(int equipType, int elementMask, int characterMask)
{
    std::vector<std::string> texts;
    std::string equip = getEquipTypeString(equipType);
    // An unknown code gives an empty text, which as an entry would put a comma in front of the
    // element texts.
    if (!equip.empty()) {
        texts.push_back(std::move(equip));
    }
    std::string out;
    bool first = true;
    appendJoined(out, texts, first);
    appendJoined(out, parseElementType(elementMask), first);
    appendJoined(out, parseCharacterType(characterMask), first);
    return out;
}

std::string TypeTextUtil::getTypeString(int equipType, int elementMask)
{
    // A character mask of 0 has no bit set and adds no entry.
    return getTypeString(equipType, elementMask, 0);
}

std::string TypeTextUtil::getElementTypeString(int elementMask)
{
    // The comma goes in only after a non-empty result, so an empty game text leaves no stray
    // separator.
    std::string out;
    for (const auto& text : parseElementType(elementMask)) {
        if (!out.empty()) {
            out.push_back(',');
        }
        out += text;
    }
    return out;
}

std::string TypeTextUtil::getWeakTypeString(int /*unused*/, int elementMask, bool attacksDoNotWork)
{
    const auto texts = parseElementType(elementMask);
    // Masks without a low bit, such as 0 or 256, end here, so attacksDoNotWork has no effect on
    // them.
    if (texts.empty()) {
        return MasterTextLookup::gameText("u_type_string_1");
    }
    std::string out;
    bool first = true;
    appendJoined(out, texts, first);
    if (attacksDoNotWork) {
        out.push_back(' ');
        out += MasterTextLookup::gameText("txt_attack_not_works");
    }
    return out;
}

}  // namespace tovra
