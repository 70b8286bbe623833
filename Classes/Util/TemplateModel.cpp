/*
 * Edits one string in place by find and replace, each search going on just behind the text last
 * inserted. Ids standing between an opening tag and the next "#" become names through
 * MasterTextLookup. The calls share only m_text, so a later call does search what an earlier one
 * inserted.
 */
#include "Classes/Util/TemplateModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/MasterTextLookup.h"

std::shared_ptr<TemplateModel> TemplateModel::create(std::string text)
{
    return std::shared_ptr<TemplateModel>(new TemplateModel(std::move(text)));
}

void TemplateModel::assign(std::string_view placeholder, std::string_view value)
{
    if (placeholder.empty()) {
        return;
    }
    std::size_t at = m_text.find(placeholder);
    while (at != std::string::npos) {
        m_text.replace(at, placeholder.size(), value);
        // Going on at the value's start instead would expand a value such as "#1#!" for "#1#"
        // forever.
        at = m_text.find(placeholder, at + value.size());
    }
}

void TemplateModel::assign(std::string_view placeholder, int value)
{
    assign(placeholder, tovra::Converter::fastIntegerToString(value));
}

void TemplateModel::replaceMasterData(int target)
{
    std::string_view opening;
    switch (target) {
    case MASTER_DATA_REPLACE_TARGET_ITEM: opening = "#item_id:"; break;
    case MASTER_DATA_REPLACE_TARGET_MONSTER: opening = "#monster_id:"; break;
    default: return;
    }
    std::size_t from = 0;
    for (int replaced = 0; replaced < kMaxMasterReferences; ++replaced) {
        const std::size_t start = m_text.find(opening, from);
        if (start == std::string::npos) {
            return;
        }
        const std::size_t idStart = start + opening.size();
        const std::size_t close = m_text.find('#', idStart);
        if (close == std::string::npos || close == idStart) {
            return;
        }
        const int id = tovra::Converter::toInt(std::string_view(m_text).substr(idStart, close - idStart));
        const std::string name = target == MASTER_DATA_REPLACE_TARGET_ITEM ? tovra::MasterTextLookup::itemName(id)
                                                                         : tovra::MasterTextLookup::monsterName(id);
        // The span covers tag, id and closing "#": for "#item_id:42#" at 0, idStart is 9, close is
        // 11 and 12 characters are replaced.
        m_text.replace(start, close + 1 - start, name);
        from = start + name.size();
    }
}

void TemplateModel::replaceMasterDataAll()
{
    // This order means that a monster reference inside an item name is still resolved, but not the
    // reverse.
    replaceMasterData(MASTER_DATA_REPLACE_TARGET_ITEM);
    replaceMasterData(MASTER_DATA_REPLACE_TARGET_MONSTER);
}
