/*
 * Checks how numeric type codes and bit masks are turned into display texts, one at a time, as
 * lists and as joined strings. The fixture installs a small key-to-text table before each test and
 * removes it afterwards, so the expected strings depend on that table alone. The mask tests fix
 * the order and range of the bits, and the join tests then rely on that order.
 */
#include "Classes/Util/TypeTextUtil.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>

namespace {

using tovra::TypeTextUtil;
using Texts = std::vector<std::string>;

class TypeTexts : public ::testing::Test {
protected:
    // Each key's text is a short tag, so the expected joins read directly.
    utiltest::ScopedMasterTexts m_texts{{
        {"txt_blow", "Blow"}, {"txt_slash", "Slash"}, {"txt_sorcery", "Sorcery"},
        {"u_type_element_1", "E1"}, {"u_type_element_2", "E2"}, {"u_type_element_3", "E3"},
        {"u_type_element_4", "E4"}, {"u_type_element_5", "E5"}, {"u_type_element_6", "E6"},
        {"u_type_element_7", "E7"}, {"u_type_element_8", "E8"},
        {"u_type_chara_1", "C1"}, {"u_type_chara_2", "C2"}, {"u_type_chara_8", "C8"},
        {"u_type_string_1", "None"}, {"txt_attack_not_works", "(immune)"},
    }};
};

TEST_F(TypeTexts, equipTypes)
{
    // Codes 1 to 3 have a text; the neighbours on both sides, 0 and 4, give an empty string.
    EXPECT_EQ(TypeTextUtil::getEquipTypeString(1), "Blow");
    EXPECT_EQ(TypeTextUtil::getEquipTypeString(2), "Slash");
    EXPECT_EQ(TypeTextUtil::getEquipTypeString(3), "Sorcery");
    EXPECT_EQ(TypeTextUtil::getEquipTypeString(0), "");
    EXPECT_EQ(TypeTextUtil::getEquipTypeString(4), "");
}

TEST_F(TypeTexts, masksListBitZeroFirstAndIgnoreHighBits)
{
    // 0x105 sets bits 0, 2 and 8; bit 8 lies above the eight elements and is dropped, which leaves
    // E1 and E3.
    EXPECT_EQ(TypeTextUtil::parseElementType(0x105), (Texts{"E1", "E3"}));
    EXPECT_EQ(TypeTextUtil::parseElementType(0xFF), (Texts{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
    EXPECT_EQ(TypeTextUtil::parseCharacterType(0x83), (Texts{"C1", "C2", "C8"}));
    // The weakness list has its own order and no entry for bit 7, so 0x80 alone gives an empty
    // list.
    EXPECT_EQ(TypeTextUtil::parseWeakElementType(0xFF), (Texts{"E3", "E1", "E4", "E2", "E6", "E5", "E7"}));
    EXPECT_EQ(TypeTextUtil::parseWeakElementType(0x80), Texts{});
    EXPECT_EQ(TypeTextUtil::parseElementType(0), Texts{});
}

TEST_F(TypeTexts, joinedTypeStrings)
{
    EXPECT_EQ(TypeTextUtil::getTypeString(2, 0, 0), "Slash");
    EXPECT_EQ(TypeTextUtil::getTypeString(0, 0, 0), "");
    // Equipment comes first, then elements, then characters: 0x5 is bits 0 and 2 (E1, E3) and 0x2
    // is bit 1 (C2). A part without text leaves no stray comma.
    EXPECT_EQ(TypeTextUtil::getTypeString(1, 0x5, 0x2), "Blow,E1,E3,C2");
    EXPECT_EQ(TypeTextUtil::getTypeString(0, 0x2, 0x1), "E2,C1");
    EXPECT_EQ(TypeTextUtil::getTypeString(3, 0x4), "Sorcery,E3");
    EXPECT_EQ(TypeTextUtil::getElementTypeString(0x6), "E2,E3");
    EXPECT_EQ(TypeTextUtil::getElementTypeString(0), "");
}

TEST_F(TypeTexts, weaknessText)
{
    // With no element bit set the flag changes nothing: the immune text is added only after listed
    // elements.
    EXPECT_EQ(TypeTextUtil::getWeakTypeString(0, 0, true), "None");
    EXPECT_EQ(TypeTextUtil::getWeakTypeString(0, 0, false), "None");
    // The weakness text lists elements in the first order, not the weakness order.
    EXPECT_EQ(TypeTextUtil::getWeakTypeString(9, 0x3, false), "E1,E2");
    EXPECT_EQ(TypeTextUtil::getWeakTypeString(9, 0x3, true), "E1,E2 (immune)");
}

}  // namespace
