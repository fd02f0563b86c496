#pragma once
// Classes: CKey, CKeyBaseFloat, CKeyFloat, CKeyAngle, CKeyBool, CKeyColor,
//    CKeyQuaternion, CKeyString, CKeyVec2, CKeyVec3, CKeyFireAction
// Keyframes: one value of one type at one moment ("Time Offset", seconds
// from the start of the scenario) of a track, and the rule ("Blend Mode")
// by which the value moves on to the next key's. The track reads times,
// modes and values through the operations below and blends them itself;
// Interpolate and BlendToNext give the same rules for one key and its
// neighbours, for editors and tools.

#include "Core/Source/Objects/ActionKey.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CFieldRef;
class CKey;
class IProperty;

using PropertyPtr = std::shared_ptr<IProperty>;
// Keys in time order, as a track hands them to Interpolate.
using KeyList = std::vector<std::shared_ptr<CKey>>;

class CKey : public CActionKey {
    ZK_RTTI_CLASS(CKey)

public:
    CKey() = default;

    bool IsKey() const override { return true; }
    float GetTimeOffset() const override { return m_TimeOffset; }
    // Stores a different time (a NaN always) and reports the change, which
    // re-sorts the parent track.
    void SetTimeOffset(float time) override;

    // Without notification.
    virtual void SetBlendMode(int32_t mode) { m_BlendMode = mode; }
    virtual int32_t GetBlendMode() const { return m_BlendMode; }
    // Reads the key's value from the property (typed keys).
    virtual void CaptureValue(const PropertyPtr& property);
    // Copy the value when the key is of that type; false otherwise.
    virtual bool TryGetString(std::string& out) const;
    virtual bool TryGetVec3(vec3& out) const;
    virtual bool TryGetVec2(vec2& out) const;
    virtual bool TryGetColor(color& out) const;
    virtual bool TryGetBool(bool& out) const;
    virtual bool TryGetFloat(float& out) const;
    // Writes the key's value with the property's setter of its type.
    virtual void ApplyValue(const PropertyPtr& property);
    // The value; a key of another type answers the type's shared default.
    virtual float GetFloat() const;
    virtual bool GetBool() const;
    virtual const color& GetColor() const;
    virtual const quaternion& GetQuaternion() const;
    virtual const std::string& GetString() const;
    virtual const vec2& GetVec2() const;
    virtual const vec3& GetVec3() const;
    // Exact equality, the other key read through this key's type.
    virtual bool HasSameValue(const CKey& other) const;

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

protected:
    // Reports a change of the field when the key belongs to a hierarchy.
    void ReportChange(const CFieldRef& field);

    float m_TimeOffset = 0.0f;  // "Time Offset"
    int32_t m_BlendMode = 1;    // "Blend Mode": 0 hold, 1 linear, 2 switch, 3 spline, 4 hold

    static CFieldRef s_timeOffsetField;
};

// The float value of float and angle keys (registered by those two).
class CKeyBaseFloat : public CKey {
    ZK_RTTI_CLASS(CKeyBaseFloat)

public:
    CKeyBaseFloat() = default;

    // Stores the property's float without comparing or reporting.
    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetFloat(float& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    float GetFloat() const override { return m_Value; }
    bool HasSameValue(const CKey& other) const override;
    // Writes the value for progress t from this key (0) towards the next
    // one (1) in keys, this key being keys[index].
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    // The two-key rule; next may be empty.
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

    // For code that builds keys; no notification.
    void SetValue(float value) { m_Value = value; }

protected:
    // Compares, stores and reports through the value field.
    void CaptureComparing(const PropertyPtr& property, const CFieldRef& field);

    float m_Value = 0.0f;  // "Position" of the two subclasses
};

class CKeyFloat : public CKeyBaseFloat {
    ZK_RTTI_CLASS(CKeyFloat)

public:
    CKeyFloat() = default;
    void CaptureValue(const PropertyPtr& property) override;

private:
    static CFieldRef s_positionField;
};

// A float in degrees; it blends like any float, without wrapping.
class CKeyAngle : public CKeyBaseFloat {
    ZK_RTTI_CLASS(CKeyAngle)

public:
    CKeyAngle() = default;
    void CaptureValue(const PropertyPtr& property) override;

private:
    static CFieldRef s_positionField;
};

// Holds or switches; never blends.
class CKeyBool : public CKey {
    ZK_RTTI_CLASS(CKeyBool)

public:
    CKeyBool() = default;

    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetBool(bool& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    bool GetBool() const override { return m_State; }
    bool HasSameValue(const CKey& other) const override;
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);
    // Tells an inspecting tool's property view that "Blend Mode" changed.
    virtual void RefreshBlendModeProperty();

    void OnCreate(bool loading) override;
    void OnLoad() override;

private:
    bool m_State = false;  // "State"

    static CFieldRef s_stateField;
};

class CKeyColor : public CKey {
    ZK_RTTI_CLASS(CKeyColor)

public:
    CKeyColor() = default;

    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetColor(color& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    const color& GetColor() const override { return m_Color; }
    bool HasSameValue(const CKey& other) const override;
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

private:
    color m_Color;  // "Color"

    static CFieldRef s_colorField;
};

// Quaternion keys exist only as objects: no compact store and no track
// evaluates them; slerp and squad serve tools that do.
class CKeyQuaternion : public CKey {
    ZK_RTTI_CLASS(CKeyQuaternion)

public:
    CKeyQuaternion() = default;

    void CaptureValue(const PropertyPtr& property) override;
    void ApplyValue(const PropertyPtr& property) override;
    const quaternion& GetQuaternion() const override { return m_Rotation; }
    bool HasSameValue(const CKey& other) const override;
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

private:
    quaternion m_Rotation;  // "Rotation"

    static CFieldRef s_rotationField;
};

// Holds or switches; never blends.
class CKeyString : public CKey {
    ZK_RTTI_CLASS(CKeyString)

public:
    CKeyString() = default;

    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetString(std::string& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    const std::string& GetString() const override { return m_State; }
    bool HasSameValue(const CKey& other) const override;
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

    void OnCreate(bool loading) override;

private:
    std::string m_State;  // "State"

    static CFieldRef s_stateField;
};

class CKeyVec2 : public CKey {
    ZK_RTTI_CLASS(CKeyVec2)

public:
    CKeyVec2() = default;

    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetVec2(vec2& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    const vec2& GetVec2() const override { return m_Position; }
    bool HasSameValue(const CKey& other) const override;
    vec2& GetPositionRef() { return m_Position; }
    // Stores a different value and reports the change of "Position".
    virtual void SetPosition(const vec2& position);
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

private:
    vec2 m_Position;  // "Position"

    static CFieldRef s_positionField;
};

class CKeyVec3 : public CKey {
    ZK_RTTI_CLASS(CKeyVec3)

public:
    CKeyVec3() = default;

    void CaptureValue(const PropertyPtr& property) override;
    bool TryGetVec3(vec3& out) const override;
    void ApplyValue(const PropertyPtr& property) override;
    const vec3& GetVec3() const override { return m_Position; }
    bool HasSameValue(const CKey& other) const override;
    virtual void Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t);
    virtual void BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t);

private:
    vec3 m_Position;  // "Position"

    static CFieldRef s_positionField;
};

// A moment at which the key's child actions, filed under "OnFire", fire
// (the fire-actions track passes it).
class CKeyFireAction : public CKey {
    ZK_RTTI_CLASS(CKeyFireAction)

public:
    CKeyFireAction() = default;
};

// The value kind of a key's class, as the track's key store wants it:
// 3 float keys, 5 bool, 11 colour, 10 quaternion, 6 string, 8 vec2, 9 vec3,
// 0 any other key.
int32_t GetKeyValueType(const CKey& key);

}  // namespace zk
