// CachedIdentifierIndex: the document store's record of which identifiers it put into the
// caches, as an ordered multiset of (type, identifier) pairs: ordered by type, and within a
// type by insertion, with duplicates allowed. Beside each type's ordered list a hash map finds
// an identifier's pairs in O(1), so adding, testing and removing a pair never scans the list.
// Not thread-safe: the store's lock guards it.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovra {

class CachedIdentifierIndex {
public:
    // Appends a pair after any equal ones.
    void add(const std::string& type, const std::string& identifier);
    // Appends only when the type has no equal pair; true when it was added.
    bool addIfAbsent(const std::string& type, const std::string& identifier);
    // Erases the first equal pair of the type; false when there is none.
    bool removeOne(const std::string& type, const std::string& identifier);
    // Erases every equal pair of the type; how many there were.
    size_t removeAll(const std::string& type, const std::string& identifier);
    bool contains(const std::string& type, const std::string& identifier) const;
    // The type's identifiers in insertion order, duplicates included.
    std::vector<std::string> identifiers(const std::string& type) const;
    // Calls visit(identifier) for each of them in that order, without copying the list.
    template <class Visit>
    void forEachIdentifier(const std::string& type, Visit&& visit) const {
        const auto t = types_.find(type);
        if (t == types_.end()) return;
        for (const auto& identifier : t->second.order) visit(identifier);
    }
    bool hasType(const std::string& type) const;
    // A count of the changes made so far (adds and removals of pairs, erasures, clears); it only
    // grows, so an equal count means the index is as it was when the count was read.
    uint64_t changes() const { return changes_; }
    // Types that have pairs, in type order.
    std::vector<std::string> types() const;
    void eraseType(const std::string& type);
    void clear();
    size_t size() const;

private:
    struct TypeList {
        std::list<std::string> order;
        std::unordered_map<std::string, std::deque<std::list<std::string>::iterator>> positions;
    };
    std::map<std::string, TypeList> types_;
    uint64_t changes_ = 0;
};

}  // namespace tovra
