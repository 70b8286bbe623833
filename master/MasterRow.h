// tovra::MasterRow: one converted master row, column name to text. A flat vector of pairs
// kept sorted by column, so building one costs a single allocation (and the texts longer than
// a short string) and a lookup is a binary search; the interface is the map subset the record
// readers use. One value per column name (the first one given wins). A plain value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovra {

class MasterRow {
public:
    using value_type = std::pair<std::string, std::string>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    MasterRow() = default;
    MasterRow(std::initializer_list<value_type> entries) : m_entries(entries) { seal(); }

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

    const_iterator find(std::string_view column) const
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), column,
                                         [](const value_type& entry, std::string_view key) { return entry.first < key; });
        return it != m_entries.end() && it->first == column ? it : m_entries.end();
    }
    std::size_t count(std::string_view column) const { return find(column) == end() ? 0 : 1; }
    // Throws std::out_of_range for an absent column, as a map's at() does.
    const std::string& at(std::string_view column) const
    {
        const auto it = find(column);
        if (it == end()) {
            throw std::out_of_range("no column " + std::string(column));
        }
        return it->second;
    }

    bool operator==(const MasterRow& other) const { return m_entries == other.m_entries; }

    // Building: append in any order, then seal() once.
    void reserve(std::size_t count) { m_entries.reserve(count); }
    void append(std::string column, std::string text) { m_entries.emplace_back(std::move(column), std::move(text)); }
    void seal()
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const value_type& a, const value_type& b) { return a.first < b.first; });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const value_type& a, const value_type& b) { return a.first == b.first; }),
                        m_entries.end());
    }

private:
    std::vector<value_type> m_entries;
};

}  // namespace tovra
