#include "store/CachedIdentifierIndex.h"

namespace tovra {

void CachedIdentifierIndex::add(const std::string& type, const std::string& identifier) {
    ++changes_;
    TypeList& list = types_[type];
    list.order.push_back(identifier);
    list.positions[identifier].push_back(std::prev(list.order.end()));
}

bool CachedIdentifierIndex::addIfAbsent(const std::string& type, const std::string& identifier) {
    if (contains(type, identifier)) return false;
    add(type, identifier);
    return true;
}

bool CachedIdentifierIndex::removeOne(const std::string& type, const std::string& identifier) {
    auto t = types_.find(type);
    if (t == types_.end()) return false;
    auto p = t->second.positions.find(identifier);
    if (p == t->second.positions.end()) return false;
    ++changes_;
    t->second.order.erase(p->second.front());
    p->second.pop_front();
    if (p->second.empty()) t->second.positions.erase(p);
    if (t->second.order.empty()) types_.erase(t);
    return true;
}

size_t CachedIdentifierIndex::removeAll(const std::string& type, const std::string& identifier) {
    auto t = types_.find(type);
    if (t == types_.end()) return 0;
    auto p = t->second.positions.find(identifier);
    if (p == t->second.positions.end()) return 0;
    ++changes_;
    const size_t removed = p->second.size();
    for (const auto& position : p->second) t->second.order.erase(position);
    t->second.positions.erase(p);
    if (t->second.order.empty()) types_.erase(t);
    return removed;
}

bool CachedIdentifierIndex::contains(const std::string& type, const std::string& identifier) const {
    auto t = types_.find(type);
    return t != types_.end() && t->second.positions.count(identifier) != 0;
}

std::vector<std::string> CachedIdentifierIndex::identifiers(const std::string& type) const {
    auto t = types_.find(type);
    if (t == types_.end()) return {};
    return std::vector<std::string>(t->second.order.begin(), t->second.order.end());
}

bool CachedIdentifierIndex::hasType(const std::string& type) const { return types_.count(type) != 0; }

std::vector<std::string> CachedIdentifierIndex::types() const {
    std::vector<std::string> out;
    for (const auto& [type, list] : types_) out.push_back(type);
    return out;
}

void CachedIdentifierIndex::eraseType(const std::string& type) {
    ++changes_;
    types_.erase(type);
}

void CachedIdentifierIndex::clear() {
    ++changes_;
    types_.clear();
}

size_t CachedIdentifierIndex::size() const {
    size_t n = 0;
    for (const auto& [type, list] : types_) n += list.order.size();
    return n;
}

}  // namespace tovra
