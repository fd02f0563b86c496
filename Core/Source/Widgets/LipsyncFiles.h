#pragma once
// The lip-sync data in memory and in its files: a character's mouth table
// (mouth code to texture name) and a line's timeline (start time to mouth
// code), their compact binary twins ("LC01" character twins, "LS01" line
// twins) and their editable text forms (the character's "#bitmaps" list and
// the line's "lipsync" XML). These functions see bytes and documents only;
// CLipsync (Lipsync.h) reaches the files through the file system. Twins come
// from data folders, so every count they hold is checked against the bytes
// that follow before anything is reserved or read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class IXMLNode;

// Mouth code -> texture name, in ascending code order (codes are signed
// 16-bit numbers).
using LipsyncMouthTable = std::map<int16_t, std::string>;
// Start time in milliseconds -> mouth code; the last key is the rest mouth's.
using LipsyncTimeline = std::map<int32_t, int16_t>;

// The code of a text: its first byte in the low byte, its second in the
// high byte, 0 for each the text lacks.
constexpr int16_t MakeMouthCode(std::string_view text) {
    const uint32_t low = text.size() > 0 ? uint8_t(text[0]) : 0u;
    const uint32_t high = text.size() > 1 ? uint8_t(text[1]) : 0u;
    return static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}
// The rest mouth, "x".
inline constexpr int16_t kRestMouthCode = MakeMouthCode("x");

// How a binary twin read: not a twin of this kind (too short for a magic, or
// another magic), rejected (the magic is right but the content does not fit
// the bytes; the problem says why), or read.
enum class ELipsyncTwinRead { NotTwin, Rejected, Read };

// A twin's whole bytes, magic first. The map is left empty unless the twin
// was read.
ELipsyncTwinRead ReadCharacterTwin(const uint8_t* data, size_t size, LipsyncMouthTable& table, std::string& problem);
ELipsyncTwinRead ReadLipsyncTwin(const uint8_t* data, size_t size, LipsyncTimeline& timeline, std::string& problem);

// The text form of a character file; false (table empty) when the first
// line does not hold "#bitmaps".
bool ParseCharacterText(std::string_view text, LipsyncMouthTable& table);
// The XML form of a line; false (timeline empty) without a document or when
// its root is not "lipsync".
bool ParseLipsyncDocument(const IXMLNode* document, LipsyncTimeline& timeline);

// The twins' bytes. False, with nothing made, for an empty map; the
// character twin also refuses a table whose textures a 16-bit index cannot
// all reach (problem says so).
bool MakeCharacterTwin(const LipsyncMouthTable& table, std::vector<uint8_t>& bytes, std::string& problem);
bool MakeLipsyncTwin(const LipsyncTimeline& timeline, std::vector<uint8_t>& bytes);

// "Decimal digits with an optional sign" after leading blanks, as the C
// library's atoi reads them; values beyond 32 bits stop at the nearest limit.
int32_t ParseMilliseconds(const char* text);

}  // namespace zk
