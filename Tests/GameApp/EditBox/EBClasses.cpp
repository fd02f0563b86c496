#include "Tests/GameApp/EditBox/EBClasses.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace editboxtest {

ZK_RTTI_IMPLEMENT(CEBEar, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CEBJournalAction, zk::CActionLogic, 0)

std::vector<std::string>& EBJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CEBEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Hear", &CEBEar::Hear);
    return true;
}

void CEBEar::Hear(const zk::SEventCallInfo&) { EBJournal().push_back("trigger " + GetName()); }

bool CEBJournalAction::DoFireAction() {
    EBJournal().push_back("action " + GetName());
    return true;
}

bool ListenTo(const std::shared_ptr<zk::CWidget>& widget, const std::string& trigger) {
    zk::CHierarchy* hierarchy = widget ? widget->GetHierarchyRaw() : nullptr;
    if (!hierarchy) return false;
    zk::HierarchyObjectPtr ear = hierarchy->CreateObject("CEBEar", trigger, nullptr);
    return ear && widget->ConnectTriggerTo(trigger, std::static_pointer_cast<zk::CRttiClass>(ear), "Hear");
}

}  // namespace editboxtest
