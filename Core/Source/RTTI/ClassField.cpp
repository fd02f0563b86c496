#include "Core/Source/RTTI/ClassField.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Value.h"
#include "Core/Source/RTTI/Variant.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {
namespace {
uint32_t g_fieldSerialCounter = 0;

std::string MakeFullName(const std::string& group, const std::string& name) {
    return group.empty() ? name : group + "." + name;
}
}  // namespace

uint32_t CClassField::GetSerialCounter() { return g_fieldSerialCounter; }

CClassField::CClassField(const std::string& group, const std::string& name, uint16_t offset, uint8_t storageKind)
    : m_Serial(++g_fieldSerialCounter),
      m_Offset(offset),
      m_StorageKind(storageKind),
      m_Name(name),
      m_Group(group),
      m_FullName(MakeFullName(group, name)) {
    m_NameHash = HashString(m_Name.c_str());
    m_FullNameHash = HashString(m_FullName.c_str());
}

CClassField::~CClassField() = default;

std::shared_ptr<CClassField> CClassField::Create(const std::string& group, const std::string& name) {
    return Wrap(new CClassField(group, name, 0, 0));
}

bool CClassField::IsDefault(const void*) const { return false; }
bool CClassField::EqualsVariant(const void*, const IVariant*) const { return false; }
bool CClassField::EqualsOther(const void*, const CClassField*, const void*) const { return false; }
void* CClassField::GetValueAddress(void*) const { return nullptr; }
bool CClassField::SetValue(void*, const void*, uint32_t) const { return false; }
void CClassField::RemapReferences(void*, const GuidMap&) const {}
bool CClassField::IsMemberSet(const void*) const { return false; }
bool CClassField::SetFromVariant(void*, const IVariant*, uint32_t) const { return false; }
bool CClassField::FromString(void*, const std::string&, uint32_t, const GuidMap&) const { return false; }
bool CClassField::FromString(void*, const std::string&, uint32_t) const { return false; }
std::shared_ptr<CVariant> CClassField::CreateVariant(void*) const { return std::shared_ptr<CVariant>(); }
bool CClassField::ToString(const void*, std::string&) const { return false; }
std::shared_ptr<IValue> CClassField::CreateValue() const { return std::shared_ptr<IValue>(); }
bool CClassField::StoreDefault(const void*) { return false; }
uint32_t CClassField::Load(void*, IStreamReader&) const { return 0; }
uint32_t CClassField::LoadElement(void*, IStreamReader&) const { return 0; }
uint32_t CClassField::Save(const void*, IStreamWriter&) const { return 0; }
bool CClassField::InsertEmptyItem(void*, size_t) const { return false; }
bool CClassField::InsertItemFromString(void*, size_t, const std::string&, uint32_t) const { return false; }
uint32_t CClassField::LoadStored(void* object, IStreamReader& reader, uint32_t) const { return Load(object, reader); }
bool CClassField::InsertItem(void*, size_t, const void*, uint32_t) const { return false; }
bool CClassField::AddItemFromString(void*, const std::string&, uint32_t) const { return false; }
bool CClassField::AddItem(void*, const void*, uint32_t) const { return false; }
bool CClassField::SetItemFromString(void*, size_t, const std::string&, uint32_t) const { return false; }
bool CClassField::SetItem(void*, size_t, const void*, uint32_t) const { return false; }
bool CClassField::GetItemAsString(const void*, size_t, std::string&) const { return false; }
bool CClassField::GetItem(const void*, size_t, void*) const { return false; }
bool CClassField::RemoveLastItem(void*) const { return false; }
bool CClassField::Resize(void*, size_t) const { return false; }
bool CClassField::RemoveItem(void*, size_t) const { return false; }
bool CClassField::MoveItemDown(void*, size_t) const { return false; }
bool CClassField::MoveItemUp(void*, size_t) const { return false; }
uint32_t CClassField::GetItemCount(const void*) const { return 0; }
bool CClassField::GetItemGuid(const void*, size_t, MORL_GUID&) const { return false; }
bool CClassField::SetItemGuid(void*, size_t, const MORL_GUID&, uint32_t) const { return false; }
bool CClassField::InsertItemGuid(void*, size_t, const MORL_GUID&, uint32_t) const { return false; }
void* CClassField::GetStorageAddress(void*) const { return nullptr; }

void CClassField::AddToDigest(Sha1& digest) const {
    digest.Update(m_Name.data(), m_Name.size());
    digest.Update(m_Group.data(), m_Group.size());
    const uint8_t code[4] = {static_cast<uint8_t>(m_TypeCode), static_cast<uint8_t>(m_TypeCode >> 8),
                             static_cast<uint8_t>(m_TypeCode >> 16), static_cast<uint8_t>(m_TypeCode >> 24)};
    digest.Update(code, sizeof(code));
}

bool CClassField::InitField() {
    InitCommon(std::shared_ptr<CTypeInfo>());
    return true;
}

bool CClassField::ResolveValueType(int32_t modifier, const std::shared_ptr<CTypeInfo>& type, const char* function) {
    m_ValueType.modifier = modifier;
    m_ValueType.type = type;
    if (!type || !type->IsRegistered()) {
        LogError("Include/RTTI/ClassFieldImpl", __LINE__, function, 0, "Can't init field %s type", m_FullName.c_str());
        return false;
    }
    InitCommon(type);
    return true;
}

void CClassField::InitCommon(const std::shared_ptr<CTypeInfo>& type) {
    m_EditorKind = kEditorNone;
    m_TypeCode = kValueNone;
    if (m_Flags & kFieldDropDown) {
        m_EditorKind = kEditorDropDown;
        m_Flags |= kFieldMarked;
    }
    if (m_StorageKind == 3) m_Flags |= kFieldStorageKind3;
    if (!type) {
        m_Flags |= kFieldNotStored;
        return;
    }
    const int32_t code = type->GetTypeCode();
    if (code == kValueFloat || code == kValueDouble) m_Step = 0.01f;
    const int32_t modifier = m_ValueType.modifier;
    if (modifier & (kTypeModReference | kTypeModPointer | kTypeModSharedPtr | 0x40)) {
        m_Flags |= kFieldNotStored;
        return;
    }
    if (modifier & kTypeModList) {
        m_Flags |= kFieldMarked;
        m_EditorKind = kEditorList;
    }
    if (modifier & kTypeModObjectReference) {
        m_EditorKind |= kEditorReference;
        m_TypeCode = kValueReference;
    } else {
        m_EditorKind |= type->GetEditorKind();
        m_TypeCode = code;
        if (code == kValueString) {
            const int32_t listBit = (modifier & kTypeModList) ? kEditorList : 0;
            if (m_Flags & kFieldResourceName)
                m_EditorKind = kEditorResourceName | listBit;
            else if (m_Flags & kFieldDisplayedText)
                m_EditorKind = kEditorDisplayedText | listBit;
            else if (m_Flags & kFieldFontName)
                m_EditorKind = kEditorFontName | listBit;
        } else {
            m_Flags &= ~static_cast<uint32_t>(kFieldResourceName | kFieldDisplayedText | kFieldFontName);
        }
    }
    if (code == kValueFloat || code == kValueDouble) {
        m_Precision = 2;
        m_Step = 0.1f;
    }
}

FieldPtr SetFieldCategory(const FieldPtr& field, const std::string& text) {
    if (field) field->SetCategory(text);
    return field;
}
FieldPtr SetFieldDescription(const FieldPtr& field, const std::string& text) {
    if (field) field->SetDescription(text);
    return field;
}
FieldPtr SetFieldFileFilter(const FieldPtr& field, const std::string& text) {
    if (field) field->SetFileFilter(text);
    return field;
}
FieldPtr SetFieldDropDownProvider(const FieldPtr& field, DropDownProvider provider) {
    if (field) field->SetDropDownProvider(provider);
    return field;
}
FieldPtr SetFieldPrecision(const FieldPtr& field, uint8_t precision) {
    if (field) field->SetPrecision(precision);
    return field;
}
FieldPtr SetFieldStep(const FieldPtr& field, float step) {
    if (field) field->SetStep(step);
    return field;
}
FieldPtr SetFieldRange(const FieldPtr& field, float minimum, float maximum) {
    if (field) field->SetRange(minimum, maximum);
    return field;
}

FieldPtr ApplyFieldFlags(const FieldPtr& field, uint32_t flags) {
    if (!field) return field;
    constexpr uint32_t kTextSubtypes = kFieldResourceName | kFieldDisplayedText | kFieldFontName;
    if (field->GetTypeCode() == kValueString) {
        int32_t kind = -1;
        if (flags & kFieldResourceName)
            kind = kEditorResourceName;
        else if (flags & kFieldDisplayedText)
            kind = kEditorDisplayedText;
        else if (flags & kFieldFontName)
            kind = kEditorFontName;
        if (kind >= 0) {
            if (field->GetValueType().modifier & kTypeModList) kind |= kEditorList;
            field->SetEditorKind(kind);
        }
    } else {
        flags &= ~kTextSubtypes;
    }
    if (flags & kFieldDropDown) {
        field->SetEditorKind(kEditorDropDown);
        flags |= kFieldMarked;
    }
    field->AddFlags(flags);
    return field;
}

void CFieldRef::Assign(const FieldPtr& field) {
    m_Field = field;
    m_Serial = field ? field->GetSerial() : 0;
}

}  // namespace zk
