// tovra::MasterTowerDramaModel: the story picture and text shown when the player's tower grows
// by a floor ("tower_drama").
#pragma once

#include <memory>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTowerDramaModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTowerDramaModel> parse(const Row& row);
    // The id asked for and the row's picture ("" when there is no row); never null.
    static std::shared_ptr<MasterTowerDramaModel> create(int id);

    virtual ~MasterTowerDramaModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual std::string getSpritePath() const { return m_spritePath; }
    virtual void setSpritePath(const std::string& value) { m_spritePath = value; }

    // The localised "text", line breaks unescaped and item and monster references named.
    std::string getText() const;

private:
    MasterTowerDramaModel() = default;

    int m_id = 0;
    std::string m_spritePath;
};

}  // namespace tovra
