/*
 * Builds character records from table rows, adds the id that the rows are read by, and tells
 * whether a row exists at all.
 */
#include "master/MasterCharactorModel.h"

namespace tovra {

// Leaves the character id at 0, as no id column is read here; create fills it in afterwards.
std::shared_ptr<MasterCharactorModel> MasterCharactorModel::parse(const Row& row)
{
    std::shared_ptr<MasterCharactorModel> record(new MasterCharactorModel());
    record->setName(readText(row, "name"));
    record->setRarity(readInt(row, "rarity"));
    record->setType(readInt(row, "type"));
    record->setStamina(readInt(row, "stamina"));
    record->setGachaPoint(readInt(row, "gacha_point"));
    record->setHead(readInt(row, "head"));
    record->setFace(readInt(row, "face"));
    record->setRight(readInt(row, "right"));
    record->setLeft(readInt(row, "left"));
    record->setBody(readInt(row, "body"));
    record->setAccessory1(readInt(row, "accessory1"));
    record->setAccessory2(readInt(row, "accessory2"));
    record->setAccessory3(readInt(row, "accessory3"));
    record->setAccessory4(readInt(row, "accessory4"));
    record->setAccessory5(readInt(row, "accessory5"));
    record->setAccessory6(readInt(row, "accessory6"));
    record->setAbilityId(readInt(row, "ability_id"));
    record->setAbilityLevel(readInt(row, "ability_level"));
    record->setFaceMask(readBool(row, "face_mask"));
    return record;
}

std::shared_ptr<MasterCharactorModel> MasterCharactorModel::create(int id)
{
    auto record = readRow<MasterCharactorModel>(MASTER_CHARACTER, id);
    // Needed because parse does not set the id. It also means that the id of a record says nothing
    // about whether its row was found.
    record->setCharactorId(id);
    return record;
}

// Asks the data manager for the row itself, since create returns a record either way and cannot
// show that the row is missing.
bool MasterCharactorModel::exists(int id)
{
    return !MasterDataManager::getInstance()->load(MASTER_CHARACTER, id).empty();
}

}  // namespace tovra
