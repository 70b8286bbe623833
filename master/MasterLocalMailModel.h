// tovra::MasterLocalMailModel: the template of a mail the game puts into the mailbox itself when
// the story reaches a point ("local_mail"). Subject and body are game texts with parameters
// filled in and item and monster references named; the sender is a game text too. It has no
// base class and reads its row with the record base's column readers.
#pragma once

#include <memory>
#include <string>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterLocalMailModel {
public:
    using Row = MasterDataManager::Row;

    // The row with that id, built by parse; never null.
    static std::shared_ptr<MasterLocalMailModel> create(int id);
    static std::shared_ptr<MasterLocalMailModel> parse(const Row& row);
    // Fills "#name#=value,#count#=3" into the text: each comma-separated piece with exactly one
    // "=" and a non-empty name replaces every occurrence of the name; other pieces are skipped.
    static std::string assignParams(const std::string& text, const std::string& params);

    virtual ~MasterLocalMailModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getAlbumId() const { return m_albumId; }
    virtual void setAlbumId(int value) { m_albumId = value; }
    virtual std::string getTitle() const { return m_title; }
    virtual void setTitle(const std::string& value) { m_title = value; }
    virtual std::string getBody() const { return m_body; }
    virtual void setBody(const std::string& value) { m_body = value; }
    virtual std::string getFrom() const { return m_from; }
    virtual void setFrom(const std::string& value) { m_from = value; }
    virtual std::string getHeaderSprite() const { return m_headerSprite; }
    virtual void setHeaderSprite(const std::string& value) { m_headerSprite = value; }
    virtual std::string getLink() const { return m_link; }
    virtual void setLink(const std::string& value) { m_link = value; }
    virtual int getSenderCharacterId() const { return m_senderCharacterId; }
    virtual void setSenderCharacterId(int value) { m_senderCharacterId = value; }

private:
    MasterLocalMailModel() = default;

    int m_id = 0;
    int m_albumId = 0;
    std::string m_title;
    std::string m_body;
    std::string m_from;
    std::string m_headerSprite;
    std::string m_link;
    int m_senderCharacterId = 0;
};

}  // namespace tovra
