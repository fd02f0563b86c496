#pragma once
// Resource package (".mor") layout, scrambling and digest, shared by the
// package reader, the package writer and the player profiles.
//
// Layout (integers 32-bit little-endian):
//   header  268 bytes: magic "mor\0", version "1.0\0", entry count,
//                      256-byte zero-padded description;
//   entries 264 bytes each: 256-byte zero-terminated name, data offset from
//                      the start of the file, data size.
//   Table layout (entry count > 0): the entries follow the header and their
//   data lie wherever the offsets point. Inline layout (entry count 0, what
//   the writer makes): each entry is followed directly by its data.
//   trailer 8 bytes: digest and its start index, or two marker values for a
//                      package without digest. Never scrambled.
// A scrambled package has every byte before the trailer XORed with one byte.

#include <cstdint>
#include <string>

namespace zk {

inline constexpr uint32_t kPackageHeaderSize = 268;
inline constexpr uint32_t kPackageEntrySize = 264;
inline constexpr uint32_t kPackageTrailerSize = 8;
inline constexpr uint32_t kPackageNameSize = 256;
inline constexpr char kPackageMagic[4] = {'m', 'o', 'r', '\0'};
inline constexpr char kPackageVersion[4] = {'1', '.', '0', '\0'};
inline constexpr const char* kPackageDescription = "Paczka danych MORL";
inline constexpr const char* kPackageExtension = ".mor";

inline constexpr uint8_t kPackageScrambleByte = 0xA7;
// Trailer of a package written without digest; a real start index is
// always below 20, so the pair cannot be mistaken for a digest.
inline constexpr uint32_t kPackageNoDigestMarker = 0x4E4F4447u;
inline constexpr uint32_t kPackageNoStartMarker = 0xFFFFFFFFu;

// The digest's fixed inputs: mixing table, initial value and 24-bit fill
// pattern. Packages and profiles written by the engine depend on these values.
inline constexpr uint32_t kPackageHashTableSize = 20;
inline constexpr uint8_t kPackageHashMixTable[kPackageHashTableSize] = {0x3B, 0xC1, 0x5E, 0x92, 0x07, 0xD4, 0x6A,
                                                                        0xF3, 0x28, 0x8D, 0x41, 0xBE, 0x19, 0x75,
                                                                        0xE6, 0x0C, 0xA3, 0x57, 0xCA, 0x64};
inline constexpr uint32_t kPackageHashInitialValue = 0x6D4F524Cu;
inline constexpr uint32_t kPackageHashFillPattern = 0x00B7E151u;

// Header and entry as stored (all integer fields little-endian on disk; the
// engine runs on little-endian machines only).
struct SPackageHeader {
    char magic[4];
    char version[4];
    uint32_t entryCount;
    char description[256];
};
static_assert(sizeof(SPackageHeader) == kPackageHeaderSize);

struct SPackageEntry {
    char name[kPackageNameSize];
    uint32_t offset;
    uint32_t size;
};
static_assert(sizeof(SPackageEntry) == kPackageEntrySize);

// XORs every byte with the scrambling byte; the same call scrambles and
// unscrambles.
void ScramblePackageBytes(void* buffer, uint32_t length);

// Rolling 32-bit digest over bytes, used to detect damaged packages and
// profiles. It is not a proof of origin: anyone with the engine can compute
// it, so no trust decision may rest on it.
class CPackageHash {
public:
    static constexpr uint32_t kTableSize = kPackageHashTableSize;

    CPackageHash() { Reset(); }

    void Reset();
    // Starts at a given table index (capped at 19).
    void Start(uint32_t index);
    // Starts at a random table index taken from the engine's random source.
    void Randomize();
    void Update(const void* bytes, uint32_t length);
    void UpdateString(const std::string& text);
    void UpdateU32(uint32_t value);

    uint32_t GetValue() const { return m_Value; }
    uint32_t GetStartIndex() const { return m_StartIndex; }

private:
    uint32_t m_StartIndex = 0;
    uint32_t m_TableIndex = 0;
    uint32_t m_Value = 0;
};

}  // namespace zk
