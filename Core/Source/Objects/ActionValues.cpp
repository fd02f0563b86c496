// Classes: CActionFloat, CActionVec2, CActionVec2Sin, CActionVec3,
//    CActionColor, CActionBool, CActionQuaternion
// The typed keyed value actions: their fields and how each writes its value
// for a progress, capturing the start value at its first write.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/QuaternionBlend.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CActionFloat, CAction, 0)
ZK_RTTI_IMPLEMENT(CActionVec2, CAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CActionVec2Sin, CActionVec2, 0)
ZK_RTTI_IMPLEMENT(CActionVec3, CAction, 0)
ZK_RTTI_IMPLEMENT(CActionColor, CAction, 0)
ZK_RTTI_IMPLEMENT(CActionBool, CAction, 0)
ZK_RTTI_IMPLEMENT(CActionQuaternion, CAction, 0)

namespace {

// The value kinds the actions accept (IProperty::GetKind).
constexpr int32_t kActionKindInteger = 2;
constexpr int32_t kActionKindFloat = 3;
constexpr int32_t kActionKindBool = 5;
constexpr int32_t kActionKindVec2 = 8;
constexpr int32_t kActionKindVec3 = 9;
constexpr int32_t kActionKindQuaternion = 10;
constexpr int32_t kActionKindColor = 11;

// Run-time state: neither saved in the text form nor loaded from it.
constexpr uint32_t kActionRunTimeField = kFieldFlag1 | kFieldNoXmlLoad | kFieldNoXmlSave;

float MixActionValue(float start, float target, float p) { return (1.0f - p) * start + p * target; }
vec2 MixActionValue(const vec2& start, const vec2& target, float p) {
    return vec2{MixActionValue(start.x, target.x, p), MixActionValue(start.y, target.y, p)};
}
vec3 MixActionValue(const vec3& start, const vec3& target, float p) {
    return vec3{MixActionValue(start.x, target.x, p), MixActionValue(start.y, target.y, p),
                MixActionValue(start.z, target.z, p)};
}
color MixActionValue(const color& start, const color& target, float p) {
    return color{MixActionValue(start.r, target.r, p), MixActionValue(start.g, target.g, p),
                 MixActionValue(start.b, target.b, p), MixActionValue(start.a, target.a, p)};
}

}  // namespace

bool CActionFloat::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionFloat> fields(type);
    fields.Field("Position", &CActionFloat::m_Position).Description("Target value to be set by the action.");
    fields.Field("StartPosition", &CActionFloat::m_StartPosition, kActionRunTimeField);
    fields.Field("Initialized", &CActionFloat::m_Initialized, kActionRunTimeField);
    return true;
}

bool CActionVec2::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionVec2> fields(type);
    fields.Field("Position", &CActionVec2::m_Position).Description("Target position to be set by the action.");
    fields.Field("Relative Move", &CActionVec2::m_RelativeMove)
        .Description("Relative translation to be set by the action.");
    fields.Field("StartPosition", &CActionVec2::m_StartPosition, kActionRunTimeField);
    fields.Field("Initialized", &CActionVec2::m_Initialized, kActionRunTimeField);
    DeclareFunction(type, "ResetInitState", &CActionVec2::ResetInitState);
    return true;
}

bool CActionVec3::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionVec3> fields(type);
    fields.Field("Position", &CActionVec3::m_Position).Description("Target values to be set by the action.");
    fields.Field("StartPosition", &CActionVec3::m_StartPosition, kActionRunTimeField);
    fields.Field("Initialized", &CActionVec3::m_Initialized, kActionRunTimeField);
    return true;
}

bool CActionColor::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionColor> fields(type);
    fields.Field("Color", &CActionColor::m_Color)
        .Description(
            "Target color value to be set by the action. Select the color value from the pallete or edit "
            "the primaries directly.");
    fields.Field("Start Color", &CActionColor::m_StartColor, kActionRunTimeField);
    fields.Field("Initialized", &CActionColor::m_Initialized, kActionRunTimeField);
    return true;
}

bool CActionBool::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionBool> fields(type);
    fields.Field("State", &CActionBool::m_State).Description("Target state to be set by the action.");
    fields.Field("StartPosition", &CActionBool::m_StartPosition, kActionRunTimeField);
    fields.Field("Initialized", &CActionBool::m_Initialized, kActionRunTimeField);
    return true;
}

bool CActionQuaternion::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionQuaternion> fields(type);
    fields.Field("Rotation", &CActionQuaternion::m_Rotation)
        .Description("Target rotation in degrees to be set by the action.");
    fields.Field("StartPosition", &CActionQuaternion::m_StartPosition, kActionRunTimeField);
    fields.Field("Initialized", &CActionQuaternion::m_Initialized, kActionRunTimeField);
    return true;
}

// Every Apply: the gate (tool hierarchy, no target, wrong kind), the start
// value captured once, then the value for the progress rounded to float.
void CActionFloat::Apply(double, double progress) {
    IProperty* target = WritableTarget(kActionKindFloat);
    if (!target) return;
    if (!m_Initialized) {
        m_StartPosition = target->GetFloat();
        m_Initialized = true;
    }
    target->SetFloat(MixActionValue(m_StartPosition, m_Position, static_cast<float>(progress)));
}

IProperty* CActionVec2::CaptureStart() {
    IProperty* target = WritableTarget(kActionKindVec2);
    if (!target || m_Initialized) return target;
    m_StartPosition = target->GetVec2();
    // From here on "Position" holds the absolute target.
    if (m_RelativeMove) m_Position = vec2{m_Position.x + m_StartPosition.x, m_Position.y + m_StartPosition.y};
    m_Initialized = true;
    return target;
}

void CActionVec2::Apply(double, double progress) {
    if (IProperty* target = CaptureStart())
        target->SetVec2(MixActionValue(m_StartPosition, m_Position, static_cast<float>(progress)));
}

void CActionVec2Sin::Apply(double, double progress) {
    IProperty* target = CaptureStart();
    if (!target) return;
    const float p = static_cast<float>(progress);
    const float w = static_cast<float>(std::sin(static_cast<double>(p) * 1.5707963705062866));
    target->SetVec2(MixActionValue(m_StartPosition, m_Position, w));
}

void CActionVec3::Apply(double, double progress) {
    IProperty* target = WritableTarget(kActionKindVec3);
    if (!target) return;
    if (!m_Initialized) {
        m_StartPosition = target->GetVec3();
        m_Initialized = true;
    }
    target->SetVec3(MixActionValue(m_StartPosition, m_Position, static_cast<float>(progress)));
}

void CActionColor::Apply(double, double progress) {
    IProperty* target = WritableTarget(kActionKindColor);
    if (!target) return;
    if (!m_Initialized) {
        m_StartColor = target->GetColor();
        m_Initialized = true;
    }
    target->SetColor(MixActionValue(m_StartColor, m_Color, static_cast<float>(progress)));
}

void CActionBool::Apply(double, double progress) {
    IProperty* target = WritableTarget(kActionKindBool, kActionKindInteger);
    if (!target) return;
    if (!m_Initialized) {
        m_StartPosition = target->GetBool();
        m_Initialized = true;
    }
    if (static_cast<float>(progress) < 0.5f) return;
    // A bool does not convert to an integer field, so integers take 0 or 1.
    if (target->GetKind() == kActionKindInteger)
        target->SetInt32(m_State ? 1 : 0);
    else
        target->SetBool(m_State);
}

void CActionQuaternion::Apply(double, double progress) {
    IProperty* target = WritableTarget(kActionKindQuaternion);
    if (!target) return;
    if (!m_Initialized) {
        target->GetQuaternion(m_StartPosition);
        m_Initialized = true;
    }
    target->SetQuaternion(Slerp(m_StartPosition, m_Rotation, static_cast<float>(progress)));
}

}  // namespace zk
