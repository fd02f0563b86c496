#pragma once
// Variants: a typed view of one value that answers requests for it as any
// basic type, converting where a conversion is defined and refusing (false)
// where not. CVariantImpl points at a value stored elsewhere (an object's
// member); CVariantValImpl owns its value; CFlagVariantImpl views one masked
// bit of an integer word as a bool.

#include "Core/Source/RTTI/Guid.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

// Every operation writes *out and answers true when it supports the
// conversion; the defaults refuse.
class ICastInterface {
public:
    virtual ~ICastInterface() = default;
    virtual bool GetAsReference(base_reference_ptr*) const { return false; }
    virtual bool GetAsGuid(MORL_GUID*) const { return false; }
    virtual bool GetAsColor(color*) const { return false; }
    virtual bool GetAsQuaternion(quaternion*) const { return false; }
    virtual bool GetAsMatrix4(matrix4*) const { return false; }
    virtual bool GetAsMatrix3(matrix3*) const { return false; }
    virtual bool GetAsVec3(vec3*) const { return false; }
    virtual bool GetAsVec2i(vec2i*) const { return false; }
    virtual bool GetAsVec2(vec2*) const { return false; }
    virtual bool GetAsChar(char*) const { return false; }
    virtual bool GetAsString(std::string*) const { return false; }
    virtual bool GetAsBool(bool*) const { return false; }
    virtual bool GetAsDouble(double*) const { return false; }
    virtual bool GetAsFloat(float*) const { return false; }
    virtual bool GetAsUInt64(uint64_t*) const { return false; }
    virtual bool GetAsInt64(int64_t*) const { return false; }
    virtual bool GetAsUInt32(uint32_t*) const { return false; }
    virtual bool GetAsInt32(int32_t*) const { return false; }
    virtual bool GetAsUInt16(uint16_t*) const { return false; }
    virtual bool GetAsInt16(int16_t*) const { return false; }
    virtual bool GetAsByte(uint8_t*) const { return false; }
};

class IVariant : public ICastInterface {};

class CVariant : public IVariant {
public:
    // An independent copy of the current value (a bit variant clones into a
    // bool).
    virtual std::shared_ptr<CVariant> Clone() const = 0;
};

// Which output a conversion produces.
enum ECastOutput : int {
    kCastReference,
    kCastGuid,
    kCastColor,
    kCastQuaternion,
    kCastMatrix4,
    kCastMatrix3,
    kCastVec3,
    kCastVec2i,
    kCastVec2,
    kCastChar,
    kCastString,
    kCastBool,
    kCastDouble,
    kCastFloat,
    kCastUInt64,
    kCastInt64,
    kCastUInt32,
    kCastInt32,
    kCastUInt16,
    kCastInt16,
    kCastByte,
};

// The conversion table, one overload per variant value type.
bool ConvertValue(const bool& value, ECastOutput output, void* out);
bool ConvertValue(const int16_t& value, ECastOutput output, void* out);
bool ConvertValue(const uint16_t& value, ECastOutput output, void* out);
bool ConvertValue(const int32_t& value, ECastOutput output, void* out);
bool ConvertValue(const uint32_t& value, ECastOutput output, void* out);
bool ConvertValue(const float& value, ECastOutput output, void* out);
bool ConvertValue(const double& value, ECastOutput output, void* out);
bool ConvertValue(const std::string& value, ECastOutput output, void* out);
bool ConvertValue(const vec2& value, ECastOutput output, void* out);
bool ConvertValue(const vec2i& value, ECastOutput output, void* out);
bool ConvertValue(const vec3& value, ECastOutput output, void* out);
bool ConvertValue(const color& value, ECastOutput output, void* out);
bool ConvertValue(const quaternion& value, ECastOutput output, void* out);
bool ConvertValue(const MORL_GUID& value, ECastOutput output, void* out);
bool ConvertValue(const base_reference_ptr& value, ECastOutput output, void* out);
// A bit (0 or 1) as every numeric output, bool and "0" / "1".
bool ConvertBit(bool bit, ECastOutput output, void* out);

template <class T>
class CVariantValImpl;

template <class T>
class CVariantImpl : public CVariant {
public:
    explicit CVariantImpl(T* address) : m_Address(address) {}

    bool GetAsReference(base_reference_ptr* out) const override { return Get(kCastReference, out); }
    bool GetAsGuid(MORL_GUID* out) const override { return Get(kCastGuid, out); }
    bool GetAsColor(color* out) const override { return Get(kCastColor, out); }
    bool GetAsQuaternion(quaternion* out) const override { return Get(kCastQuaternion, out); }
    bool GetAsMatrix4(matrix4* out) const override { return Get(kCastMatrix4, out); }
    bool GetAsMatrix3(matrix3* out) const override { return Get(kCastMatrix3, out); }
    bool GetAsVec3(vec3* out) const override { return Get(kCastVec3, out); }
    bool GetAsVec2i(vec2i* out) const override { return Get(kCastVec2i, out); }
    bool GetAsVec2(vec2* out) const override { return Get(kCastVec2, out); }
    bool GetAsChar(char* out) const override { return Get(kCastChar, out); }
    bool GetAsString(std::string* out) const override { return Get(kCastString, out); }
    bool GetAsBool(bool* out) const override { return Get(kCastBool, out); }
    bool GetAsDouble(double* out) const override { return Get(kCastDouble, out); }
    bool GetAsFloat(float* out) const override { return Get(kCastFloat, out); }
    bool GetAsUInt64(uint64_t* out) const override { return Get(kCastUInt64, out); }
    bool GetAsInt64(int64_t* out) const override { return Get(kCastInt64, out); }
    bool GetAsUInt32(uint32_t* out) const override { return Get(kCastUInt32, out); }
    bool GetAsInt32(int32_t* out) const override { return Get(kCastInt32, out); }
    bool GetAsUInt16(uint16_t* out) const override { return Get(kCastUInt16, out); }
    bool GetAsInt16(int16_t* out) const override { return Get(kCastInt16, out); }
    bool GetAsByte(uint8_t* out) const override { return Get(kCastByte, out); }

    std::shared_ptr<CVariant> Clone() const override;

    T* GetAddress() const { return m_Address; }

protected:
    bool Get(ECastOutput output, void* out) const { return m_Address && out && ConvertValue(*m_Address, output, out); }

    T* m_Address;
};

template <class T>
class CVariantValImpl final : public CVariantImpl<T> {
public:
    explicit CVariantValImpl(const T& value) : CVariantImpl<T>(nullptr), m_Value(value) { this->m_Address = &m_Value; }
    CVariantValImpl(const CVariantValImpl&) = delete;
    CVariantValImpl& operator=(const CVariantValImpl&) = delete;

private:
    T m_Value;
};

template <class T>
std::shared_ptr<CVariant> CVariantImpl<T>::Clone() const {
    if (!m_Address) return std::shared_ptr<CVariant>();
    return std::make_shared<CVariantValImpl<T>>(*m_Address);
}

// One masked bit of an integer word (unsigned short or unsigned int).
template <class T>
class CFlagVariantImpl final : public CVariant {
public:
    CFlagVariantImpl(T* word, uint32_t mask) : m_Word(word), m_Mask(mask) {}

    bool GetAsChar(char* out) const override { return Get(kCastChar, out); }
    bool GetAsString(std::string* out) const override { return Get(kCastString, out); }
    bool GetAsBool(bool* out) const override { return Get(kCastBool, out); }
    bool GetAsDouble(double* out) const override { return Get(kCastDouble, out); }
    bool GetAsFloat(float* out) const override { return Get(kCastFloat, out); }
    bool GetAsUInt64(uint64_t* out) const override { return Get(kCastUInt64, out); }
    bool GetAsInt64(int64_t* out) const override { return Get(kCastInt64, out); }
    bool GetAsUInt32(uint32_t* out) const override { return Get(kCastUInt32, out); }
    bool GetAsInt32(int32_t* out) const override { return Get(kCastInt32, out); }
    bool GetAsUInt16(uint16_t* out) const override { return Get(kCastUInt16, out); }
    bool GetAsInt16(int16_t* out) const override { return Get(kCastInt16, out); }
    bool GetAsByte(uint8_t* out) const override { return Get(kCastByte, out); }

    std::shared_ptr<CVariant> Clone() const override {
        if (!m_Word) return std::shared_ptr<CVariant>();
        return std::make_shared<CVariantValImpl<bool>>(IsSet());
    }

    bool IsSet() const { return (static_cast<uint32_t>(*m_Word) & m_Mask) != 0; }

private:
    bool Get(ECastOutput output, void* out) const { return m_Word && out && ConvertBit(IsSet(), output, out); }

    T* m_Word;
    uint32_t m_Mask;
};

}  // namespace zk
