#pragma once
// The file system's flat map of registered files: one entry per lower-cased
// file name, found through a hash set keyed by the name's 32-bit hash, and
// chained in registration order for every enumeration. Entries are carved
// from blocks of 256 so that registering tens of thousands of files costs no
// allocation per file; a removed entry's memory is not reused until the map
// is cleared.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class CPackageLoader;

inline constexpr size_t kFileNameCapacity = 260;  // 259 bytes and a terminator

struct SFileEntry {
    char key[kFileNameCapacity] = {};   // name part in ASCII lower case
    uint32_t hash = 0;                  // HashString(key)
    const char* name = nullptr;         // name part inside path, letters as written
    char path[kFileNameCapacity] = {};  // loose: folder + "/" + name; packaged: the entry name
    uint32_t size = 0;
    // The package holding the data (none for a loose file). Shared so that a
    // forgotten package never leaves the entry pointing at freed memory.
    std::shared_ptr<CPackageLoader> package;
    uint32_t offset = 0;
    SFileEntry* next = nullptr;
    SFileEntry* previous = nullptr;
};

class CFileMap {
public:
    CFileMap();
    ~CFileMap();
    CFileMap(const CFileMap&) = delete;
    CFileMap& operator=(const CFileMap&) = delete;

    // Lower-cases name into key (room for kFileNameCapacity bytes); false
    // when the name has 259 bytes or more.
    static bool MakeKey(std::string_view name, char* key);
    // The text after the later of the last '/' and the last '\\'.
    static std::string_view NamePart(std::string_view path);

    // The entry of the bare name in any letter case, or null.
    SFileEntry* Find(std::string_view name) const;
    // Registers path; null (nothing registered) when its name or path does
    // not fit the entry's fields. The caller makes sure the name is new.
    SFileEntry* Add(std::string_view path, uint32_t size, const std::shared_ptr<CPackageLoader>& package,
                    uint32_t offset);
    // Rewrites an entry in place; it keeps its place in the order. False
    // (entry unchanged) when the path does not fit.
    bool Replace(SFileEntry* entry, std::string_view path, uint32_t size,
                 const std::shared_ptr<CPackageLoader>& package, uint32_t offset);
    void Remove(SFileEntry* entry);
    // Drops every entry and block.
    void Clear();

    uint32_t GetCount() const { return m_Count; }
    // Registration order: First() up to a null Next.
    SFileEntry* First() const { return m_Sentinel.next == &m_Sentinel ? nullptr : m_Sentinel.next; }
    SFileEntry* Next(const SFileEntry* entry) const { return entry->next == &m_Sentinel ? nullptr : entry->next; }

private:
    static constexpr size_t kBlockSize = 256;

    bool FillEntry(SFileEntry& entry, std::string_view path);
    SFileEntry* Allocate();
    size_t Probe(uint32_t hash, const char* key) const;
    void Insert(SFileEntry* entry);
    void Grow();

    std::vector<std::unique_ptr<SFileEntry[]>> m_Blocks;
    size_t m_UsedInBlock = kBlockSize;
    SFileEntry m_Sentinel;
    // Open addressing, linear probing; tombstones mark removed slots.
    std::vector<SFileEntry*> m_Slots;
    size_t m_Filled = 0;  // live entries and tombstones
    uint32_t m_Count = 0;
};

}  // namespace zk
