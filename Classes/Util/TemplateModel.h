#pragma once
// TemplateModel: one text being filled in. Callers assign values to placeholders they choose
// ("#1#", "#name#") and replace master-id references ("#item_id:42#", "#monster_id:7#") by the
// localised names, which come through tovra::MasterTextLookup. Inserted text is never searched
// again, so a value holding its own placeholder cannot loop. Main thread; not shared.

#include <memory>
#include <string>
#include <string_view>

class TemplateModel {
public:
    enum MasterDataReplaceTarget {
        MASTER_DATA_REPLACE_TARGET_ITEM = 1,
        MASTER_DATA_REPLACE_TARGET_MONSTER = 2,
    };

    // At most this many references of one kind are replaced per call.
    static constexpr int kMaxMasterReferences = 100;

    static std::shared_ptr<TemplateModel> create(std::string text);

    // Replaces every occurrence of the placeholder (an empty placeholder changes nothing).
    void assign(std::string_view placeholder, std::string_view value);
    // The same with the number in decimal ("%d").
    void assign(std::string_view placeholder, int value);

    // Replaces the references of one kind; any other target changes nothing. A reference without
    // its closing "#" or with an empty id ends the replacement for that kind.
    void replaceMasterData(int target);
    void replaceMasterData(MasterDataReplaceTarget target) { replaceMasterData(static_cast<int>(target)); }
    // Items first, then monsters.
    void replaceMasterDataAll();

    std::string toString() const { return m_text; }

private:
    explicit TemplateModel(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};
