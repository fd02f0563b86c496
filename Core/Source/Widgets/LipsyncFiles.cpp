// The lip-sync twins' readers and writers and the text forms' parsers.
#include "Core/Source/Widgets/LipsyncFiles.h"

#include "Core/Source/XMLParser/XMLNode.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace zk {
namespace {

constexpr char kCharacterTwinMagic[4] = {'L', 'C', '0', '1'};
constexpr char kLipsyncTwinMagic[4] = {'L', 'S', '0', '1'};
constexpr std::string_view kLipsyncBlanks = " \t\r\n";
// A mapping's texture index is a signed 16-bit number.
constexpr size_t kMaxTwinTextures = size_t(std::numeric_limits<int16_t>::max()) + 1;

// Little-endian reads over bytes whose length the caller checked first.
class CLipsyncTwinCursor {
public:
    CLipsyncTwinCursor(const uint8_t* data, size_t size) : m_Data(data), m_Left(size) {}
    size_t Left() const { return m_Left; }
    uint32_t ReadU32() {
        const uint32_t value =
            uint32_t(m_Data[0]) | uint32_t(m_Data[1]) << 8 | uint32_t(m_Data[2]) << 16 | uint32_t(m_Data[3]) << 24;
        Skip(4);
        return value;
    }
    int16_t ReadI16() {
        const uint16_t value = static_cast<uint16_t>(m_Data[0] | m_Data[1] << 8);
        Skip(2);
        return static_cast<int16_t>(value);
    }
    std::string ReadText(size_t length) {
        std::string text(reinterpret_cast<const char*>(m_Data), length);
        Skip(length);
        return text;
    }
    void Skip(size_t count) {
        m_Data += count;
        m_Left -= count;
    }

private:
    const uint8_t* m_Data;
    size_t m_Left;
};

void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
}

void AppendI16(std::vector<uint8_t>& bytes, int16_t value) {
    const uint16_t raw = static_cast<uint16_t>(value);
    bytes.push_back(uint8_t(raw));
    bytes.push_back(uint8_t(raw >> 8));
}

std::string Describe(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Describe(const char* format, ...) {
    char text[160];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

bool HasMagic(const uint8_t* data, size_t size, const char (&magic)[4]) {
    return size >= 4 && std::memcmp(data, magic, 4) == 0;
}

std::string_view TrimLipsyncBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(kLipsyncBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kLipsyncBlanks) - first + 1);
}

// A mapping line: exactly four tokens map the first one's code to the third.
// The rest of the line is trimmed before each cut at a space, so a run of
// spaces separates like one.
void ReadMappingLine(std::string_view line, LipsyncMouthTable& table) {
    std::string_view tokens[4];
    size_t count = 0;
    std::string_view rest = line;
    while (count <= 4) {
        rest = TrimLipsyncBlanks(rest);
        if (rest.empty()) break;
        const size_t cut = rest.find(' ');
        if (count < 4) tokens[count] = rest.substr(0, cut);
        ++count;
        if (cut == std::string_view::npos) break;
        rest = rest.substr(cut + 1);
    }
    if (count == 4) table[MakeMouthCode(tokens[0])] = std::string(tokens[2]);
}

}  // namespace

ELipsyncTwinRead ReadCharacterTwin(const uint8_t* data, size_t size, LipsyncMouthTable& table, std::string& problem) {
    table.clear();
    problem.clear();
    if (!HasMagic(data, size, kCharacterTwinMagic)) return ELipsyncTwinRead::NotTwin;
    CLipsyncTwinCursor cursor(data + 4, size - 4);
    if (cursor.Left() < 8) {
        problem = "it ends before its counts";
        return ELipsyncTwinRead::Rejected;
    }
    const uint32_t nameCount = cursor.ReadU32();
    const uint32_t mappingCount = cursor.ReadU32();
    // Every name takes at least its 4-byte length.
    if (uint64_t(nameCount) * 4 > cursor.Left()) {
        problem = Describe("%u texture names need more bytes than the file holds", nameCount);
        return ELipsyncTwinRead::Rejected;
    }
    std::vector<std::string> names;
    names.reserve(nameCount);
    for (uint32_t i = 0; i < nameCount; ++i) {
        const uint32_t length = cursor.Left() >= 4 ? cursor.ReadU32() : std::numeric_limits<uint32_t>::max();
        if (length > cursor.Left()) {
            problem = Describe("texture name %u runs past the end of the file", i);
            return ELipsyncTwinRead::Rejected;
        }
        names.push_back(cursor.ReadText(length));
    }
    if (uint64_t(mappingCount) * 4 > cursor.Left()) {
        problem = Describe("%u mappings need more bytes than the file holds", mappingCount);
        return ELipsyncTwinRead::Rejected;
    }
    for (uint32_t i = 0; i < mappingCount; ++i) {
        const int16_t code = cursor.ReadI16();
        const int16_t index = cursor.ReadI16();
        if (index < 0 || uint32_t(index) >= nameCount) {
            table.clear();
            problem = Describe("mapping %u names texture %d of %u", i, int(index), nameCount);
            return ELipsyncTwinRead::Rejected;
        }
        table[code] = names[size_t(index)];
    }
    return ELipsyncTwinRead::Read;
}

ELipsyncTwinRead ReadLipsyncTwin(const uint8_t* data, size_t size, LipsyncTimeline& timeline, std::string& problem) {
    timeline.clear();
    problem.clear();
    if (!HasMagic(data, size, kLipsyncTwinMagic)) return ELipsyncTwinRead::NotTwin;
    CLipsyncTwinCursor cursor(data + 4, size - 4);
    if (cursor.Left() < 4) {
        problem = "it ends before its count";
        return ELipsyncTwinRead::Rejected;
    }
    const uint32_t entryCount = cursor.ReadU32();
    if (uint64_t(entryCount) * 8 > cursor.Left()) {
        problem = Describe("%u entries need more bytes than the file holds", entryCount);
        return ELipsyncTwinRead::Rejected;
    }
    for (uint32_t i = 0; i < entryCount; ++i) {
        const int32_t time = static_cast<int32_t>(cursor.ReadU32());
        const int16_t code = cursor.ReadI16();
        cursor.Skip(2);  // padding
        timeline[time] = code;
    }
    return ELipsyncTwinRead::Read;
}

bool ParseCharacterText(std::string_view text, LipsyncMouthTable& table) {
    table.clear();
    const std::string_view content = TrimLipsyncBlanks(text);
    bool first = true;
    for (size_t start = 0;;) {
        const size_t end = content.find('\n', start);
        const std::string_view line =
            TrimLipsyncBlanks(content.substr(start, end == std::string_view::npos ? end : end - start));
        if (first) {
            if (line.find("#bitmaps") == std::string_view::npos) return false;
            first = false;
        } else if (!line.empty() && line.front() != '#') {
            ReadMappingLine(line, table);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

bool ParseLipsyncDocument(const IXMLNode* document, LipsyncTimeline& timeline) {
    timeline.clear();
    if (!document || !document->IsNamed("lipsync")) return false;
    int32_t lastEnd = 0;
    const int count = document->GetChildCount();
    for (int i = 0; i < count; ++i) {
        const IXMLNode* phoneme = document->GetChildAt(i);
        if (!phoneme || !phoneme->IsNamed("phn")) continue;
        timeline[ParseMilliseconds(phoneme->GetAttribute("msStart"))] = MakeMouthCode(phoneme->GetValue());
        lastEnd = ParseMilliseconds(phoneme->GetAttribute("msSEnd"));
    }
    timeline[lastEnd] = kRestMouthCode;
    return true;
}

bool MakeCharacterTwin(const LipsyncMouthTable& table, std::vector<uint8_t>& bytes, std::string& problem) {
    bytes.clear();
    problem.clear();
    if (table.empty()) return false;
    // Each texture once, at its first use in ascending code order.
    std::vector<const std::string*> names;
    std::unordered_map<std::string_view, int16_t> indexes;
    std::vector<int16_t> mapping;
    mapping.reserve(table.size());
    for (const auto& [code, name] : table) {
        auto [at, added] = indexes.emplace(name, int16_t(0));
        if (added) {
            if (names.size() >= kMaxTwinTextures || name.size() > std::numeric_limits<uint32_t>::max()) {
                problem = Describe("more than %zu texture names or one too long for a twin", kMaxTwinTextures);
                return false;
            }
            at->second = static_cast<int16_t>(names.size());
            names.push_back(&name);
        }
        mapping.push_back(at->second);
    }
    bytes.assign(kCharacterTwinMagic, kCharacterTwinMagic + 4);
    AppendU32(bytes, uint32_t(names.size()));
    AppendU32(bytes, uint32_t(table.size()));
    for (const std::string* name : names) {
        AppendU32(bytes, uint32_t(name->size()));
        bytes.insert(bytes.end(), name->begin(), name->end());
    }
    size_t i = 0;
    for (const auto& entry : table) {
        AppendI16(bytes, entry.first);
        AppendI16(bytes, mapping[i++]);
    }
    return true;
}

bool MakeLipsyncTwin(const LipsyncTimeline& timeline, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (timeline.empty()) return false;
    bytes.reserve(8 + 8 * timeline.size());
    bytes.assign(kLipsyncTwinMagic, kLipsyncTwinMagic + 4);
    AppendU32(bytes, uint32_t(timeline.size()));
    for (const auto& [time, code] : timeline) {
        AppendU32(bytes, static_cast<uint32_t>(time));
        AppendI16(bytes, code);
        AppendI16(bytes, 0);  // padding, ignored by readers
    }
    return true;
}

int32_t ParseMilliseconds(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    // Accumulated as a negative number, which reaches the lower limit too.
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = std::max(value * 10 - (*text - '0'), kLowest);
    if (!negative) value = std::min<int64_t>(-value, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(value);
}

}  // namespace zk
