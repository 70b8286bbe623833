/*
 * Turns a row of the local mail table into a ready-to-show mail: create loads the row and passes
 * it to parse, which resolves the texts while copying the columns. Title and body go through
 * filledText, which looks up the game text, fills in its parameters with assignParams and then
 * names the references.
 */
#include "master/MasterLocalMailModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TemplateModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

// The game text of the key column, its parameters filled in and references named.
std::string filledText(const MasterModelBase::Row& row, const char* keyColumn, const char* paramsColumn)
{
    std::string text = MasterGameTextModel::get(MasterModelBase::readText(row, keyColumn));
    const std::string& params = MasterModelBase::readText(row, paramsColumn);
    if (!params.empty()) {
        text = MasterLocalMailModel::assignParams(text, params);
    }
    // Conversion comes after the parameters are filled in, so a reference that a parameter brings
    // into the text is named as well.
    return Converter::convertMasterIdToName(text);
}

}  // namespace

std::shared_ptr<MasterLocalMailModel> MasterLocalMailModel::create(int id)
{
    return parse(MasterDataManager::getInstance()->load(MASTER_LOCAL_MAIL, id));
}

std::shared_ptr<MasterLocalMailModel> MasterLocalMailModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_LOCAL_MAIL, row);
    std::shared_ptr<MasterLocalMailModel> record(new MasterLocalMailModel());
    record->setId(in.integer("id"));
    record->setAlbumId(in.integer("album_id"));
    record->setTitle(filledText(row, "title", "title_params"));
    record->setBody(filledText(row, "body", "body_params"));
    // The sender is looked up as a game text but, unlike title and body, takes no parameters and
    // has no references named.
    record->setFrom(MasterGameTextModel::get(in.text("from")));
    record->setHeaderSprite(in.text("header_sprite"));
    record->setLink(in.text("link"));
    record->setSenderCharacterId(in.integer("sender_character_id"));
    return record;
}

// Splits at commas first and at "=" second, so a value can contain neither: "#a#=1=2" yields three
// parts and is skipped.
std::string MasterLocalMailModel::assignParams(const std::string& text, const std::string& params)
{
    auto filled = TemplateModel::create(text);
    for (const std::string& piece : StringUtil::split(params, ',')) {
        const auto parts = StringUtil::split(piece, '=');
        // A piece with an empty name would replace the empty text; it is skipped like a
        // malformed one.
        if (parts.size() == 2 && !parts[0].empty()) {
            filled->assign(parts[0], parts[1]);
        }
    }
    return filled->toString();
}

}  // namespace tovra
