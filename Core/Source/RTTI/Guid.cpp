#include "Core/Source/RTTI/Guid.h"

#include "Core/Source/RTTI/ValueText.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include <cstdio>

namespace zk {

void MORL_GUID::ToString(const MORL_GUID& guid, std::string& out) {
    // Formatted into a local buffer, so identifiers can be printed from any
    // thread.
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", static_cast<int32_t>(guid.data1),
                  static_cast<int>(guid.data2), static_cast<int>(guid.data3), guid.data4[0], guid.data4[1],
                  guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
    out = buffer;
}

std::string MORL_GUID::ToString(const MORL_GUID& guid) {
    std::string text;
    ToString(guid, text);
    return text;
}

std::string GuidToString(const MORL_GUID& guid) { return MORL_GUID::ToString(guid); }

const MORL_GUID* FindGuidReplacement(const std::map<MORL_GUID, MORL_GUID>& replacements, const MORL_GUID& id) {
    auto it = replacements.find(id);
    return it == replacements.end() ? &id : &it->second;
}

MORL_GUID CharsToGuid(const char* text) {
    MORL_GUID guid;
    if (!text) return guid;
    int32_t numbers[11];
    const char* p = text;
    for (int i = 0; i < 11; ++i) {
        numbers[i] = TextToInt32(p);
        if (i == 10) break;
        const char* colon = std::strchr(p, ':');
        if (!colon) return MORL_GUID();
        p = colon + 1;
    }
    guid.data1 = static_cast<uint32_t>(numbers[0]);
    guid.data2 = static_cast<uint16_t>(numbers[1]);
    guid.data3 = static_cast<uint16_t>(numbers[2]);
    for (int i = 0; i < 8; ++i) guid.data4[i] = static_cast<uint8_t>(numbers[3 + i]);
    return guid;
}

MORL_GUID StringToGuid(const std::string& text) { return CharsToGuid(text.c_str()); }

void NewGuid(MORL_GUID& out) {
    uint8_t bytes[16] = {};
    CreateGuid(bytes);  // logs when the system has no random source
    out = MORL_GUID();
    std::memcpy(static_cast<void*>(&out), bytes, sizeof(bytes));
}

MORL_GUID NewGuid() {
    MORL_GUID guid;
    NewGuid(guid);
    return guid;
}

}  // namespace zk
