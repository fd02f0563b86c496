#include "Core/Source/RTTI/ValueText.h"

#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <strings.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace zk {
namespace {

// Leading blanks, optional sign, decimal digits. The magnitude saturates at
// 2^64-1, so no text can overflow.
struct ParsedInteger {
    bool negative = false;
    uint64_t magnitude = 0;
};

ParsedInteger ParseInteger(const char* text) {
    ParsedInteger result;
    if (!text) return result;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    if (*p == '+' || *p == '-') {
        result.negative = *p == '-';
        ++p;
    }
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    for (; *p >= '0' && *p <= '9'; ++p) {
        const uint64_t digit = *p - '0';
        if (result.magnitude > (kMax - digit) / 10) {
            result.magnitude = kMax;
            continue;
        }
        result.magnitude = result.magnitude * 10 + digit;
    }
    return result;
}

template <class T>
T SaturateSigned(const ParsedInteger& parsed) {
    using Limits = std::numeric_limits<T>;
    const uint64_t maxPositive = static_cast<uint64_t>(Limits::max());
    if (!parsed.negative) return parsed.magnitude > maxPositive ? Limits::max() : static_cast<T>(parsed.magnitude);
    if (parsed.magnitude > maxPositive) return Limits::min();
    return static_cast<T>(-static_cast<T>(parsed.magnitude));
}

// Reads n numbers separated by ":" with the given reader; when the text has
// fewer separators than needed, every component becomes zero.
template <class T, class Reader>
void ReadComponents(const char* text, T* components, int count, Reader read) {
    const char* p = text ? text : "";
    for (int i = 0; i < count; ++i) {
        components[i] = read(p);
        if (i + 1 == count) break;
        const char* colon = std::strchr(p, ':');
        if (!colon) {
            for (int k = 0; k < count; ++k) components[k] = T(0);
            return;
        }
        p = colon + 1;
    }
}

float ReadFloat(const char* p) { return static_cast<float>(TextToDouble(p)); }
int32_t ReadInt(const char* p) { return TextToInt32(p); }

void FormatFloats(const float* values, int count, std::string& out) {
    char buffer[40];
    const ClassicNumberLocale classicNumbers;
    out.clear();
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof(buffer), i ? ":%g" : "%g", static_cast<double>(values[i]));
        out += buffer;
    }
}

bool FormatInteger(long long value, std::string& out) {
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%lld", value);
    out = buffer;
    return true;
}

}  // namespace

int32_t TextToInt32(const char* text) { return SaturateSigned<int32_t>(ParseInteger(text)); }
int64_t TextToInt64(const char* text) { return SaturateSigned<int64_t>(ParseInteger(text)); }

uint64_t TextToUInt64(const char* text) {
    const ParsedInteger parsed = ParseInteger(text);
    return parsed.negative ? uint64_t(0) - parsed.magnitude : parsed.magnitude;
}

double TextToDouble(const char* text) {
    if (!text) return 0.0;
    const ClassicNumberLocale classicNumbers;
    return std::strtod(text, nullptr);
}

bool TextToBool(const char* text) {
    if (!text) return false;
    return std::strcmp(text, "1") == 0 || strcasecmp(text, "true") == 0;
}

bool WriteValueText(bool value, std::string& out) {
    out.assign(1, value ? '1' : '0');
    return true;
}
bool WriteValueText(uint8_t value, std::string& out) { return FormatInteger(value, out); }
bool WriteValueText(char value, std::string& out) { return FormatInteger(value, out); }
bool WriteValueText(int16_t value, std::string& out) { return FormatInteger(value, out); }
bool WriteValueText(uint16_t value, std::string& out) { return FormatInteger(value, out); }
bool WriteValueText(int32_t value, std::string& out) { return FormatInteger(value, out); }
// "%d" of the bits: values from 2^31 print negative and read back whole.
bool WriteValueText(uint32_t value, std::string& out) { return FormatInteger(static_cast<int32_t>(value), out); }
bool WriteValueText(int64_t value, std::string& out) { return FormatInteger(value, out); }

bool WriteValueText(uint64_t value, std::string& out) {
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%llu", static_cast<unsigned long long>(value));
    out = buffer;
    return true;
}

bool WriteValueText(float value, std::string& out) {
    FormatFloats(&value, 1, out);
    return true;
}

bool WriteValueText(double value, std::string& out) {
    char buffer[40];
    const ClassicNumberLocale classicNumbers;
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    out = buffer;
    return true;
}

bool WriteValueText(const std::string& value, std::string& out) {
    out = value;
    return true;
}

bool WriteValueText(const vec2& value, std::string& out) {
    const float v[] = {value.x, value.y};
    FormatFloats(v, 2, out);
    return true;
}

bool WriteValueText(const vec2i& value, std::string& out) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d:%d", value.x, value.y);
    out = buffer;
    return true;
}

bool WriteValueText(const vec3& value, std::string& out) {
    const float v[] = {value.x, value.y, value.z};
    FormatFloats(v, 3, out);
    return true;
}

bool WriteValueText(const color& value, std::string& out) {
    const float v[] = {value.r, value.g, value.b, value.a};
    FormatFloats(v, 4, out);
    return true;
}

bool WriteValueText(const quaternion&, std::string&) { return false; }

bool WriteValueText(const matrix3& value, std::string& out) {
    FormatFloats(value.m, 9, out);
    return true;
}

bool WriteValueText(const matrix4& value, std::string& out) {
    FormatFloats(value.m, 16, out);
    return true;
}

bool WriteValueText(const MORL_GUID& value, std::string& out) {
    MORL_GUID::ToString(value, out);
    return true;
}

bool WriteValueText(const base_reference_ptr& value, std::string& out) {
    MORL_GUID::ToString(value.GetGuid(), out);
    return true;
}

bool ReadValueText(const char* text, bool& out) {
    out = TextToBool(text);
    return true;
}
bool ReadValueText(const char* text, uint8_t& out) {
    out = static_cast<uint8_t>(TextToInt32(text));
    return true;
}
bool ReadValueText(const char* text, char& out) {
    out = static_cast<char>(TextToInt32(text));
    return true;
}
bool ReadValueText(const char* text, int16_t& out) {
    out = static_cast<int16_t>(TextToInt32(text));
    return true;
}
bool ReadValueText(const char* text, uint16_t& out) {
    out = static_cast<uint16_t>(TextToInt32(text));
    return true;
}
bool ReadValueText(const char* text, int32_t& out) {
    out = TextToInt32(text);
    return true;
}
bool ReadValueText(const char* text, uint32_t& out) {
    out = static_cast<uint32_t>(TextToInt32(text));
    return true;
}
bool ReadValueText(const char* text, int64_t& out) {
    out = TextToInt64(text);
    return true;
}
bool ReadValueText(const char* text, uint64_t& out) {
    out = TextToUInt64(text);
    return true;
}
bool ReadValueText(const char* text, float& out) {
    out = static_cast<float>(TextToDouble(text));
    return true;
}
bool ReadValueText(const char* text, double& out) {
    out = TextToDouble(text);
    return true;
}
bool ReadValueText(const char* text, std::string& out) {
    out = text ? text : "";
    return true;
}
bool ReadValueText(const char* text, vec2& out) {
    float v[2];
    ReadComponents(text, v, 2, ReadFloat);
    out = {v[0], v[1]};
    return true;
}
bool ReadValueText(const char* text, vec2i& out) {
    int32_t v[2];
    ReadComponents(text, v, 2, ReadInt);
    out = {v[0], v[1]};
    return true;
}
bool ReadValueText(const char* text, vec3& out) {
    float v[3];
    ReadComponents(text, v, 3, ReadFloat);
    out = {v[0], v[1], v[2]};
    return true;
}
bool ReadValueText(const char* text, color& out) {
    float v[4];
    ReadComponents(text, v, 4, ReadFloat);
    out = {v[0], v[1], v[2], v[3]};
    return true;
}
bool ReadValueText(const char*, quaternion&) { return false; }
bool ReadValueText(const char* text, matrix3& out) {
    ReadComponents(text, out.m, 9, ReadFloat);
    return true;
}
bool ReadValueText(const char* text, matrix4& out) {
    ReadComponents(text, out.m, 16, ReadFloat);
    return true;
}
bool ReadValueText(const char* text, MORL_GUID& out) {
    out = CharsToGuid(text);
    return true;
}
bool ReadValueText(const char* text, base_reference_ptr& out) { return out.FromString(text ? text : ""); }

}  // namespace zk
