// tovra::GuardiansRegularManager: the player's regular guardians, at most
// Config::REGULAR_GUARDIAN_COUNT of the owned ones, offered as allies when no deck is used. The
// list is the player's own choice, kept only on the device under the setting "regular_ids" as
// the ids joined with "," in ascending numeric order; it stays in that order after every
// change. A process-wide instance, never destroyed; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tovra {

class GuardianInfoModel;

class GuardiansRegularManager {
public:
    using Guardians = std::vector<std::shared_ptr<GuardianInfoModel>>;

    static GuardiansRegularManager* getInstance();

    // Same as load().
    void init() { load(); }
    // Reads the stored list; false (and an empty list) when nothing is stored.
    bool load();
    // Stores the list; an empty list writes nothing (the stored text stays) and gives false.
    bool save();
    // Keeps the saved ids that are still owned, fills up to the regular count with the other
    // owned guardians in ascending id order and saves. A guardian without an id is skipped.
    bool sync(const Guardians& guardians);
    // The ids of the first regular-count guardians, in the order given, become the list.
    bool updateRegulars(const Guardians& guardians);
    // The strongest guardians (highest total battle status) become the list; sorts the list
    // given in place.
    bool updateRecommendRegulars(Guardians& guardians);
    // Replaces oldId by newId in the list (appends newId when oldId is absent); not saved.
    bool changeRegular(const std::string& newId, const std::string& oldId);

    // The regulars, or (past the regular count) the others, in ascending id order; sorts the
    // list given.
    Guardians extractRegulars(Guardians& guardians) const;
    Guardians extractReserves(Guardians& guardians) const;
    Guardians extract(Guardians& guardians, bool wantRegulars) const;

    const std::vector<std::string>& getRegularIds() const { return ids_; }

private:
    GuardiansRegularManager() = default;
    void sortIds();
    // Splits guardians (sorted by id) into those whose id is in the list and the others.
    void mergeWalk(const Guardians& sorted, Guardians* regulars, Guardians* others) const;

    std::vector<std::string> ids_;
};

}  // namespace tovra
