#include "Core/Source/SchemaAndProperty/PropertySelection.h"

#include "Core/Source/RTTI/RttiClass.h"

#include <algorithm>

namespace zk {
namespace {

const std::string kPropertySelectionEmptyText;

}  // namespace

std::shared_ptr<IProperty> CPropertySelection::GetHeldProperty(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Properties.size()) return std::shared_ptr<IProperty>();
    return m_Properties[static_cast<size_t>(index)];
}

template <class Write>
bool CPropertySelection::WriteAll(Write write) {
    bool all = !m_Properties.empty();
    for (const std::shared_ptr<IProperty>& property : m_Properties)
        if (!write(*property)) all = false;
    return all;
}

// Texts and kind: the first property's.
const std::string& CPropertySelection::GetName() { return First() ? First()->GetName() : kPropertySelectionEmptyText; }
int32_t CPropertySelection::GetKind() { return First() ? First()->GetKind() : 1; }
const std::string& CPropertySelection::GetCategory() {
    return First() ? First()->GetCategory() : kPropertySelectionEmptyText;
}
const std::string& CPropertySelection::GetGroup() {
    return First() ? First()->GetGroup() : kPropertySelectionEmptyText;
}
std::string CPropertySelection::GetObjectClassName() { return First() ? First()->GetObjectClassName() : std::string(); }
const std::string& CPropertySelection::GetDescription() {
    return First() ? First()->GetDescription() : kPropertySelectionEmptyText;
}
const std::string& CPropertySelection::GetFullName() {
    return First() ? First()->GetFullName() : kPropertySelectionEmptyText;
}

// Reads: the first property's value; the output stays as it was without one.
void CPropertySelection::GetColor(color& out) {
    if (First()) First()->GetColor(out);
}
void CPropertySelection::GetQuaternion(quaternion& out) {
    if (First()) First()->GetQuaternion(out);
}
void CPropertySelection::GetVec3(vec3& out) {
    if (First()) First()->GetVec3(out);
}
void CPropertySelection::GetVec2i(vec2i& out) {
    if (First()) First()->GetVec2i(out);
}
void CPropertySelection::GetVec2(vec2& out) {
    if (First()) First()->GetVec2(out);
}
void CPropertySelection::GetGuid(MORL_GUID& out) {
    if (First()) First()->GetGuid(out);
}
void CPropertySelection::GetString(std::string& out) {
    if (First()) First()->GetString(out);
}
void CPropertySelection::GetDouble(double& out) {
    if (First()) First()->GetDouble(out);
}
void CPropertySelection::GetFloat(float& out) {
    if (First()) First()->GetFloat(out);
}
void CPropertySelection::GetUInt32(uint32_t& out) {
    if (First()) First()->GetUInt32(out);
}
void CPropertySelection::GetInt32(int32_t& out) {
    if (First()) First()->GetInt32(out);
}
void CPropertySelection::GetBool(bool& out) {
    if (First()) First()->GetBool(out);
}

bool CPropertySelection::SetColor(const color& value) {
    return WriteAll([&](IProperty& p) { return p.SetColor(value); });
}
bool CPropertySelection::SetQuaternion(const quaternion& value) {
    return WriteAll([&](IProperty& p) { return p.SetQuaternion(value); });
}
bool CPropertySelection::SetVec3(const vec3& value) {
    return WriteAll([&](IProperty& p) { return p.SetVec3(value); });
}
bool CPropertySelection::SetVec2i(const vec2i& value) {
    return WriteAll([&](IProperty& p) { return p.SetVec2i(value); });
}
bool CPropertySelection::SetVec2(const vec2& value) {
    return WriteAll([&](IProperty& p) { return p.SetVec2(value); });
}
bool CPropertySelection::SetGuid(const MORL_GUID& value) {
    return WriteAll([&](IProperty& p) { return p.SetGuid(value); });
}
bool CPropertySelection::SetString(const std::string& value) {
    return WriteAll([&](IProperty& p) { return p.SetString(value); });
}
bool CPropertySelection::SetString(const char* value) { return SetString(std::string(value ? value : "")); }
bool CPropertySelection::SetDouble(double value) {
    return WriteAll([&](IProperty& p) { return p.SetDouble(value); });
}
bool CPropertySelection::SetFloat(float value) {
    return WriteAll([&](IProperty& p) { return p.SetFloat(value); });
}
bool CPropertySelection::SetUInt32(uint32_t value) {
    return WriteAll([&](IProperty& p) { return p.SetUInt32(value); });
}
bool CPropertySelection::SetInt32(int32_t value) {
    return WriteAll([&](IProperty& p) { return p.SetInt32(value); });
}
bool CPropertySelection::SetBool(bool value) {
    return WriteAll([&](IProperty& p) { return p.SetBool(value); });
}

bool CPropertySelection::SetFromVariant(const std::shared_ptr<CVariant>& variant) {
    return First() && First()->SetFromVariant(variant);
}

bool CPropertySelection::GetItemAsString(size_t index, std::string& out) {
    return First() && First()->GetItemAsString(index, out);
}
bool CPropertySelection::SetItemFromString(size_t index, const std::string& text) {
    return First() && First()->SetItemFromString(index, text);
}

bool CPropertySelection::IsTextSubtype4() { return First() && First()->IsTextSubtype4(); }
bool CPropertySelection::IsTextSubtype16() { return First() && First()->IsTextSubtype16(); }
bool CPropertySelection::IsTextSubtype8() { return First() && First()->IsTextSubtype8(); }
bool CPropertySelection::HasFlags(uint32_t mask) { return First() && First()->HasFlags(mask); }
bool CPropertySelection::IsList() { return First() && First()->IsList(); }
uint32_t CPropertySelection::GetFlags() { return First() ? First()->GetFlags() : 0; }
int32_t CPropertySelection::GetTypeCode() { return First() ? First()->GetTypeCode() : 0; }
FieldPtr CPropertySelection::GetField() { return First() ? First()->GetField() : FieldPtr(); }
std::shared_ptr<CVariant> CPropertySelection::GetVariant() {
    return First() ? First()->GetVariant() : std::shared_ptr<CVariant>();
}

void CPropertySelection::NotifyChanged() {
    for (const std::shared_ptr<IProperty>& property : m_Properties) property->NotifyChanged();
}

uint32_t CPropertySelection::GetCount() { return First() ? First()->GetCount() : static_cast<uint32_t>(-1); }

bool CPropertySelection::SetFromText(const std::string& text) {
    for (const std::shared_ptr<IProperty>& property : m_Properties) property->SetFromText(text);
    return true;
}

int32_t CPropertySelection::GetInt32() { return First() ? First()->GetInt32() : 0; }
float CPropertySelection::GetFloat() { return First() ? First()->GetFloat() : 0.0f; }
double CPropertySelection::GetDouble() { return First() ? First()->GetDouble() : 0.0; }
bool CPropertySelection::GetBool() { return First() && First()->GetBool(); }
std::string CPropertySelection::GetString() { return First() ? First()->GetString() : std::string(); }
const MORL_GUID* CPropertySelection::GetGuid() {
    static const MORL_GUID kNull;
    return First() ? First()->GetGuid() : &kNull;
}
vec2 CPropertySelection::GetVec2() { return First() ? First()->GetVec2() : vec2(); }
vec2i CPropertySelection::GetVec2i() { return First() ? First()->GetVec2i() : vec2i(); }
vec3 CPropertySelection::GetVec3() { return First() ? First()->GetVec3() : vec3(); }
color CPropertySelection::GetColor() { return First() ? First()->GetColor() : color{0.0f, 0.0f, 0.0f, 1.0f}; }

bool CPropertySelection::IsFlag1() { return First() && First()->IsFlag1(); }

bool CPropertySelection::HasChoices() {
    return std::any_of(m_Properties.begin(), m_Properties.end(),
                       [](const std::shared_ptr<IProperty>& property) { return property->HasChoices(); });
}

std::shared_ptr<CDropDownList> CPropertySelection::GetChoices() {
    return First() ? First()->GetChoices() : std::shared_ptr<CDropDownList>();
}

void CPropertySelection::SelectChoice(int32_t index) {
    for (const std::shared_ptr<IProperty>& property : m_Properties) property->SelectChoice(index);
}

uint8_t CPropertySelection::GetPrecision() { return First() ? First()->GetPrecision() : 2; }
float CPropertySelection::GetStep() { return First() ? First()->GetStep() : 0.1f; }
float CPropertySelection::GetMinimum() { return First() ? First()->GetMinimum() : -CClassField::kFloatLimit; }
float CPropertySelection::GetMaximum() { return First() ? First()->GetMaximum() : CClassField::kFloatLimit; }
float CPropertySelection::GetDisplayScale() { return First() ? First()->GetDisplayScale() : 1.0f; }
const std::string& CPropertySelection::GetFileFilter() {
    return First() ? First()->GetFileFilter() : kPropertySelectionEmptyText;
}

bool CPropertySelection::IsDefault() {
    return std::all_of(m_Properties.begin(), m_Properties.end(),
                       [](const std::shared_ptr<IProperty>& property) { return property->IsDefault(); });
}

const std::string& CPropertySelection::GetExtraText() {
    return First() ? First()->GetExtraText() : kPropertySelectionEmptyText;
}
bool CPropertySelection::AcceptsClass(IClassChecker& checker) { return First() && First()->AcceptsClass(checker); }
ClassTypeInfoPtr CPropertySelection::GetReferenceClass() {
    return First() ? First()->GetReferenceClass() : ClassTypeInfoPtr();
}

void CPropertySelection::SetEditorState(bool first, bool second) {
    for (const std::shared_ptr<IProperty>& property : m_Properties) property->SetEditorState(first, second);
}

bool CPropertySelection::HasDifferentValues() {
    if (m_Properties.size() < 2) return false;
    auto* first = dynamic_cast<cFieldPropertyBase*>(First());
    if (!first) return false;
    for (size_t i = 1; i < m_Properties.size(); ++i)
        if (!first->EqualsProperty(m_Properties[i])) return true;
    return false;
}

bool CPropertySelection::HaveSameText() {
    if (m_Properties.empty()) return false;
    const std::string text = First()->GetString();
    for (size_t i = 1; i < m_Properties.size(); ++i)
        if (m_Properties[i]->GetString() != text) return false;
    return true;
}

void CPropertySelection::RemoveObjectProperties(const CRttiClass* object) {
    auto gone = [object](const std::shared_ptr<IProperty>& property) {
        const std::shared_ptr<CRttiClass> owner = property->GetObject();
        return !owner || owner.get() == object;
    };
    m_Properties.erase(std::remove_if(m_Properties.begin(), m_Properties.end(), gone), m_Properties.end());
    UpdateDeclaringClass();
}

void CPropertySelection::UpdateDeclaringClass() {
    m_DeclaringClass.reset();
    if (m_Properties.empty()) return;
    if (FieldPtr field = m_Properties.front()->GetField()) m_DeclaringClass = field->GetOwner();
}

}  // namespace zk
