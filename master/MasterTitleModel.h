// tovra::MasterTitleModel: a title a player can earn and wear ("title"), named by the
// "title_text" row with the same id.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTitleModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTitleModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterTitleModel> create(int id);

    virtual ~MasterTitleModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getAlbumId() const { return m_albumId; }
    virtual void setAlbumId(int value) { m_albumId = value; }

    // The localised "name" and "description" of the "title_text" row.
    std::string getName() const;
    std::string getDescription() const;

private:
    MasterTitleModel() = default;

    int m_id = 0;
    int m_albumId = 0;
};

}  // namespace tovra
