// CRotationSynchronizer: the class definition and the copy of the rotation.

#include "Core/Source/Widgets/RotationSynchronizer.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRotationSynchronizer, CWidget, 0)

namespace {

const char* const kRotationSynchronizerSourceField = "Source";
const char* const kSynchronizeRotationField = "Synchronize Rotation";

}  // namespace

bool CRotationSynchronizer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRotationSynchronizer> fields(type);
    fields.Field(kRotationSynchronizerSourceField, &CRotationSynchronizer::m_Source);
    fields.Plain("", kSynchronizeRotationField, kFieldCommandButton);
    return true;
}

void CRotationSynchronizer::Synchronize() {
    if (std::shared_ptr<CWidget> source = m_Source.lock()) SetRotation(source->GetRotation());
}

void CRotationSynchronizer::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (!IsEditorMode()) Synchronize();
}

void CRotationSynchronizer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (IsEditorMode()) {
        const std::string& name = field->GetName();
        if (name == kSynchronizeRotationField || name == kRotationSynchronizerSourceField) Synchronize();
    } else if (field == GetRotationField()) {
        Synchronize();
    }
}

}  // namespace zk
