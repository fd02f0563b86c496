#pragma once
// Hashing of texture names for the atlas look-ups, which run by the thousand
// per frame. Every name hashes as if ASCII A to Z were lower-cased, so a
// query can be matched lower-cased without copying it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zk {

// A query that matches a stored name equal to its lower-cased form.
struct SAtlasLoweredName {
    std::string_view text;
};

struct SAtlasNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
    size_t operator()(SAtlasLoweredName name) const { return (*this)(name.text); }
};

struct SAtlasNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(SAtlasLoweredName query, std::string_view stored) const;
    bool operator()(std::string_view stored, SAtlasLoweredName query) const { return (*this)(query, stored); }
};

}  // namespace zk
