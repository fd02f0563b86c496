// The lip-sync readers on any bytes, each form the widget reads: the
// character twin and the line twin are read or refused without reading or
// reserving past what they were given (a rejection always says why), the
// character's text form and the line's XML form parse or refuse, and every
// map that any of them yields writes out as a twin that reads back the
// same.

#include "Core/Source/Widgets/LipsyncFiles.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckCharacterRoundTrip(const zk::LipsyncMouthTable& table) {
    std::vector<uint8_t> twin;
    std::string problem;
    if (!zk::MakeCharacterTwin(table, twin, problem)) {
        // Only an empty table, or one of more textures than a 16-bit index
        // reaches, has no twin.
        if (!table.empty() && problem.empty()) __builtin_trap();
        return;
    }
    zk::LipsyncMouthTable again;
    if (zk::ReadCharacterTwin(twin.data(), twin.size(), again, problem) != zk::ELipsyncTwinRead::Read) __builtin_trap();
    if (again != table) __builtin_trap();
}

void CheckLineRoundTrip(const zk::LipsyncTimeline& timeline) {
    std::vector<uint8_t> twin;
    if (!zk::MakeLipsyncTwin(timeline, twin)) {
        if (!timeline.empty()) __builtin_trap();
        return;
    }
    zk::LipsyncTimeline again;
    std::string problem;
    if (zk::ReadLipsyncTwin(twin.data(), twin.size(), again, problem) != zk::ELipsyncTwinRead::Read) __builtin_trap();
    if (again != timeline) __builtin_trap();
}

// A read's answer agrees with what it left behind.
template <class Map>
void CheckAnswer(zk::ELipsyncTwinRead read, const Map& map, const std::string& problem) {
    if (read != zk::ELipsyncTwinRead::Read && !map.empty()) __builtin_trap();
    if ((read == zk::ELipsyncTwinRead::Rejected) == problem.empty()) __builtin_trap();
}

void FuzzTwins(const uint8_t* data, size_t size) {
    std::string problem;
    zk::LipsyncMouthTable table;
    const zk::ELipsyncTwinRead character = zk::ReadCharacterTwin(data, size, table, problem);
    CheckAnswer(character, table, problem);
    // Every mapping took four bytes of the input.
    if (table.size() * 4 > size) __builtin_trap();
    if (character == zk::ELipsyncTwinRead::Read) CheckCharacterRoundTrip(table);

    zk::LipsyncTimeline timeline;
    const zk::ELipsyncTwinRead line = zk::ReadLipsyncTwin(data, size, timeline, problem);
    CheckAnswer(line, timeline, problem);
    if (timeline.size() * 8 > size) __builtin_trap();
    if (line == zk::ELipsyncTwinRead::Read) CheckLineRoundTrip(timeline);
}

void FuzzTexts(const uint8_t* data, size_t size) {
    zk::LipsyncMouthTable table;
    const bool character = zk::ParseCharacterText(std::string_view(reinterpret_cast<const char*>(data), size), table);
    if (!character && !table.empty()) __builtin_trap();
    for (const auto& entry : table)
        if (entry.second.empty()) __builtin_trap();
    CheckCharacterRoundTrip(table);

    std::shared_ptr<zk::IXMLNode> document = zk::LoadXMLNode(
        zk::StreamReader::Create(zk::MemoryStream::Create(data, uint32_t(size), false, false, "fuzz.liptext"), true),
        0);
    zk::LipsyncTimeline timeline;
    const bool line = zk::ParseLipsyncDocument(document.get(), timeline);
    if (line != !timeline.empty()) __builtin_trap();
    // A line that parses holds the rest mouth, at its last phoneme's end.
    bool rest = false;
    for (const auto& entry : timeline) rest = rest || entry.second == zk::kRestMouthCode;
    if (line && !rest) __builtin_trap();
    CheckLineRoundTrip(timeline);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    FuzzTwins(data, size);
    FuzzTexts(data, size);
    return 0;
}
