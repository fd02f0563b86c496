#include "Core/Source/RTTI/Property.h"

#include "Core/Source/HierarchyAndObjects/HierarchyInterface.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Variant.h"

namespace zk {
namespace {
const std::string kPropertyEmptyText;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

// Variant conversions behind the shared getter body.
bool cFieldPropertyBase::IVariantGetters::Color(const IVariant& v, void* out) {
    return v.GetAsColor(static_cast<color*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Quaternion(const IVariant& v, void* out) {
    return v.GetAsQuaternion(static_cast<quaternion*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Vec3(const IVariant& v, void* out) {
    return v.GetAsVec3(static_cast<vec3*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Vec2i(const IVariant& v, void* out) {
    return v.GetAsVec2i(static_cast<vec2i*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Vec2(const IVariant& v, void* out) {
    return v.GetAsVec2(static_cast<vec2*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Guid(const IVariant& v, void* out) {
    return v.GetAsGuid(static_cast<MORL_GUID*>(out));
}
bool cFieldPropertyBase::IVariantGetters::String(const IVariant& v, void* out) {
    return v.GetAsString(static_cast<std::string*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Double(const IVariant& v, void* out) {
    return v.GetAsDouble(static_cast<double*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Float(const IVariant& v, void* out) {
    return v.GetAsFloat(static_cast<float*>(out));
}
bool cFieldPropertyBase::IVariantGetters::UInt32(const IVariant& v, void* out) {
    return v.GetAsUInt32(static_cast<uint32_t*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Int32(const IVariant& v, void* out) {
    return v.GetAsInt32(static_cast<int32_t*>(out));
}
bool cFieldPropertyBase::IVariantGetters::Bool(const IVariant& v, void* out) {
    return v.GetAsBool(static_cast<bool*>(out));
}

void cFieldPropertyBase::Bind(const std::shared_ptr<cFieldPropertyBase>& self,
                              const std::shared_ptr<CRttiClass>& object, const FieldPtr& field) {
    m_Self = self;
    m_Object = object;
    m_Field = field;
}

const std::string& cFieldPropertyBase::GetName() {
    FieldPtr field = GetField();
    return field ? field->GetName() : kPropertyEmptyText;
}
int32_t cFieldPropertyBase::GetKind() {
    FieldPtr field = GetField();
    return field ? field->GetEditorKind() : kEditorDropDown;
}
const std::string& cFieldPropertyBase::GetCategory() {
    FieldPtr field = GetField();
    return field ? field->GetCategory() : kPropertyEmptyText;
}
const std::string& cFieldPropertyBase::GetGroup() {
    FieldPtr field = GetField();
    return field ? field->GetGroup() : kPropertyEmptyText;
}
std::string cFieldPropertyBase::GetObjectClassName() {
    std::shared_ptr<CRttiClass> object = GetObject();
    return object ? object->GetClassName() : std::string();
}
const std::string& cFieldPropertyBase::GetDescription() {
    FieldPtr field = GetField();
    return field ? field->GetDescription() : kPropertyEmptyText;
}
const std::string& cFieldPropertyBase::GetFullName() {
    FieldPtr field = GetField();
    return field ? field->GetFullName() : kPropertyEmptyText;
}
const std::string& cFieldPropertyBase::GetFileFilter() {
    FieldPtr field = GetField();
    return field ? field->GetFileFilter() : kPropertyEmptyText;
}
const std::string& cFieldPropertyBase::GetExtraText() {
    FieldPtr field = GetField();
    return field ? field->GetExtraText() : kPropertyEmptyText;
}

bool cFieldPropertyBase::Read(Getter getter, void* out) {
    // The variant points into the object: read only while it lives.
    std::shared_ptr<CRttiClass> object = GetObject();
    const IVariant* variant = GetBoundVariant();
    return object && variant && getter(*variant, out);
}

void cFieldPropertyBase::GetString(std::string& out) { Read(&IVariantGetters::String, &out); }

namespace {
template <class T>
bool SetThroughVariant(cFieldPropertyBase& property, const T& value) {
    return property.SetFromVariant(std::make_shared<CVariantValImpl<T>>(value));
}
}  // namespace

bool cFieldPropertyBase::SetColor(const color& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetQuaternion(const quaternion& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetVec3(const vec3& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetVec2i(const vec2i& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetVec2(const vec2& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetGuid(const MORL_GUID& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetString(const std::string& value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetDouble(double value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetFloat(float value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetUInt32(uint32_t value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetInt32(int32_t value) { return SetThroughVariant(*this, value); }
bool cFieldPropertyBase::SetBool(bool value) { return SetThroughVariant(*this, value); }

bool cFieldPropertyBase::SetFromVariant(const std::shared_ptr<CVariant>& variant) {
    return SetFromVariantRaw(variant.get());
}

bool cFieldPropertyBase::IsList() {
    FieldPtr field = GetField();
    return field && (field->GetValueType().modifier & kTypeModList);
}
uint32_t cFieldPropertyBase::GetFlags() {
    FieldPtr field = GetField();
    return field ? field->GetFlags() : 0;
}
int32_t cFieldPropertyBase::GetTypeCode() {
    FieldPtr field = GetField();
    return field ? field->GetTypeCode() : 0;
}
bool cFieldPropertyBase::IsTextWith(uint32_t flag) {
    FieldPtr field = GetField();
    return field && field->GetTypeCode() == kValueString && field->HasFlags(flag);
}

void cFieldPropertyBase::NotifyChanged() {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    if (object) object->OnPropertyChange(field);
}

uint32_t cFieldPropertyBase::GetTag(const std::shared_ptr<CRttiClass>& object) const {
    if (!object) return 0;
    std::shared_ptr<IHierarchy> hierarchy = object->GetHierarchy();
    return hierarchy ? hierarchy->GetInstanceTag() : 0;
}

int32_t cFieldPropertyBase::GetInt32() {
    int32_t value = 0;
    GetInt32(value);
    return value;
}
float cFieldPropertyBase::GetFloat() {
    float value = 0.0f;
    GetFloat(value);
    return value;
}
double cFieldPropertyBase::GetDouble() {
    double value = 0.0;
    GetDouble(value);
    return value;
}
bool cFieldPropertyBase::GetBool() {
    bool value = false;
    GetBool(value);
    return value;
}
std::string cFieldPropertyBase::GetString() {
    std::string value;
    GetString(value);
    return value;
}
const MORL_GUID* cFieldPropertyBase::GetGuid() {
    static MORL_GUID record;
    record = MORL_GUID();
    GetGuid(record);
    return &record;
}
vec2 cFieldPropertyBase::GetVec2() {
    vec2 value{};
    GetVec2(value);
    return value;
}
vec2i cFieldPropertyBase::GetVec2i() {
    vec2i value{};
    GetVec2i(value);
    return value;
}
vec3 cFieldPropertyBase::GetVec3() {
    vec3 value{};
    GetVec3(value);
    return value;
}
color cFieldPropertyBase::GetColor() {
    color value{0.0f, 0.0f, 0.0f, 0.0f};
    GetColor(value);
    return value;
}

uint8_t cFieldPropertyBase::GetPrecision() {
    FieldPtr field = GetField();
    return field ? field->GetPrecision() : 0;
}
float cFieldPropertyBase::GetStep() {
    FieldPtr field = GetField();
    return field ? field->GetStep() : 1.0f;
}
float cFieldPropertyBase::GetMinimum() {
    FieldPtr field = GetField();
    return field ? field->GetMinimum() : -CClassField::kFloatLimit;
}
float cFieldPropertyBase::GetMaximum() {
    FieldPtr field = GetField();
    return field ? field->GetMaximum() : CClassField::kFloatLimit;
}
float cFieldPropertyBase::GetDisplayScale() { return (GetFlags() & kFieldAngle) ? kDegreesPerRadian : 1.0f; }

bool cFieldPropertyBase::IsDefault() {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field && field->IsDefault(object.get());
}

bool cFieldPropertyBase::AcceptsClass(IClassChecker& checker) {
    ClassTypeInfoPtr target = GetReferenceClass();
    return target && checker.Check(target);
}

ClassTypeInfoPtr cFieldPropertyBase::GetReferenceClass() {
    FieldPtr field = GetField();
    if (!field || field->GetTypeCode() != kValueReference) return ClassTypeInfoPtr();
    std::shared_ptr<CTypeInfo> type = field->GetValueType().type.lock();
    if (!type || !type->IsClass()) return ClassTypeInfoPtr();
    return std::static_pointer_cast<CClassTypeInfo>(type);
}

bool cFieldPropertyBase::EqualsProperty(const std::shared_ptr<IProperty>& other) {
    auto* otherProperty = dynamic_cast<cFieldPropertyBase*>(other.get());
    if (!otherProperty) return false;
    std::shared_ptr<CRttiClass> object = GetObject();
    std::shared_ptr<CRttiClass> otherObject = otherProperty->GetObject();
    FieldPtr field = GetField();
    FieldPtr otherField = otherProperty->GetField();
    return field && field->EqualsOther(object.get(), otherField.get(), otherObject.get());
}

void cFieldPropertyBase::RemapReferences(const GuidMap& map) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    if (object && field) field->RemapReferences(object.get(), map);
}

std::shared_ptr<CVariant> cFieldProperty::GetVariant() {
    std::shared_ptr<CRttiClass> object = GetObject();
    return object && m_Variant ? m_Variant->Clone() : std::shared_ptr<CVariant>();
}

const IVariant* cFieldProperty::GetBoundVariant() const { return m_Variant.get(); }

bool cFieldProperty::GetText(std::string& out) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field && field->ToString(object.get(), out);
}

bool cFieldProperty::SetFromVariant(const IVariant* variant) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    if (!object || !field || !variant) return false;
    if (field->EqualsVariant(object.get(), variant)) return true;
    if (!field->SetFromVariant(object.get(), variant, GetTag(object))) return false;
    object->OnPropertyChange(field);
    return true;
}

template <class Change>
bool cVectorFieldProperty::Modify(Change change) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    if (!object || !field || !change(*field, object.get(), GetTag(object))) return false;
    object->OnPropertyChange(field);
    return true;
}

bool cVectorFieldProperty::GetItemGuid(size_t index, MORL_GUID& out) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field && field->GetItemGuid(object.get(), index, out);
}
bool cVectorFieldProperty::GetItem(size_t index, void* out) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field && field->GetItem(object.get(), index, out);
}
bool cVectorFieldProperty::GetItemAsString(size_t index, std::string& out) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field && field->GetItemAsString(object.get(), index, out);
}
bool cVectorFieldProperty::SetItemGuid(size_t index, const MORL_GUID& value) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.SetItemGuid(o, index, value, tag); });
}
bool cVectorFieldProperty::SetItem(size_t index, const void* value) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.SetItem(o, index, value, tag); });
}
bool cVectorFieldProperty::SetItemFromString(size_t index, const std::string& text) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.SetItemFromString(o, index, text, tag); });
}
bool cVectorFieldProperty::InsertItemGuid(size_t index, const MORL_GUID& value) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.InsertItemGuid(o, index, value, tag); });
}
bool cVectorFieldProperty::InsertItem(size_t index, const void* value) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.InsertItem(o, index, value, tag); });
}
bool cVectorFieldProperty::InsertEmptyItem(size_t index) {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.InsertEmptyItem(o, index); });
}
bool cVectorFieldProperty::RemoveItem(size_t index) {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.RemoveItem(o, index); });
}
bool cVectorFieldProperty::MoveItemDown(size_t index) {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.MoveItemDown(o, index); });
}
bool cVectorFieldProperty::MoveItemUp(size_t index) {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.MoveItemUp(o, index); });
}
bool cVectorFieldProperty::Resize(size_t count) {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.Resize(o, count); });
}
bool cVectorFieldProperty::RemoveLastItem() {
    return Modify([&](CClassField& f, void* o, uint32_t) { return f.RemoveLastItem(o); });
}
bool cVectorFieldProperty::SetFromText(const std::string& text) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.FromString(o, text, tag); });
}
bool cVectorFieldProperty::InsertFromText(size_t index, const std::string& text) {
    return Modify([&](CClassField& f, void* o, uint32_t tag) { return f.InsertItemFromString(o, index, text, tag); });
}

uint32_t cVectorFieldProperty::GetCount() {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    return object && field ? field->GetItemCount(object.get()) : 0;
}

void cVectorFieldProperty::GetString(std::string& out) {
    std::shared_ptr<CRttiClass> object = GetObject();
    FieldPtr field = GetField();
    if (object && field) field->ToString(object.get(), out);
}

std::string cVectorFieldProperty::GetString() {
    std::string text;
    GetString(text);
    return text;
}

}  // namespace zk
