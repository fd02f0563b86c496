#include "Core/Source/FileSystem/FileMap.h"

#include "Core/Source/FileSystem/PackageLoader.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstring>

namespace zk {
namespace {

// A removed entry's slot: probing goes on past it.
SFileEntry* const kTombstone = reinterpret_cast<SFileEntry*>(alignof(SFileEntry));

inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

CFileMap::CFileMap() {
    m_Sentinel.next = m_Sentinel.previous = &m_Sentinel;
    m_Slots.assign(1024, nullptr);
}

CFileMap::~CFileMap() { Clear(); }

bool CFileMap::MakeKey(std::string_view name, char* key) {
    if (name.size() >= kFileNameCapacity) return false;
    for (size_t i = 0; i < name.size(); ++i) key[i] = LowerAscii(name[i]);
    key[name.size()] = '\0';
    return true;
}

std::string_view CFileMap::NamePart(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

size_t CFileMap::Probe(uint32_t hash, const char* key) const {
    const size_t mask = m_Slots.size() - 1;
    size_t firstFree = SIZE_MAX;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        SFileEntry* slot = m_Slots[i];
        if (!slot) return firstFree != SIZE_MAX ? firstFree : i;
        if (slot == kTombstone) {
            if (firstFree == SIZE_MAX) firstFree = i;
        } else if (slot->hash == hash && std::strcmp(slot->key, key) == 0) {
            return i;
        }
    }
}

SFileEntry* CFileMap::Find(std::string_view name) const {
    char key[kFileNameCapacity];
    if (!MakeKey(name, key)) return nullptr;
    const uint32_t hash = ZK_NS::HashString(key);
    const size_t mask = m_Slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        SFileEntry* slot = m_Slots[i];
        if (!slot) return nullptr;
        if (slot != kTombstone && slot->hash == hash && std::strcmp(slot->key, key) == 0) return slot;
    }
}

bool CFileMap::FillEntry(SFileEntry& entry, std::string_view path) {
    const std::string_view name = NamePart(path);
    if (path.size() >= kFileNameCapacity || name.empty()) return false;
    std::memcpy(entry.path, path.data(), path.size());
    entry.path[path.size()] = '\0';
    entry.name = entry.path + (path.size() - name.size());
    MakeKey(name, entry.key);
    entry.hash = ZK_NS::HashString(entry.key);
    return true;
}

SFileEntry* CFileMap::Allocate() {
    if (m_UsedInBlock == kBlockSize) {
        m_Blocks.push_back(std::make_unique<SFileEntry[]>(kBlockSize));
        m_UsedInBlock = 0;
    }
    return &m_Blocks.back()[m_UsedInBlock++];
}

void CFileMap::Grow() {
    std::vector<SFileEntry*> old = std::move(m_Slots);
    // Rehash at the same size when tombstones rather than entries fill it.
    const size_t size = (m_Count + 1) * 2 > old.size() / 2 ? old.size() * 2 : old.size();
    m_Slots.assign(size, nullptr);
    m_Filled = 0;
    for (SFileEntry* slot : old)
        if (slot && slot != kTombstone) Insert(slot);
}

void CFileMap::Insert(SFileEntry* entry) {
    const size_t index = Probe(entry->hash, entry->key);
    if (!m_Slots[index]) ++m_Filled;
    m_Slots[index] = entry;
}

SFileEntry* CFileMap::Add(std::string_view path, uint32_t size, const std::shared_ptr<CPackageLoader>& package,
                          uint32_t offset) {
    SFileEntry candidate;
    if (!FillEntry(candidate, path)) return nullptr;
    SFileEntry* entry = Allocate();
    std::memcpy(entry->key, candidate.key, sizeof(entry->key));
    std::memcpy(entry->path, candidate.path, sizeof(entry->path));
    entry->name = entry->path + (candidate.name - candidate.path);
    entry->hash = candidate.hash;
    entry->size = size;
    entry->package = package;
    entry->offset = offset;
    entry->previous = m_Sentinel.previous;
    entry->next = &m_Sentinel;
    m_Sentinel.previous->next = entry;
    m_Sentinel.previous = entry;
    if ((m_Filled + 1) * 4 > m_Slots.size() * 3) Grow();
    Insert(entry);
    ++m_Count;
    return entry;
}

bool CFileMap::Replace(SFileEntry* entry, std::string_view path, uint32_t size,
                       const std::shared_ptr<CPackageLoader>& package, uint32_t offset) {
    SFileEntry candidate;
    if (!FillEntry(candidate, path) || std::strcmp(candidate.key, entry->key) != 0) return false;
    std::memcpy(entry->path, candidate.path, sizeof(entry->path));
    entry->name = entry->path + (candidate.name - candidate.path);
    entry->size = size;
    entry->package = package;
    entry->offset = offset;
    return true;
}

void CFileMap::Remove(SFileEntry* entry) {
    const size_t index = Probe(entry->hash, entry->key);
    if (m_Slots[index] != entry) return;
    m_Slots[index] = kTombstone;
    entry->previous->next = entry->next;
    entry->next->previous = entry->previous;
    entry->next = entry->previous = nullptr;
    entry->package.reset();
    --m_Count;
}

void CFileMap::Clear() {
    m_Blocks.clear();
    m_UsedInBlock = kBlockSize;
    m_Sentinel.next = m_Sentinel.previous = &m_Sentinel;
    m_Slots.assign(1024, nullptr);
    m_Filled = 0;
    m_Count = 0;
}

}  // namespace zk
