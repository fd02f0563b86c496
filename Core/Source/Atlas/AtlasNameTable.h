#pragma once
// The atlas manager's table from texture name to record. Look-ups run by the
// thousand per frame, so it is laid out for them: an open-addressed array of
// 16-byte slots (part of the name's hash, its length, where its bytes lie,
// which record), the names' bytes back to back, and the records in a deque
// that never moves them (GetUV hands out references).

#include "Core/Source/Atlas/AtlasTypes.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class CAtlasNameTable {
public:
    void Clear();
    size_t Size() const { return m_Records.size(); }

    // The record of exactly this name, a new empty one when the name is new;
    // null when the table cannot hold more name bytes.
    atlas_data* FindOrAdd(std::string_view name);
    // The record of exactly this name.
    const atlas_data* Find(std::string_view name) const;
    // The record whose name equals the query with ASCII A to Z lower-cased.
    const atlas_data* FindLowered(std::string_view query) const;

private:
    struct SSlot {
        uint32_t hashHigh = 0;
        uint32_t length = 0;
        uint32_t nameOffset = 0;
        uint32_t record = 0;  // index + 1; 0 marks an empty slot
    };

    template <class Equal>
    const SSlot* Probe(std::string_view name, uint64_t hash, Equal equal) const;
    void Grow();

    std::vector<SSlot> m_Slots;  // a power of two in size, at most half full
    std::string m_Names;
    std::deque<atlas_data> m_Records;
};

}  // namespace zk
