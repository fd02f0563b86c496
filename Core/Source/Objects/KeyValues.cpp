// Classes: CKeyBaseFloat, CKeyFloat, CKeyAngle, CKeyBool, CKeyColor,
//    CKeyQuaternion, CKeyString, CKeyVec2, CKeyVec3
// The keys that hold a value: registration, capture from and write to a
// property, comparison, and the one-key blend rules (Interpolate,
// BlendToNext).

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/KeyInterpolation.h"
#include "Core/Source/Objects/QuaternionBlend.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CKeyBaseFloat, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyFloat, CKeyBaseFloat, 0)
ZK_RTTI_IMPLEMENT(CKeyAngle, CKeyBaseFloat, 0)
ZK_RTTI_IMPLEMENT(CKeyBool, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyColor, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyQuaternion, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyString, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyVec2, CKey, 0)
ZK_RTTI_IMPLEMENT(CKeyVec3, CKey, 0)

CFieldRef CKeyFloat::s_positionField;
CFieldRef CKeyAngle::s_positionField;
CFieldRef CKeyBool::s_stateField;
CFieldRef CKeyColor::s_colorField;
CFieldRef CKeyQuaternion::s_rotationField;
CFieldRef CKeyString::s_stateField;
CFieldRef CKeyVec2::s_positionField;
CFieldRef CKeyVec3::s_positionField;

namespace {

void AssignKeyValueField(CFieldRef& ref, const FieldDeclaration& declaration) {
    if (CClassField* field = declaration.Get()) ref.Assign(field->GetSelf());
}

// Each value type's key getter and property getter and setter.
template <class T>
struct SKeyValueAccess;
template <>
struct SKeyValueAccess<float> {
    static float None() { return 0.0f; }
    static float Of(const CKey& key) { return key.GetFloat(); }
    static float Read(IProperty& p) { return p.GetFloat(); }
    static void Write(IProperty& p, float v) { p.SetFloat(v); }
};
template <>
struct SKeyValueAccess<vec2> {
    static vec2 None() { return vec2{}; }
    static const vec2& Of(const CKey& key) { return key.GetVec2(); }
    static vec2 Read(IProperty& p) { return p.GetVec2(); }
    static void Write(IProperty& p, const vec2& v) { p.SetVec2(v); }
};
template <>
struct SKeyValueAccess<vec3> {
    static vec3 None() { return vec3{}; }
    static const vec3& Of(const CKey& key) { return key.GetVec3(); }
    static vec3 Read(IProperty& p) { return p.GetVec3(); }
    static void Write(IProperty& p, const vec3& v) { p.SetVec3(v); }
};
template <>
struct SKeyValueAccess<color> {
    static color None() { return color{0.0f, 0.0f, 0.0f, 0.0f}; }
    static const color& Of(const CKey& key) { return key.GetColor(); }
    static color Read(IProperty& p) { return p.GetColor(); }
    static void Write(IProperty& p, const color& v) { p.SetColor(v); }
};
template <>
struct SKeyValueAccess<quaternion> {
    static quaternion None() { return quaternion{}; }
    static const quaternion& Of(const CKey& key) { return key.GetQuaternion(); }
    static quaternion Read(IProperty& p) {
        quaternion q;
        p.GetQuaternion(q);
        return q;
    }
    static void Write(IProperty& p, const quaternion& v) { p.SetQuaternion(v); }
};
template <>
struct SKeyValueAccess<bool> {
    static bool None() { return false; }
    static bool Of(const CKey& key) { return key.GetBool(); }
    static bool Read(IProperty& p) { return p.GetBool(); }
    static void Write(IProperty& p, bool v) { p.SetBool(v); }
};
template <>
struct SKeyValueAccess<std::string> {
    static std::string None() { return std::string(); }
    static const std::string& Of(const CKey& key) { return key.GetString(); }
    static std::string Read(IProperty& p) { return p.GetString(); }
    static void Write(IProperty& p, const std::string& v) { p.SetString(v); }
};

// The neighbour's value through the getter of T; an empty slot of the list
// counts as a key of another type.
template <class T>
T KeyNeighbourValue(const KeyList& keys, int32_t index) {
    const std::shared_ptr<CKey>& key = keys[static_cast<size_t>(index)];
    return key ? T(SKeyValueAccess<T>::Of(*key)) : SKeyValueAccess<T>::None();
}

// Reads, and on a difference (NaN components included) reads again, stores
// and reports.
template <class T>
bool CaptureKeyValueDiffers(const PropertyPtr& property, T& stored) {
    if (!property) return false;
    if (SKeyValueAccess<T>::Read(*property) == stored) return false;
    stored = SKeyValueAccess<T>::Read(*property);
    return true;
}

template <class T>
void WriteKeyValue(const PropertyPtr& property, const T& value) {
    if (property) SKeyValueAccess<T>::Write(*property, value);
}

// The two-key rule of the numeric types: linear, switch at half, else hold.
template <class T>
void BlendKeyNumeric(const PropertyPtr& property, const T& own, int32_t mode, const std::shared_ptr<CKey>& next,
                     double t) {
    T value = own;
    if (next && mode == kKeyBlendLinear)
        value = LerpKeyValue(own, T(SKeyValueAccess<T>::Of(*next)), static_cast<float>(t));
    else if (next && mode == kKeyBlendNearest && t >= 0.5)
        value = SKeyValueAccess<T>::Of(*next);
    WriteKeyValue(property, value);
}

// Catmull-Rom through the neighbours (the ends repeated) when the mode asks
// for it and a next key exists; otherwise the two-key rule.
template <class T, class Key>
void InterpolateKeyNumeric(Key& key, const T& own, const PropertyPtr& property, const KeyList& keys, int32_t index,
                           double t) {
    const int32_t count = static_cast<int32_t>(keys.size());
    const bool hasNext = index >= 0 && index < count - 1;
    if (key.GetBlendMode() == kKeyBlendSpline && hasNext) {
        if (!property) return;
        const T p0 = index > 0 ? KeyNeighbourValue<T>(keys, index - 1) : own;
        const T p2 = KeyNeighbourValue<T>(keys, index + 1);
        const T p3 = index < count - 2 ? KeyNeighbourValue<T>(keys, index + 2) : p2;
        WriteKeyValue(property, SplineKeyValue(p0, own, p2, p3, SSplineWeights(static_cast<float>(t))));
        return;
    }
    key.BlendToNext(property, hasNext ? keys[static_cast<size_t>(index) + 1] : std::shared_ptr<CKey>(), t);
}

}  // namespace

bool CKeyFloat::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyFloat> fields(type);
    AssignKeyValueField(
        s_positionField,
        fields.Field("Position", &CKeyFloat::m_Value).Description("Target value to be set at this keyframe."));
    return true;
}

bool CKeyAngle::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyAngle> fields(type);
    AssignKeyValueField(s_positionField, fields.Field("Position", &CKeyAngle::m_Value, kFieldAngle)
                                             .Description("Target rotation in degrees to be set at this keyframe.")
                                             .Precision(2)
                                             .Step(1.0f));
    return true;
}

bool CKeyBool::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyBool> fields(type);
    AssignKeyValueField(
        s_stateField,
        fields.Field("State", &CKeyBool::m_State).Description("Target state to be set at this keyframe."));
    return true;
}

bool CKeyColor::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyColor> fields(type);
    AssignKeyValueField(s_colorField,
                        fields.Field("Color", &CKeyColor::m_Color)
                            .Description("Target color value to be set at this keyframe. Select the color "
                                         "value from the pallete or edit the primaries directly."));
    return true;
}

bool CKeyQuaternion::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyQuaternion> fields(type);
    AssignKeyValueField(s_rotationField, fields.Field("Rotation", &CKeyQuaternion::m_Rotation)
                                             .Description("Target rotation in degrees to be set at this keyframe."));
    return true;
}

bool CKeyString::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyString> fields(type);
    AssignKeyValueField(s_stateField,
                        fields.Field("State", &CKeyString::m_State).Description("State to be set at this keyframe."));
    return true;
}

bool CKeyVec2::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyVec2> fields(type);
    AssignKeyValueField(
        s_positionField,
        fields.Field("Position", &CKeyVec2::m_Position).Description("Target value to be set at this keyframe."));
    return true;
}

bool CKeyVec3::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyVec3> fields(type);
    AssignKeyValueField(
        s_positionField,
        fields.Field("Position", &CKeyVec3::m_Position).Description("Target value to be set at this keyframe."));
    return true;
}

// Float keys. The base stores a captured float as it comes; the two
// registered kinds compare and report through their "Position".
void CKeyBaseFloat::CaptureValue(const PropertyPtr& property) {
    if (property) m_Value = property->GetFloat();
}
void CKeyBaseFloat::CaptureComparing(const PropertyPtr& property, const CFieldRef& field) {
    if (CaptureKeyValueDiffers(property, m_Value)) ReportChange(field);
}
void CKeyFloat::CaptureValue(const PropertyPtr& property) { CaptureComparing(property, s_positionField); }
void CKeyAngle::CaptureValue(const PropertyPtr& property) { CaptureComparing(property, s_positionField); }
bool CKeyBaseFloat::TryGetFloat(float& out) const {
    out = m_Value;
    return true;
}
void CKeyBaseFloat::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_Value); }
bool CKeyBaseFloat::HasSameValue(const CKey& other) const { return other.GetFloat() == m_Value; }
void CKeyBaseFloat::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    InterpolateKeyNumeric(*this, m_Value, property, keys, index, t);
}
void CKeyBaseFloat::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    BlendKeyNumeric(property, m_Value, m_BlendMode, next, t);
}

// Bool keys never blend: they hold whatever the mode.
void CKeyBool::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_State)) ReportChange(s_stateField);
}
bool CKeyBool::TryGetBool(bool& out) const {
    out = m_State;
    return true;
}
void CKeyBool::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_State); }
bool CKeyBool::HasSameValue(const CKey& other) const { return other.GetBool() == m_State; }
void CKeyBool::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    if (!property) return;
    const bool hasNext = index >= 0 && index < static_cast<int32_t>(keys.size()) - 1;
    BlendToNext(property, hasNext ? keys[static_cast<size_t>(index) + 1] : std::shared_ptr<CKey>(), t);
}
void CKeyBool::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>&, double) {
    WriteKeyValue(property, m_State);
}
void CKeyBool::RefreshBlendModeProperty() {
    // Only an inspecting tool shows the field; the engine's own properties
    // have nothing to refresh.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsToolHierarchy()) return;
    FindProperty("Blend Mode", std::string());
}
void CKeyBool::OnCreate(bool loading) {
    m_BlendMode = kKeyBlendHold;
    if (!loading) RefreshBlendModeProperty();
}
void CKeyBool::OnLoad() { RefreshBlendModeProperty(); }

void CKeyColor::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_Color)) ReportChange(s_colorField);
}
bool CKeyColor::TryGetColor(color& out) const {
    out = m_Color;
    return true;
}
void CKeyColor::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_Color); }
bool CKeyColor::HasSameValue(const CKey& other) const { return other.GetColor() == m_Color; }
void CKeyColor::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    InterpolateKeyNumeric(*this, m_Color, property, keys, index, t);
}
void CKeyColor::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    BlendKeyNumeric(property, m_Color, m_BlendMode, next, t);
}

// Quaternion keys: slerp in mode 1, switch in mode 2, squad in mode 3.
void CKeyQuaternion::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_Rotation)) ReportChange(s_rotationField);
}
void CKeyQuaternion::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_Rotation); }
bool CKeyQuaternion::HasSameValue(const CKey& other) const { return other.GetQuaternion() == m_Rotation; }
void CKeyQuaternion::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    const int32_t count = static_cast<int32_t>(keys.size());
    const bool hasNext = index >= 0 && index < count - 1;
    if (m_BlendMode == kKeyBlendSpline && hasNext) {
        if (!property) return;
        // The neighbours as the curve's ends and this key with the next as
        // its control pair.
        const quaternion q0 = index > 0 ? KeyNeighbourValue<quaternion>(keys, index - 1) : m_Rotation;
        const quaternion q2 = KeyNeighbourValue<quaternion>(keys, index + 1);
        const quaternion q3 = index < count - 2 ? KeyNeighbourValue<quaternion>(keys, index + 2) : q2;
        WriteKeyValue(property, Squad(q0, m_Rotation, q2, q3, static_cast<float>(t)));
        return;
    }
    BlendToNext(property, hasNext ? keys[static_cast<size_t>(index) + 1] : std::shared_ptr<CKey>(), t);
}
void CKeyQuaternion::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    quaternion value = m_Rotation;
    if (next && m_BlendMode == kKeyBlendLinear)
        value = Slerp(m_Rotation, next->GetQuaternion(), static_cast<float>(t));
    else if (next && m_BlendMode == kKeyBlendNearest && t >= 0.5)
        value = next->GetQuaternion();
    WriteKeyValue(property, value);
}

// String keys hold, or switch at half in mode 2.
void CKeyString::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_State)) ReportChange(s_stateField);
}
bool CKeyString::TryGetString(std::string& out) const {
    out = m_State;
    return true;
}
void CKeyString::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_State); }
bool CKeyString::HasSameValue(const CKey& other) const { return other.GetString() == m_State; }
void CKeyString::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    if (!property) return;
    const bool hasNext = index >= 0 && index < static_cast<int32_t>(keys.size()) - 1;
    BlendToNext(property, hasNext ? keys[static_cast<size_t>(index) + 1] : std::shared_ptr<CKey>(), t);
}
void CKeyString::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    const bool switched = next && m_BlendMode == kKeyBlendNearest && t >= 0.5;
    WriteKeyValue(property, switched ? next->GetString() : m_State);
}
void CKeyString::OnCreate(bool loading) {
    CKey::OnCreate(loading);
    m_BlendMode = kKeyBlendHold;
}

void CKeyVec2::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_Position)) ReportChange(s_positionField);
}
bool CKeyVec2::TryGetVec2(vec2& out) const {
    out = m_Position;
    return true;
}
void CKeyVec2::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_Position); }
bool CKeyVec2::HasSameValue(const CKey& other) const { return other.GetVec2() == m_Position; }
void CKeyVec2::SetPosition(const vec2& position) {
    if (position.x == m_Position.x && position.y == m_Position.y) return;
    m_Position = position;
    ReportChange(s_positionField);
}
void CKeyVec2::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    InterpolateKeyNumeric(*this, m_Position, property, keys, index, t);
}
void CKeyVec2::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    BlendKeyNumeric(property, m_Position, m_BlendMode, next, t);
}

void CKeyVec3::CaptureValue(const PropertyPtr& property) {
    if (CaptureKeyValueDiffers(property, m_Position)) ReportChange(s_positionField);
}
bool CKeyVec3::TryGetVec3(vec3& out) const {
    out = m_Position;
    return true;
}
void CKeyVec3::ApplyValue(const PropertyPtr& property) { WriteKeyValue(property, m_Position); }
bool CKeyVec3::HasSameValue(const CKey& other) const { return other.GetVec3() == m_Position; }
void CKeyVec3::Interpolate(const PropertyPtr& property, const KeyList& keys, int32_t index, double t) {
    InterpolateKeyNumeric(*this, m_Position, property, keys, index, t);
}
void CKeyVec3::BlendToNext(const PropertyPtr& property, const std::shared_ptr<CKey>& next, double t) {
    BlendKeyNumeric(property, m_Position, m_BlendMode, next, t);
}

}  // namespace zk
