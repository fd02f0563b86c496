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
        Iterator(TableType* table, size_t index) : m_table(table), m_index(index) { SkipFree(); }
        // A const iterator from a mutable one.
        template <bool Other, class = std::enable_if_t<Const && !Other>>
        Iterator(const Iterator<Other>& other) : m_table(other.m_table), m_index(other.m_index) {}

        EntryType& operator*() const { return m_table->m_entries[m_index]; }
        EntryType* operator->() const { return &m_table->m_entries[m_index]; }
        Iterator& operator++() {
            ++m_index;
            SkipFree();
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_index == b.m_index; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.m_index != b.m_index; }

    private:
        friend class TGuidTable;
        template <bool>
        friend class Iterator;
        void SkipFree() {
            while (m_index < m_table->m_capacity && !IsFull(m_table->m_control[m_index])) ++m_index;
        }
        TableType* m_table = nullptr;
        size_t m_index = 0;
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
        std::swap(m_control, other.m_control);
        std::swap(m_entries, other.m_entries);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_size, other.m_size);
        std::swap(m_growthLeft, other.m_growthLeft);
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Entries the table holds before it grows (empties and tombstones).
    size_t capacity() const { return m_capacity; }
    size_t tombstones() const { return MaxLoad(m_capacity) - m_size - m_growthLeft; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_capacity); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_capacity); }

    iterator find(const MORL_GUID& key) { return iterator(this, FindIndex(key)); }
    const_iterator find(const MORL_GUID& key) const { return const_iterator(this, FindIndex(key)); }
    size_t count(const MORL_GUID& key) const { return FindIndex(key) == m_capacity ? 0 : 1; }
    bool contains(const MORL_GUID& key) const { return FindIndex(key) != m_capacity; }

    // The value of the key, default-made when the key is new.
    Value& operator[](const MORL_GUID& key) {
        const size_t index = FindOrInsert(key);  // may move the entries
        return m_entries[index].second;
    }

    // Answers the entry after the erased one.
    iterator erase(const_iterator position) {
        EraseAt(position.m_index);
        return iterator(this, position.m_index + 1);
    }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    size_t erase(const MORL_GUID& key) {
        const size_t index = FindIndex(key);
        if (index == m_capacity) return 0;
        EraseAt(index);
        return 1;
    }

    // Hints that the key is about to be looked up or inserted: Prefetch
    // starts loading the control bytes of the key's first group,
    // PrefetchEntry (once those have arrived) the entry the key holds or
    // would take there. Callers issue them ahead of other work, so that the
    // cache misses of several tables overlap with it.
    void Prefetch(const MORL_GUID& key) const {
        if (m_capacity == 0) return;
        PrefetchCacheLine(m_control + (Hash(key).group & GroupMask()) * kGroupWidth, false);
    }
    void PrefetchEntry(const MORL_GUID& key) const {
        if (m_capacity == 0) return;
        const SHash hash = Hash(key);
        const size_t group = (hash.group & GroupMask()) * kGroupWidth;
        uint32_t match = MatchByte(m_control + group, hash.control);
        if (!match) match = MatchFree(m_control + group);
        if (!match) return;
        const char* entry = reinterpret_cast<const char*>(&m_entries[group + LowestBit(match)]);
        PrefetchCacheLine(entry, true);
        PrefetchCacheLine(entry + sizeof(Entry) - 1, true);
    }

    // Empties the table and keeps its size.
    void clear() {
        if (m_capacity == 0) return;
        for (size_t i = 0; i < m_capacity; ++i)
            if (IsFull(m_control[i])) m_entries[i].~Entry();
        std::memset(m_control, kEmpty, m_capacity);
        m_size = 0;
        m_growthLeft = MaxLoad(m_capacity);
    }

    // Room for count entries without growing.
    void reserve(size_t count) {
        size_t capacity = m_capacity ? m_capacity : kGroupWidth;
        while (MaxLoad(capacity) < count) capacity *= 2;
        if (capacity != m_capacity) Rebuild(capacity);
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

    size_t GroupMask() const { return m_capacity / kGroupWidth - 1; }

    // The entry of the key, or m_capacity.
    size_t FindIndex(const MORL_GUID& key) const {
        if (m_size == 0) return m_capacity;
        const SHash hash = Hash(key);
        const size_t mask = GroupMask();
        size_t group = hash.group & mask;
        for (size_t step = 1;; ++step) {
            const uint8_t* control = m_control + group * kGroupWidth;
            for (uint32_t match = MatchByte(control, hash.control); match; match &= match - 1) {
                const size_t index = group * kGroupWidth + LowestBit(match);
                if (m_entries[index].first == key) return index;
            }
            if (MatchByte(control, kEmpty)) return m_capacity;
            if (step > mask) return m_capacity;  // every group seen (tombstones only)
            group = (group + step) & mask;
        }
    }

    size_t FindOrInsert(const MORL_GUID& key) {
        const size_t found = FindIndex(key);
        if (found != m_capacity) return found;
        if (m_capacity == 0) Rebuild(kGroupWidth);
        // A table emptied after being full (a scene unloaded) keeps its
        // tombstones; they go before it fills again, in place.
        const size_t tombstoneCount = tombstones();
        if (tombstoneCount >= m_capacity / 16 && tombstoneCount > m_size * 2) DropTombstones();
        size_t index = FreeIndexFor(key);
        if (m_control[index] == kEmpty && m_growthLeft == 0) {
            // Full: rebuild at the same size when tombstones take much of
            // the room, else twice the size.
            Rebuild(m_size * 2 < MaxLoad(m_capacity) ? m_capacity : m_capacity * 2);
            index = FreeIndexFor(key);
        }
        if (m_control[index] == kEmpty) --m_growthLeft;
        m_control[index] = Hash(key).control;
        new (&m_entries[index]) Entry{key, Value()};
        ++m_size;
        return index;
    }

    // The first empty entry or tombstone on the key's probe path.
    size_t FreeIndexFor(const MORL_GUID& key) const {
        const size_t mask = GroupMask();
        size_t group = Hash(key).group & mask;
        for (size_t step = 1;; ++step) {
            const uint32_t free = MatchFree(m_control + group * kGroupWidth);
            if (free) return group * kGroupWidth + LowestBit(free);
            group = (group + step) & mask;
        }
    }

    void EraseAt(size_t index) {
        m_entries[index].~Entry();
        --m_size;
        // A group that still has an empty entry was never full, so no probe
        // went on past it: the entry can become empty too.
        const uint8_t* group = m_control + (index & ~(kGroupWidth - 1));
        if (MatchByte(group, kEmpty)) {
            m_control[index] = kEmpty;
            ++m_growthLeft;
        } else {
            m_control[index] = kDeleted;
        }
    }

    void Rebuild(size_t capacity) {
        uint8_t* oldControl = m_control;
        Entry* oldEntries = m_entries;
        const size_t oldCapacity = m_capacity;
        m_control = static_cast<uint8_t*>(::operator new(capacity, std::align_val_t(kGroupWidth)));
        m_entries = static_cast<Entry*>(::operator new(capacity * sizeof(Entry), std::align_val_t(alignof(Entry))));
        std::memset(m_control, kEmpty, capacity);
        m_capacity = capacity;
        m_growthLeft = MaxLoad(capacity) - m_size;
        for (size_t i = 0; i < oldCapacity; ++i) {
            if (!IsFull(oldControl[i])) continue;
            const size_t index = FreeIndexFor(oldEntries[i].first);
            m_control[index] = oldControl[i];
            new (&m_entries[index]) Entry(std::move(oldEntries[i]));
            oldEntries[i].~Entry();
        }
        Free(oldControl, oldEntries);
    }

    // Moves the live entries aside and puts them back into the emptied
    // arrays: no allocation of the table's size, cheap while few are live.
    void DropTombstones() {
        std::vector<Entry> live;
        live.reserve(m_size);
        for (size_t i = 0; i < m_capacity; ++i) {
            if (!IsFull(m_control[i])) continue;
            live.push_back(std::move(m_entries[i]));
            m_entries[i].~Entry();
        }
        std::memset(m_control, kEmpty, m_capacity);
        m_growthLeft = MaxLoad(m_capacity) - m_size;
        for (Entry& entry : live) {
            const size_t index = FreeIndexFor(entry.first);
            m_control[index] = Hash(entry.first).control;
            new (&m_entries[index]) Entry(std::move(entry));
        }
    }

    void Release() {
        if (m_capacity == 0) return;
        for (size_t i = 0; i < m_capacity; ++i)
            if (IsFull(m_control[i])) m_entries[i].~Entry();
        Free(m_control, m_entries);
        m_control = nullptr;
        m_entries = nullptr;
        m_capacity = m_size = m_growthLeft = 0;
    }

    static void Free(uint8_t* control, Entry* entries) {
        if (control) ::operator delete(control, std::align_val_t(kGroupWidth));
        if (entries) ::operator delete(entries, std::align_val_t(alignof(Entry)));
    }

    uint8_t* m_control = nullptr;
    Entry* m_entries = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
    size_t m_growthLeft = 0;
};

}  // namespace zk
