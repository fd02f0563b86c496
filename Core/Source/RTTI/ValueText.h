#pragma once
// Text forms of the basic types, shared by fields, variants, values, the XML
// form and the console. Reading never fails on malformed text: numbers follow
// the atoi / atof rules (leading blanks, optional sign, digits; 0 when none),
// and missing vector components give the zero value.

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

class base_reference_ptr;

// atoi rule; out-of-range magnitudes saturate at the type's limits.
int32_t TextToInt32(const char* text);
int64_t TextToInt64(const char* text);
// As TextToInt64, but values up to 2^64-1 read back whole and a leading "-"
// wraps like a negated unsigned value.
uint64_t TextToUInt64(const char* text);
// atof rule (decimal or exponent form, "inf", "nan"); 0 when no number.
double TextToDouble(const char* text);
bool TextToBool(const char* text);

// Writing: true except for types without a text form (quaternion).
bool WriteValueText(bool value, std::string& out);
bool WriteValueText(uint8_t value, std::string& out);
bool WriteValueText(char value, std::string& out);
bool WriteValueText(int16_t value, std::string& out);
bool WriteValueText(uint16_t value, std::string& out);
bool WriteValueText(int32_t value, std::string& out);
bool WriteValueText(uint32_t value, std::string& out);
bool WriteValueText(int64_t value, std::string& out);
bool WriteValueText(uint64_t value, std::string& out);
bool WriteValueText(float value, std::string& out);
bool WriteValueText(double value, std::string& out);
bool WriteValueText(const std::string& value, std::string& out);
bool WriteValueText(const vec2& value, std::string& out);
bool WriteValueText(const vec2i& value, std::string& out);
bool WriteValueText(const vec3& value, std::string& out);
bool WriteValueText(const color& value, std::string& out);
bool WriteValueText(const quaternion& value, std::string& out);
bool WriteValueText(const matrix3& value, std::string& out);
bool WriteValueText(const matrix4& value, std::string& out);
bool WriteValueText(const MORL_GUID& value, std::string& out);
bool WriteValueText(const base_reference_ptr& value, std::string& out);

// Reading: true except for types without a text form (quaternion).
bool ReadValueText(const char* text, bool& out);
bool ReadValueText(const char* text, uint8_t& out);
bool ReadValueText(const char* text, char& out);
bool ReadValueText(const char* text, int16_t& out);
bool ReadValueText(const char* text, uint16_t& out);
bool ReadValueText(const char* text, int32_t& out);
bool ReadValueText(const char* text, uint32_t& out);
bool ReadValueText(const char* text, int64_t& out);
bool ReadValueText(const char* text, uint64_t& out);
bool ReadValueText(const char* text, float& out);
bool ReadValueText(const char* text, double& out);
bool ReadValueText(const char* text, std::string& out);
bool ReadValueText(const char* text, vec2& out);
bool ReadValueText(const char* text, vec2i& out);
bool ReadValueText(const char* text, vec3& out);
bool ReadValueText(const char* text, color& out);
bool ReadValueText(const char* text, quaternion& out);
bool ReadValueText(const char* text, matrix3& out);
bool ReadValueText(const char* text, matrix4& out);
bool ReadValueText(const char* text, MORL_GUID& out);
// Sets the identity (tag 0) and empties the cache.
bool ReadValueText(const char* text, base_reference_ptr& out);

template <class T>
std::string ValueToString(const T& value) {
    std::string text;
    WriteValueText(value, text);
    return text;
}

}  // namespace zk
