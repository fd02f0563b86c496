#include "Core/Source/RTTI/Variant.h"

#include "Core/Source/RTTI/ValueText.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zk {
namespace {

template <class T>
bool Put(void* out, const T& value) {
    *static_cast<T*>(out) = value;
    return true;
}

// An integer source widened to 64 bits (sign- or zero-extended as its type
// is); every narrower output keeps the low bits.
bool ConvertInteger(int64_t value, bool isUnsigned, ECastOutput output, void* out) {
    switch (output) {
        case kCastString: {
            char buffer[16];
            std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int32_t>(value));
            return Put(out, std::string(buffer));
        }
        case kCastBool:
            return Put(out, value != 0);
        case kCastDouble:
            return Put(out,
                       isUnsigned ? static_cast<double>(static_cast<uint64_t>(value)) : static_cast<double>(value));
        case kCastFloat:
            return Put(out, isUnsigned ? static_cast<float>(static_cast<uint64_t>(value)) : static_cast<float>(value));
        case kCastUInt64:
            return Put(out, static_cast<uint64_t>(value));
        case kCastInt64:
            return Put(out, value);
        case kCastUInt32:
            return Put(out, static_cast<uint32_t>(value));
        case kCastInt32:
            return Put(out, static_cast<int32_t>(value));
        case kCastUInt16:
            return Put(out, static_cast<uint16_t>(value));
        case kCastInt16:
            return Put(out, static_cast<int16_t>(value));
        case kCastChar:
            return Put(out, static_cast<char>(value));
        case kCastByte:
            return Put(out, static_cast<uint8_t>(value));
        default:
            return false;
    }
}

// Toward zero, saturating at the 64-bit range; NaN gives 0. Out-of-range
// float to integer conversion is undefined in C++, so it is never done raw.
int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncateToInt32(double value) {
    const int64_t wide = TruncateToInt64(value);
    if (wide > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wide < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wide);
}

uint64_t TruncateToUInt64(double value) {
    if (value >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
    if (value >= 9223372036854775808.0) return static_cast<uint64_t>(value);
    return static_cast<uint64_t>(TruncateToInt64(value));
}

bool ConvertReal(double value, ECastOutput output, void* out) {
    switch (output) {
        case kCastString: {
            char buffer[40];
            const ClassicNumberLocale classicNumbers;
            std::snprintf(buffer, sizeof(buffer), "%g", value);
            return Put(out, std::string(buffer));
        }
        case kCastBool:
            return Put(out, value != 0.0);
        case kCastDouble:
            return Put(out, value);
        case kCastFloat:
            return Put(out, static_cast<float>(value));
        case kCastUInt64:
            return Put(out, TruncateToUInt64(value));
        case kCastInt64:
            return Put(out, TruncateToInt64(value));
        case kCastUInt32:
            return Put(out, static_cast<uint32_t>(TruncateToInt64(value)));
        case kCastInt32:
            return Put(out, TruncateToInt32(value));
        case kCastUInt16:
            return Put(out, static_cast<uint16_t>(TruncateToInt32(value)));
        case kCastInt16:
            return Put(out, static_cast<int16_t>(TruncateToInt32(value)));
        case kCastChar:
            return Put(out, static_cast<char>(TruncateToInt32(value)));
        case kCastByte:
            return Put(out, static_cast<uint8_t>(TruncateToInt32(value)));
        default:
            return false;
    }
}

// Own type (a copy) and the text form.
template <class T>
bool ConvertCompound(const T& value, ECastOutput own, ECastOutput output, void* out) {
    if (output == own) return Put(out, value);
    if (output == kCastString) {
        std::string text;
        WriteValueText(value, text);
        return Put(out, text);
    }
    return false;
}

template <class T>
bool ParseInto(const char* text, void* out) {
    return ReadValueText(text, *static_cast<T*>(out));
}

}  // namespace

bool ConvertValue(const bool& value, ECastOutput output, void* out) {
    if (output == kCastBool) return Put(out, value);
    if (output == kCastString) return Put(out, std::string(value ? "1" : "0"));
    return false;
}

bool ConvertValue(const int16_t& value, ECastOutput output, void* out) {
    return ConvertInteger(value, false, output, out);
}
bool ConvertValue(const uint16_t& value, ECastOutput output, void* out) {
    return ConvertInteger(value, true, output, out);
}
bool ConvertValue(const int32_t& value, ECastOutput output, void* out) {
    return ConvertInteger(value, false, output, out);
}
bool ConvertValue(const uint32_t& value, ECastOutput output, void* out) {
    return ConvertInteger(value, true, output, out);
}
bool ConvertValue(const float& value, ECastOutput output, void* out) { return ConvertReal(value, output, out); }
bool ConvertValue(const double& value, ECastOutput output, void* out) { return ConvertReal(value, output, out); }

bool ConvertValue(const std::string& value, ECastOutput output, void* out) {
    const char* text = value.c_str();
    switch (output) {
        case kCastReference:
            return ParseInto<base_reference_ptr>(text, out);
        case kCastGuid:
            return ParseInto<MORL_GUID>(text, out);
        case kCastColor:
            return ParseInto<color>(text, out);
        case kCastMatrix4:
            return ParseInto<matrix4>(text, out);
        case kCastMatrix3:
            return ParseInto<matrix3>(text, out);
        case kCastVec3:
            return ParseInto<vec3>(text, out);
        case kCastVec2i:
            return ParseInto<vec2i>(text, out);
        case kCastVec2:
            return ParseInto<vec2>(text, out);
        case kCastChar:
            return ParseInto<char>(text, out);
        case kCastString:
            return Put(out, value);
        case kCastBool:
            return ParseInto<bool>(text, out);
        case kCastDouble:
            return ParseInto<double>(text, out);
        case kCastFloat:
            return ParseInto<float>(text, out);
        case kCastUInt64:
            return ParseInto<uint64_t>(text, out);
        case kCastInt64:
            return ParseInto<int64_t>(text, out);
        case kCastUInt32:
            return ParseInto<uint32_t>(text, out);
        case kCastInt32:
            return ParseInto<int32_t>(text, out);
        case kCastUInt16:
            return ParseInto<uint16_t>(text, out);
        case kCastInt16:
            return ParseInto<int16_t>(text, out);
        case kCastByte:
            return ParseInto<uint8_t>(text, out);
        default:
            return false;
    }
}

bool ConvertValue(const vec2& value, ECastOutput output, void* out) {
    return ConvertCompound(value, kCastVec2, output, out);
}
bool ConvertValue(const vec2i& value, ECastOutput output, void* out) {
    return ConvertCompound(value, kCastVec2i, output, out);
}
bool ConvertValue(const vec3& value, ECastOutput output, void* out) {
    return ConvertCompound(value, kCastVec3, output, out);
}
bool ConvertValue(const color& value, ECastOutput output, void* out) {
    return ConvertCompound(value, kCastColor, output, out);
}
bool ConvertValue(const quaternion& value, ECastOutput output, void* out) {
    return output == kCastQuaternion && Put(out, value);
}

bool ConvertValue(const MORL_GUID& value, ECastOutput output, void* out) {
    switch (output) {
        case kCastGuid:
            return Put(out, value);
        case kCastReference: {
            base_reference_ptr reference;
            reference.SetGuid(value);
            return Put(out, reference);
        }
        case kCastString:
            return Put(out, MORL_GUID::ToString(value));
        default:
            return false;
    }
}

bool ConvertValue(const base_reference_ptr& value, ECastOutput output, void* out) {
    switch (output) {
        case kCastReference:
            return Put(out, value);
        case kCastGuid:
            return Put(out, value.GetGuid());
        case kCastString:
            return Put(out, MORL_GUID::ToString(value.GetGuid()));
        default:
            return false;
    }
}

bool ConvertBit(bool bit, ECastOutput output, void* out) { return ConvertInteger(bit ? 1 : 0, false, output, out); }

}  // namespace zk
