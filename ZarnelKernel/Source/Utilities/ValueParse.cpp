#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <cstdlib>
#include <cstring>

namespace ZK_NS {

bool FindValueParts(const char* text, int count, const char** parts) {
    if (!text) return false;
    parts[0] = text;
    const char* cursor = text;
    for (int i = 1; i < count; ++i) {
        cursor = std::strchr(cursor, ':');
        if (!cursor) return false;
        parts[i] = ++cursor;
    }
    return true;
}

namespace {

template <int N>
bool ReadFloats(const char* text, float* out) {
    const char* parts[N];
    if (!FindValueParts(text, N, parts)) return false;
    for (int i = 0; i < N; ++i) out[i] = static_cast<float>(std::atof(parts[i]));
    return true;
}

}  // namespace

bool StringToBool(const std::string& text) {
    if (text == "1") return true;
    if (text.size() != 4) return false;
    static const char kTrue[] = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i]) return false;
    }
    return true;
}

bool CharsToBool(const char* text) { return text && (text[0] == '1' || text[0] == 'T' || text[0] == 't'); }

int32_t StringToInt(const std::string& text) { return std::atoi(text.c_str()); }
int32_t CharsToInt(const char* text) { return text ? std::atoi(text) : 0; }
int64_t StringToInt64(const std::string& text) { return std::atoll(text.c_str()); }
double StringToDouble(const std::string& text) { return std::atof(text.c_str()); }
float StringToFloat(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }
float CharsToFloat(const char* text) { return text ? static_cast<float>(std::atof(text)) : 0.0f; }

vec2 ParseVec2(const char* text) {
    vec2 value;
    float parts[2];
    if (ReadFloats<2>(text, parts)) value = {parts[0], parts[1]};
    return value;
}

vec2 StringToVec2(const std::string& text) { return ParseVec2(text.c_str()); }

vec2i CharsToVec2i(const char* text) {
    const char* parts[2];
    if (!FindValueParts(text, 2, parts)) return vec2i();
    return vec2i{std::atoi(parts[0]), std::atoi(parts[1])};
}

vec2i StringToVec2i(const std::string& text) { return CharsToVec2i(text.c_str()); }

vec3 CharsToVec3(const char* text) {
    vec3 value;
    float parts[3];
    if (ReadFloats<3>(text, parts)) value = {parts[0], parts[1], parts[2]};
    return value;
}

vec3 StringToVec3(const std::string& text) { return CharsToVec3(text.c_str()); }

color CharsToColor(const char* text) {
    color value{0.0f, 0.0f, 0.0f, 0.0f};
    float parts[4];
    if (ReadFloats<4>(text, parts)) value = {parts[0], parts[1], parts[2], parts[3]};
    return value;
}

color StringToColor(const std::string& text) { return CharsToColor(text.c_str()); }

matrix3 CharsToMatrix3(const char* text) {
    matrix3 value;
    float parts[9];
    if (ReadFloats<9>(text, parts)) std::memcpy(value.m, parts, sizeof(parts));
    return value;
}

matrix3 StringToMatrix3(const std::string& text) { return CharsToMatrix3(text.c_str()); }

matrix4 CharsToMatrix4(const char* text) {
    matrix4 value;
    float parts[16];
    if (ReadFloats<16>(text, parts)) std::memcpy(value.m, parts, sizeof(parts));
    return value;
}

matrix4 StringToMatrix4(const std::string& text) { return CharsToMatrix4(text.c_str()); }

}  // namespace ZK_NS
