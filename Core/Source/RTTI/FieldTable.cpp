#include "Include/RTTI/FieldTable.h"

namespace zk {

FieldDeclaration& FieldDeclaration::Category(const char* text) {
    if (m_Field) m_Field->SetCategory(text);
    return *this;
}
FieldDeclaration& FieldDeclaration::Description(const char* text) {
    if (m_Field) m_Field->SetDescription(text);
    return *this;
}
FieldDeclaration& FieldDeclaration::FileFilter(const char* text) {
    if (m_Field) m_Field->SetFileFilter(text);
    return *this;
}
FieldDeclaration& FieldDeclaration::DropDown(DropDownProvider provider) {
    if (m_Field) m_Field->SetDropDownProvider(provider);
    return *this;
}
FieldDeclaration& FieldDeclaration::Precision(uint8_t precision) {
    if (m_Field) m_Field->SetPrecision(precision);
    return *this;
}
FieldDeclaration& FieldDeclaration::Step(float step) {
    if (m_Field) m_Field->SetStep(step);
    return *this;
}
FieldDeclaration& FieldDeclaration::Range(float minimum, float maximum) {
    if (m_Field) m_Field->SetRange(minimum, maximum);
    return *this;
}
FieldDeclaration& FieldDeclaration::Flags(uint32_t flags) {
    if (m_Field) ApplyFieldFlags(m_Field->GetSelf(), flags);
    return *this;
}

FieldTableBase::~FieldTableBase() { CClassTypeInfo::SetCurrentFieldCategory(std::string()); }

void FieldTableBase::Category(const char* text) { CClassTypeInfo::SetCurrentFieldCategory(text); }

FieldDeclaration FieldTableBase::Plain(const char* group, const char* name, uint32_t flags) {
    return Add(CClassField::Create(group, name), flags);
}

FieldDeclaration FieldTableBase::Add(const FieldPtr& field, uint32_t flags) {
    FieldPtr added = m_Type->AddField(field);
    if (added && flags) ApplyFieldFlags(added, flags);
    return FieldDeclaration(added.get());
}

}  // namespace zk
