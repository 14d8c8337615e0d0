// A cache with a budget, which forgets first what has gone unused longest.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qelt {

template <class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : _budget(budget) {}

    const Value* find(std::string_view key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return nullptr;
        _entries.splice(_entries.begin(), _entries, found->second);
        return &found->second->value;
    }

    // For a key that `find` has missed. The newest entry stays, whatever it costs.
    const Value& add(std::string key, Value value, std::size_t cost = 1) {
        _entries.push_front({std::move(key), std::move(value), cost});
        _index.emplace(_entries.front().key, _entries.begin());
        _spent += cost;
        while (_spent > _budget && _entries.size() > 1) {
            _spent -= _entries.back().cost;
            _index.erase(_entries.back().key);
            _entries.pop_back();
        }
        return _entries.front().value;
    }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    std::size_t _budget;
    std::size_t _spent = 0;
    std::list<Entry> _entries;  // newest first
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> _index;
};

// Adds the bytes of numbers and colours to a cache key.
template <class... Plain>
void appendToKey(std::string& key, const Plain&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

}  // namespace qelt
