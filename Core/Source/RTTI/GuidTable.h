#pragma once
// TGuidTable: an identity-keyed table for the maps that every object passes
// through when it is created and destroyed (a hierarchy's objects, the engine
// root's registry). One flat array of entries with a byte of control per
// entry, probed sixteen control bytes at a time: a look-up reads the control
// bytes (small enough to stay in cache) and then one entry, where a node-based
// map reads a bucket and a chain of separately allocated nodes, and allocates
// a node per insertion.
//
// Entries hash with HashGuid; its value is spread by a multiplication to pick
// the first group of sixteen entries, and its low seven bits are kept in the
// control byte to skip entries whose key cannot match. Groups are probed in
// triangular order, which visits every group of a power-of-two table.
//
// Erasing leaves a tombstone only in a group that has been full (a probe may
// have passed through it); otherwise the entry becomes empty again.
// Tombstones are cleared when the table rebuilds itself instead of growing,
// and in place by an insertion that finds them outnumbering the live entries.
// Entries never move except when the table grows or rebuilds (an insertion),
// so erasing while iterating is safe: erase(iterator) answers the next entry.
// Not synchronised: the owners lock around it as they did around the map.

#include "Core/Source/RTTI/Guid.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk {

// Starts loading the cache line of the address. An instruction of its own on
// x86: g++ 12 drops __builtin_prefetch of an address loaded through a
// reference as dead code.
inline void PrefetchCacheLine(const void* address, bool forWrite) {
#if defined(__x86_64__) || defined(__i386__)
    if (forWrite)
        asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(address)));
    else
        asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    if (forWrite)
        __builtin_prefetch(address, 1);
    else
        __builtin_prefetch(address, 0);
#endif
}

template <class Value>
class TGuidTable {
public:
    struct Entry {
        MORL_GUID first;
        Value second;
    };

    template <bool Const>
    class Iterator {
    public:
        using TableType = std::conditional_t<Const, const TGuidTable, TGuidTable>;
        using EntryType = std::conditional_t<Const, const Entry, Entry>;

        Iterator() = default;
        Iterator(TableType* table, size_t index) : m_Table(table), m_Index(index) { SkipFree(); }
        // A const iterator from a mutable one.
        template <bool Other, class = std::enable_if_t<Const && !Other>>
        Iterator(const Iterator<Other>& other) : m_Table(other.m_Table), m_Index(other.m_Index) {}

        EntryType& operator*() const { return m_Table->m_Entries[m_Index]; }
        EntryType* operator->() const { return &m_Table->m_Entries[m_Index]; }
        Iterator& operator++() {
            ++m_Index;
            SkipFree();
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_Index == b.m_Index; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.m_Index != b.m_Index; }

    private:
        friend class TGuidTable;
        template <bool>
        friend class Iterator;
        void SkipFree() {
            while (m_Index < m_Table->m_Capacity && !IsFull(m_Table->m_Control[m_Index])) ++m_Index;
        }
        TableType* m_Table = nullptr;
        size_t m_Index = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    TGuidTable() = default;
    ~TGuidTable() { Release(); }
    TGuidTable(const TGuidTable&) = delete;
    TGuidTable& operator=(const TGuidTable&) = delete;
    TGuidTable(TGuidTable&& other) noexcept { swap(other); }
    TGuidTable& operator=(TGuidTable&& other) noexcept {
        if (this != &other) {
            Release();
            swap(other);
        }
        return *this;
    }

    void swap(TGuidTable& other) noexcept {
        std::swap(m_Control, other.m_Control);
        std::swap(m_Entries, other.m_Entries);
        std::swap(m_Capacity, other.m_Capacity);
        std::swap(m_Size, other.m_Size);
        std::swap(m_GrowthLeft, other.m_GrowthLeft);
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // Entries the table holds before it grows (empties and tombstones).
    size_t capacity() const { return m_Capacity; }
    size_t tombstones() const { return MaxLoad(m_Capacity) - m_Size - m_GrowthLeft; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_Capacity); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_Capacity); }

    iterator find(const MORL_GUID& key) { return iterator(this, FindIndex(key)); }
    const_iterator find(const MORL_GUID& key) const { return const_iterator(this, FindIndex(key)); }
    size_t count(const MORL_GUID& key) const { return FindIndex(key) == m_Capacity ? 0 : 1; }
    bool contains(const MORL_GUID& key) const { return FindIndex(key) != m_Capacity; }

    // The value of the key, default-made when the key is new.
    Value& operator[](const MORL_GUID& key) {
        const size_t index = FindOrInsert(key);  // may move the entries
        return m_Entries[index].second;
    }

    // Answers the entry after the erased one.
    iterator erase(const_iterator position) {
        EraseAt(position.m_Index);
        return iterator(this, position.m_Index + 1);
    }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    size_t erase(const MORL_GUID& key) {
        const size_t index = FindIndex(key);
        if (index == m_Capacity) return 0;
        EraseAt(index);
        return 1;
    }

    // Hints that the key is about to be looked up or inserted: Prefetch
    // starts loading the control bytes of the key's first group,
    // PrefetchEntry (once those have arrived) the entry the key holds or
    // would take there. Callers issue them ahead of other work, so that the
    // cache misses of several tables overlap with it.
    void Prefetch(const MORL_GUID& key) const {
        if (m_Capacity == 0) return;
        PrefetchCacheLine(m_Control + (Hash(key).group & GroupMask()) * kGroupWidth, false);
    }
    void PrefetchEntry(const MORL_GUID& key) const {
        if (m_Capacity == 0) return;
        const SHash hash = Hash(key);
        const size_t group = (hash.group & GroupMask()) * kGroupWidth;
        uint32_t match = MatchByte(m_Control + group, hash.control);
        if (!match) match = MatchFree(m_Control + group);
        if (!match) return;
        const char* entry = reinterpret_cast<const char*>(&m_Entries[group + LowestBit(match)]);
        PrefetchCacheLine(entry, true);
        PrefetchCacheLine(entry + sizeof(Entry) - 1, true);
    }

    // Empties the table and keeps its size.
    void clear() {
        if (m_Capacity == 0) return;
        for (size_t i = 0; i < m_Capacity; ++i)
            if (IsFull(m_Control[i])) m_Entries[i].~Entry();
        std::memset(m_Control, kEmpty, m_Capacity);
        m_Size = 0;
        m_GrowthLeft = MaxLoad(m_Capacity);
    }

    // Room for count entries without growing.
    void reserve(size_t count) {
        size_t capacity = m_Capacity ? m_Capacity : kGroupWidth;
        while (MaxLoad(capacity) < count) capacity *= 2;
        if (capacity != m_Capacity) Rebuild(capacity);
    }

private:
    static constexpr size_t kGroupWidth = 16;
    static constexpr uint8_t kEmpty = 0x80;
    static constexpr uint8_t kDeleted = 0xFE;

    static bool IsFull(uint8_t control) { return (control & 0x80) == 0; }
    // Seven eighths of the entries may hold keys or tombstones.
    static size_t MaxLoad(size_t capacity) { return capacity - capacity / 8; }

    struct SHash {
        size_t group;     // first group probed (unmasked)
        uint8_t control;  // the seven bits kept in the control byte
    };
    static SHash Hash(const MORL_GUID& key) {
        const uint32_t hash = HashGuid(key);
        const uint64_t spread = static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return {static_cast<size_t>(spread >> 40), static_cast<uint8_t>(hash & 0x7F)};
    }

    // Bit i set: control byte i of the group matches.
    static uint32_t MatchByte(const uint8_t* group, uint8_t value) {
#if defined(__SSE2__)
        const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(group));
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(value)))));
#else
        uint32_t mask = 0;
        for (size_t i = 0; i < kGroupWidth; ++i)
            if (group[i] == value) mask |= 1u << i;
        return mask;
#endif
    }
    // Empty or tombstone: the high bit.
    static uint32_t MatchFree(const uint8_t* group) {
#if defined(__SSE2__)
        const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(group));
        return static_cast<uint32_t>(_mm_movemask_epi8(bytes));
#else
        uint32_t mask = 0;
        for (size_t i = 0; i < kGroupWidth; ++i)
            if (group[i] & 0x80) mask |= 1u << i;
        return mask;
#endif
    }
    static unsigned LowestBit(uint32_t mask) { return static_cast<unsigned>(__builtin_ctz(mask)); }

    size_t GroupMask() const { return m_Capacity / kGroupWidth - 1; }

    // The entry of the key, or m_Capacity.
    size_t FindIndex(const MORL_GUID& key) const {
        if (m_Size == 0) return m_Capacity;
        const SHash hash = Hash(key);
        const size_t mask = GroupMask();
        size_t group = hash.group & mask;
        for (size_t step = 1;; ++step) {
            const uint8_t* control = m_Control + group * kGroupWidth;
            for (uint32_t match = MatchByte(control, hash.control); match; match &= match - 1) {
                const size_t index = group * kGroupWidth + LowestBit(match);
                if (m_Entries[index].first == key) return index;
            }
            if (MatchByte(control, kEmpty)) return m_Capacity;
            if (step > mask) return m_Capacity;  // every group seen (tombstones only)
            group = (group + step) & mask;
        }
    }

    size_t FindOrInsert(const MORL_GUID& key) {
        const size_t found = FindIndex(key);
        if (found != m_Capacity) return found;
        if (m_Capacity == 0) Rebuild(kGroupWidth);
        // A table emptied after being full (a scene unloaded) keeps its
        // tombstones; they go before it fills again, in place.
        const size_t tombstoneCount = tombstones();
        if (tombstoneCount >= m_Capacity / 16 && tombstoneCount > m_Size * 2) DropTombstones();
        size_t index = FreeIndexFor(key);
        if (m_Control[index] == kEmpty && m_GrowthLeft == 0) {
            // Full: rebuild at the same size when tombstones take much of
            // the room, else twice the size.
            Rebuild(m_Size * 2 < MaxLoad(m_Capacity) ? m_Capacity : m_Capacity * 2);
            index = FreeIndexFor(key);
        }
        if (m_Control[index] == kEmpty) --m_GrowthLeft;
        m_Control[index] = Hash(key).control;
        new (&m_Entries[index]) Entry{key, Value()};
        ++m_Size;
        return index;
    }

    // The first empty entry or tombstone on the key's probe path.
    size_t FreeIndexFor(const MORL_GUID& key) const {
        const size_t mask = GroupMask();
        size_t group = Hash(key).group & mask;
        for (size_t step = 1;; ++step) {
            const uint32_t free = MatchFree(m_Control + group * kGroupWidth);
            if (free) return group * kGroupWidth + LowestBit(free);
            group = (group + step) & mask;
        }
    }

    void EraseAt(size_t index) {
        m_Entries[index].~Entry();
        --m_Size;
        // A group that still has an empty entry was never full, so no probe
        // went on past it: the entry can become empty too.
        const uint8_t* group = m_Control + (index & ~(kGroupWidth - 1));
        if (MatchByte(group, kEmpty)) {
            m_Control[index] = kEmpty;
            ++m_GrowthLeft;
        } else {
            m_Control[index] = kDeleted;
        }
    }

    void Rebuild(size_t capacity) {
        uint8_t* oldControl = m_Control;
        Entry* oldEntries = m_Entries;
        const size_t oldCapacity = m_Capacity;
        m_Control = static_cast<uint8_t*>(::operator new(capacity, std::align_val_t(kGroupWidth)));
        m_Entries = static_cast<Entry*>(::operator new(capacity * sizeof(Entry), std::align_val_t(alignof(Entry))));
        std::memset(m_Control, kEmpty, capacity);
        m_Capacity = capacity;
        m_GrowthLeft = MaxLoad(capacity) - m_Size;
        for (size_t i = 0; i < oldCapacity; ++i) {
            if (!IsFull(oldControl[i])) continue;
            const size_t index = FreeIndexFor(oldEntries[i].first);
            m_Control[index] = oldControl[i];
            new (&m_Entries[index]) Entry(std::move(oldEntries[i]));
            oldEntries[i].~Entry();
        }
        Free(oldControl, oldEntries);
    }

    // Moves the live entries aside and puts them back into the emptied
    // arrays: no allocation of the table's size, cheap while few are live.
    void DropTombstones() {
        std::vector<Entry> live;
        live.reserve(m_Size);
        for (size_t i = 0; i < m_Capacity; ++i) {
            if (!IsFull(m_Control[i])) continue;
            live.push_back(std::move(m_Entries[i]));
            m_Entries[i].~Entry();
        }
        std::memset(m_Control, kEmpty, m_Capacity);
        m_GrowthLeft = MaxLoad(m_Capacity) - m_Size;
        for (Entry& entry : live) {
            const size_t index = FreeIndexFor(entry.first);
            m_Control[index] = Hash(entry.first).control;
            new (&m_Entries[index]) Entry(std::move(entry));
        }
    }

    void Release() {
        if (m_Capacity == 0) return;
        for (size_t i = 0; i < m_Capacity; ++i)
            if (IsFull(m_Control[i])) m_Entries[i].~Entry();
        Free(m_Control, m_Entries);
        m_Control = nullptr;
        m_Entries = nullptr;
        m_Capacity = m_Size = m_GrowthLeft = 0;
    }

    static void Free(uint8_t* control, Entry* entries) {
        if (control) ::operator delete(control, std::align_val_t(kGroupWidth));
        if (entries) ::operator delete(entries, std::align_val_t(alignof(Entry)));
    }

    uint8_t* m_Control = nullptr;
    Entry* m_Entries = nullptr;
    size_t m_Capacity = 0;
    size_t m_Size = 0;
    size_t m_GrowthLeft = 0;
};

}  // namespace zk
