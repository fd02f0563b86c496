// CIsAEInStateCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsAEInStateCondition.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EditorModeDispatcher.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsAEInStateCondition, CCondition, kClassCondition)

bool CIsAEInStateCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsAEInStateCondition> fields(type);
    fields.Field("Active Element", &CIsAEInStateCondition::m_ActiveElement)
        .Description("An ActiveElement object to be checked by this condition.");
    fields.Field("State name", &CIsAEInStateCondition::m_StateName, kFieldNamedValues);
    return true;
}

bool CIsAEInStateCondition::CheckCondition() {
    std::shared_ptr<CActiveElement> element = m_ActiveElement.lock();
    if (!element) {
        LogError(__FILE__, __LINE__, "zk::CIsAEInStateCondition::CheckCondition", 0, "%s: Condition target is empty!",
                 GetPath().c_str());
        return IsReversed();
    }
    return element->GetCurState() == m_StateName;
}

void CIsAEInStateCondition::AnnounceStateNames() {
    IMorl* root = GetCore();
    CEditorModeDispatcher* editors = root ? root->GetEditorModeDispatcher() : nullptr;
    if (!editors || !editors->HasListeners()) return;
    if (FieldPtr field = GetClassTypeInfo()->FindField("State name"))
        editors->OnPropertyChanged(GetObjectSelf(), GetProperty(field));
}

void CIsAEInStateCondition::OnLoad() {
    CCondition::OnLoad();
    AnnounceStateNames();
}

void CIsAEInStateCondition::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CCondition::OnPropertyChange(field);
    if (field && field->GetName() == "Active Element") AnnounceStateNames();
}

}  // namespace zk
