#include "Core/Source/Atlas/AtlasNameTable.h"

#include "Core/Source/Atlas/AtlasNameHash.h"

#include <cstring>
#include <limits>

namespace zk {
namespace {

constexpr size_t kAtlasTableFirstSize = 64;

uint32_t AtlasHashHigh(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

}  // namespace

void CAtlasNameTable::Clear() {
    m_Slots.clear();
    m_Names.clear();
    m_Records.clear();
}

template <class Equal>
const CAtlasNameTable::SSlot* CAtlasNameTable::Probe(std::string_view name, uint64_t hash, Equal equal) const {
    if (m_Slots.empty()) return nullptr;
    const size_t mask = m_Slots.size() - 1;
    const uint32_t high = AtlasHashHigh(hash);
    for (size_t at = static_cast<size_t>(hash) & mask;; at = (at + 1) & mask) {
        const SSlot& slot = m_Slots[at];
        if (slot.record == 0) return &slot;
        if (slot.hashHigh == high && slot.length == name.size() &&
            equal(name, std::string_view(m_Names.data() + slot.nameOffset, slot.length)))
            return &slot;
    }
}

const atlas_data* CAtlasNameTable::Find(std::string_view name) const {
    const SSlot* slot =
        Probe(name, SAtlasNameHash{}(name), [](std::string_view a, std::string_view b) { return a == b; });
    return slot && slot->record ? &m_Records[slot->record - 1] : nullptr;
}

const atlas_data* CAtlasNameTable::FindLowered(std::string_view query) const {
    const SSlot* slot = Probe(query, SAtlasNameHash{}(query), [](std::string_view q, std::string_view stored) {
        return SAtlasNameEqual{}(SAtlasLoweredName{q}, stored);
    });
    return slot && slot->record ? &m_Records[slot->record - 1] : nullptr;
}

atlas_data* CAtlasNameTable::FindOrAdd(std::string_view name) {
    const uint64_t hash = SAtlasNameHash{}(name);
    auto exact = [](std::string_view a, std::string_view b) { return a == b; };
    if (const SSlot* slot = Probe(name, hash, exact); slot && slot->record) return &m_Records[slot->record - 1];
    constexpr size_t kMax = std::numeric_limits<uint32_t>::max();
    if (m_Names.size() + name.size() > kMax || m_Records.size() + 1 >= kMax) return nullptr;
    if ((m_Records.size() + 1) * 2 > m_Slots.size()) Grow();
    SSlot* slot = const_cast<SSlot*>(Probe(name, hash, exact));
    slot->hashHigh = AtlasHashHigh(hash);
    slot->length = static_cast<uint32_t>(name.size());
    slot->nameOffset = static_cast<uint32_t>(m_Names.size());
    m_Names.append(name);
    m_Records.emplace_back();
    slot->record = static_cast<uint32_t>(m_Records.size());
    return &m_Records.back();
}

void CAtlasNameTable::Grow() {
    std::vector<SSlot> old;
    old.swap(m_Slots);
    m_Slots.resize(old.empty() ? kAtlasTableFirstSize : old.size() * 2);
    const size_t mask = m_Slots.size() - 1;
    for (const SSlot& slot : old) {
        if (slot.record == 0) continue;
        const uint64_t hash = SAtlasNameHash{}(std::string_view(m_Names.data() + slot.nameOffset, slot.length));
        size_t at = static_cast<size_t>(hash) & mask;
        while (m_Slots[at].record != 0) at = (at + 1) & mask;
        m_Slots[at] = slot;
    }
}

}  // namespace zk
