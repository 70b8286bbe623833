// tovra::GuardianDeckModel: one guardian deck, a named team of up to four guardians (deck 1 is
// the default deck). Positions hold guardian id texts, empty when free; a guardian appears at
// most once in a deck when it is changed through setGuardianId after canSetGuardian. Held by
// shared pointer; main thread (the default name is a master text).
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

namespace tovra {

class GuardianInfoModel;

class GuardianDeckModel {
public:
    static const std::string KEY_GUARDIAN_DECK_ID;  // "guardian_deck_id"
    static const std::string KEY_NAME;              // "name"
    static const std::string KEY_POSITION_1, KEY_POSITION_2, KEY_POSITION_3, KEY_POSITION_4;

    // Deck n with its default name and four free positions.
    static std::shared_ptr<GuardianDeckModel> createEmpty(int n);
    // The "data" object of a deck entry; an empty name becomes the default name of the deck
    // id, positions of another JSON type read as free.
    static std::shared_ptr<GuardianDeckModel> create(json_t* data);

    // An independent copy (id, name, positions): screens edit a copy and send it, so the stored
    // deck changes only when the server's answer replaces it.
    std::shared_ptr<GuardianDeckModel> createCopy() const;
    // The game text "txt_equip_preset_setnumber" with "#1#" replaced by n.
    static std::string getDefaultName(int n);
    static bool isDefaultName(const std::string& name, int n) { return name == getDefaultName(n); }

    virtual ~GuardianDeckModel() = default;
    virtual int getGuardianDeckId() const { return guardianDeckId_; }
    virtual void setGuardianDeckId(int v) { guardianDeckId_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::string getPosition1() const { return positions_[0]; }
    virtual void setPosition1(const std::string& v) { positions_[0] = v; }
    virtual std::string getPosition2() const { return positions_[1]; }
    virtual void setPosition2(const std::string& v) { positions_[1] = v; }
    virtual std::string getPosition3() const { return positions_[2]; }
    virtual void setPosition3(const std::string& v) { positions_[2] = v; }
    virtual std::string getPosition4() const { return positions_[3]; }
    virtual void setPosition4(const std::string& v) { positions_[3] = v; }

    // The guardian id at position 1 to 4; "" for any other position.
    std::string getGuardianId(int position) const;
    // Puts the guardian at the position; when it stood at another position, the guardian that
    // the target held moves there (a swap). Positions outside 1 to 4 change nothing.
    void setGuardianId(int position, int guardianId);
    // The same with the id text as stored (ids of any length); an empty id changes nothing.
    void setGuardianId(int position, const std::string& guardianId);
    // The first four guardians go to positions 1 to 4 through setGuardianId.
    void setGuardians(const std::vector<std::shared_ptr<GuardianInfoModel>>& guardians);
    // True when the target holds a guardian already, else when the guardian is in no position.
    bool canSetGuardian(int position, int guardianId) const;
    bool canSetGuardian(int position, const std::string& guardianId) const;
    bool isEmpty() const;
    bool isDefaultDeck() const { return guardianDeckId_ == 1; }
    // Positions 1 and 2 both occupied.
    bool canEnterTowerWithGuardian() const { return !positions_[0].empty() && !positions_[1].empty(); }

private:
    GuardianDeckModel() = default;

    int guardianDeckId_ = 0;
    std::string name_;
    std::string positions_[4];
};

}  // namespace tovra
