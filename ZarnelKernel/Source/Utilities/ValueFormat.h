#pragma once
// Text forms of values as the engine writes them into options, hierarchy
// files, the console and log lines: printf-style formatting into strings,
// numbers with "%g", compound values as their components joined by ":".
// Buffers are per thread, so loader and audio threads may format too.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdarg>
#include <cstdint>
#include <string>

namespace ZK_NS {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
// Format into out, replacing its text. Long texts come back complete.
void FormatTo(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void FormatToV(std::string& out, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

// "%d".
std::string IntToString(int32_t value);
void IntToString(int32_t value, std::string& out);
// "1" or "0".
std::string BoolToString(bool value);
// "%g".
std::string DoubleToString(double value);
std::string FloatToString(float value);

std::string Vec2ToString(const vec2& value);    // "%g:%g"
std::string Vec2iToString(const vec2i& value);  // "%d:%d"
std::string Vec3ToString(const vec3& value);    // "%g:%g:%g"
// Four floats (a colour as r, g, b, a; a rectangle) as "%g:%g:%g:%g".
std::string Vec4ToString(const color& value);
// The sixteen floats in memory order, each "%g", joined by ":".
std::string Matrix4ToString(const matrix4& value);

}  // namespace ZK_NS
