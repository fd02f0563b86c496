#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <cstdio>

namespace ZK_NS {

void FormatToV(std::string& out, const char* format, va_list args) {
    // Most texts fit the stack buffer; a longer one is measured by the first
    // pass and formatted again at its exact size.
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer, sizeof(buffer), format, copy);
    va_end(copy);
    if (needed < 0) {
        out.clear();
        return;
    }
    if (static_cast<size_t>(needed) < sizeof(buffer)) {
        out.assign(buffer, static_cast<size_t>(needed));
        return;
    }
    out.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(needed));
}

void FormatTo(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatToV(out, format, args);
    va_end(args);
}

std::string FormatV(const char* format, va_list args) {
    std::string text;
    FormatToV(text, format, args);
    return text;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}

std::string IntToString(int32_t value) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof(buffer), "%d", value);
    return std::string(buffer, static_cast<size_t>(length));
}

void IntToString(int32_t value, std::string& out) { out = IntToString(value); }

std::string BoolToString(bool value) { return value ? "1" : "0"; }

std::string DoubleToString(double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof(buffer), "%g", value);
    return std::string(buffer, static_cast<size_t>(length));
}

std::string FloatToString(float value) { return DoubleToString(static_cast<double>(value)); }

std::string Vec2ToString(const vec2& value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof(buffer), "%g:%g", double(value.x), double(value.y));
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Vec2iToString(const vec2i& value) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof(buffer), "%d:%d", value.x, value.y);
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Vec3ToString(const vec3& value) {
    char buffer[96];
    const int length =
        std::snprintf(buffer, sizeof(buffer), "%g:%g:%g", double(value.x), double(value.y), double(value.z));
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Vec4ToString(const color& value) {
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof(buffer), "%g:%g:%g:%g", double(value.r), double(value.g),
                                     double(value.b), double(value.a));
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Matrix4ToString(const matrix4& value) {
    std::string text;
    char buffer[32];
    for (int i = 0; i < 16; ++i) {
        if (i) text += ':';
        const int length = std::snprintf(buffer, sizeof(buffer), "%g", double(value.m[i]));
        text.append(buffer, static_cast<size_t>(length));
    }
    return text;
}

}  // namespace ZK_NS
