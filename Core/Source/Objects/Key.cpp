// Classes: CKey, CKeyFireAction
// The key base with its time, blend mode and the defaults of the typed
// operations, the fire-action key, and the value kind of a key class.

#include "Core/Source/Objects/Key.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Track.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CKey, CActionKey, 0)
ZK_RTTI_IMPLEMENT(CKeyFireAction, CKey, 0)

CFieldRef CKey::s_timeOffsetField;

namespace {
// The answers of getters asked of a key of another type; never written.
const color kKeyNoColor{0.0f, 0.0f, 0.0f, 0.0f};
const quaternion kKeyNoQuaternion{};
const std::string kKeyNoString;
const vec2 kKeyNoVec2{};
const vec3 kKeyNoVec3{};

void AssignKeyBaseField(CFieldRef& ref, const FieldDeclaration& declaration) {
    if (CClassField* field = declaration.Get()) ref.Assign(field->GetSelf());
}
}  // namespace

bool CKey::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKey> fields(type);
    AssignKeyBaseField(s_timeOffsetField, fields.Field("Time Offset", &CKey::m_TimeOffset, kFieldMarked)
                                              .Description("Delay of the key in relation to the start of the scenario.")
                                              .Precision(2)
                                              .Step(0.5f));
    // Chosen from named modes; the editor names them itself.
    fields.Field("Blend Mode", &CKey::m_BlendMode, kFieldNamedValues)
        .Description("The texture will blend with the background using the selected method.");
    return true;
}

bool CKeyFireAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyFireAction> fields(type);
    // The actions the key fires are its children filed under "OnFire".
    fields.Plain("Events", "OnFire", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

void CKey::SetTimeOffset(float time) {
    if (time == m_TimeOffset) return;
    m_TimeOffset = time;
    ReportChange(s_timeOffsetField);
}

void CKey::ReportChange(const CFieldRef& field) { FirePropertyChange(field.Get()); }

void CKey::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (!field || field->GetName() != "Time Offset") return;
    CHierarchyObject* parent = GetParentRaw();
    if (parent && parent->IsKindOf(CTrack::GetStaticTypeInfo().get())) static_cast<CTrack*>(parent)->Sort();
}

void CKey::CaptureValue(const PropertyPtr&) {}
bool CKey::TryGetString(std::string&) const { return false; }
bool CKey::TryGetVec3(vec3&) const { return false; }
bool CKey::TryGetVec2(vec2&) const { return false; }
bool CKey::TryGetColor(color&) const { return false; }
bool CKey::TryGetBool(bool&) const { return false; }
bool CKey::TryGetFloat(float&) const { return false; }
void CKey::ApplyValue(const PropertyPtr&) {}
float CKey::GetFloat() const { return 0.0f; }
bool CKey::GetBool() const { return false; }
const color& CKey::GetColor() const { return kKeyNoColor; }
const quaternion& CKey::GetQuaternion() const { return kKeyNoQuaternion; }
const std::string& CKey::GetString() const { return kKeyNoString; }
const vec2& CKey::GetVec2() const { return kKeyNoVec2; }
const vec3& CKey::GetVec3() const { return kKeyNoVec3; }
bool CKey::HasSameValue(const CKey&) const { return false; }

int32_t GetKeyValueType(const CKey& key) {
    // In this order, as the track classifies its keys.
    if (key.IsKindOf(CKeyBaseFloat::GetStaticTypeInfo().get())) return 3;
    if (key.IsKindOf(CKeyBool::GetStaticTypeInfo().get())) return 5;
    if (key.IsKindOf(CKeyColor::GetStaticTypeInfo().get())) return 11;
    if (key.IsKindOf(CKeyQuaternion::GetStaticTypeInfo().get())) return 10;
    if (key.IsKindOf(CKeyString::GetStaticTypeInfo().get())) return 6;
    if (key.IsKindOf(CKeyVec2::GetStaticTypeInfo().get())) return 8;
    if (key.IsKindOf(CKeyVec3::GetStaticTypeInfo().get())) return 9;
    return 0;
}

}  // namespace zk
