// The containers that hold config rows by id. They can be declared with rows that are only forward-declared.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qelt {

void diagnoseMissingRow(const char* table, std::int64_t key);
void diagnoseMissingRow(const char* table, std::int64_t key, std::int64_t level);

// Rows by key; iterating gives them by ascending key. Adding a row moves the others.
template <class Row>
class ConfigTable {
public:
    // `source` is the SQL table that the rows come from.
    explicit ConfigTable(const char* source) : _source(source) {}

    const char* source() const { return _source; }

    const Row* find(std::int64_t key) const {
        const std::size_t at = placeOf(key);
        return at < _keys.size() && _keys[at] == key ? &_rows[at] : nullptr;
    }
    bool contains(std::int64_t key) const { return std::binary_search(_keys.begin(), _keys.end(), key); }

    // A missing row gives an empty one and a diagnostic.
    const Row& operator[](std::int64_t key) const {
        if (const Row* row = find(key)) return *row;
        diagnoseMissingRow(_source, key);
        static const Row empty{};
        return empty;
    }

    // The row to write to, added empty when there is none.
    Row& edit(int key) {
        const std::size_t at = placeOf(key);
        if (at == _keys.size() || _keys[at] != key) {
            _keys.insert(_keys.begin() + at, key);
            _rows.insert(_rows.begin() + at, Row{});
        }
        return _rows[at];
    }

    void clear() {
        _keys.clear();
        _rows.clear();
    }

    const std::vector<int>& keys() const { return _keys; }
    std::size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::size_t placeOf(std::int64_t key) const {
        return std::lower_bound(_keys.begin(), _keys.end(), key) - _keys.begin();
    }

    const char* _source;
    std::vector<int> _keys;
    std::vector<Row> _rows;
};

// Rows by key and level: `cfgBuildingUp[bid][level]`, or quietly `cfgBuildingUp.find(bid, level)`.
template <class Row>
class LevelTable {
public:
    struct Levels {
        const LevelTable& table;
        std::int64_t key;

        // A missing row gives an empty one and a diagnostic.
        const Row& operator[](std::int64_t level) const {
            if (const Row* row = table.find(key, level)) return *row;
            diagnoseMissingRow(table.source(), key, level);
            static const Row empty{};
            return empty;
        }
    };

    explicit LevelTable(const char* source) : _rows(source) {}

    const char* source() const { return _rows.source(); }

    // Whether a row can be kept under these two numbers.
    static constexpr bool fits(std::int64_t key, std::int64_t level) {
        return key >= 0 && key < kKeyLimit && level >= 0 && level < kLevelLimit;
    }

    const Row* find(std::int64_t key, std::int64_t level) const {
        return fits(key, level) ? _rows.find(packed(key, level)) : nullptr;
    }
    Levels operator[](std::int64_t key) const { return {*this, key}; }
    Row& edit(int key, int level) { return _rows.edit(packed(key, level)); }
    void clear() { _rows.clear(); }

    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    // By key, then by level.
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    static constexpr int kKeyLimit = 200'000;
    static constexpr int kLevelLimit = 10'000;
    static constexpr int packed(std::int64_t key, std::int64_t level) { return int(key * kLevelLimit + level); }

    ConfigTable<Row> _rows;
};

}  // namespace qelt
