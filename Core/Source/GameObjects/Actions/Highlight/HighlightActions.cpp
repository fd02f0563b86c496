// Classes: CInvokeHLAction, CCloseHLAction
// The highlight actions: declarations and firing.

#include "Core/Source/GameObjects/Actions/Highlight/HighlightActions.h"

#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeHLAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CCloseHLAction, CActionLogic, 0)

namespace {

// The log channel of the invoke messages.
constexpr int kHighlightChannel = 1;

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<CHierarchyObject>& object) {
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

}  // namespace

bool CInvokeHLAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvokeHLAction> fields(type);
    fields.Field("Highlight", &CInvokeHLAction::m_Highlight)
        .Description("Target Highlight object to be shown by this action.");
    return true;
}

bool CInvokeHLAction::DoFireAction() {
    constexpr const char* kFunction = "zk::CInvokeHLAction::DoFireAction";
    std::shared_ptr<CHierarchyObject> target = m_Highlight.lock();
    if (!target) return false;
    if (std::shared_ptr<CHighLight> highlight = As<CHighLight>(target)) {
        LogMessage(__FILE__, __LINE__, kFunction, kHighlightChannel, "Invoking HL %s", highlight->GetPath().c_str());
        highlight->Invoke();
    } else if (std::shared_ptr<CHighLightEx> extended = As<CHighLightEx>(target)) {
        LogMessage(__FILE__, __LINE__, kFunction, kHighlightChannel, "Invoking HL: %s", extended->GetPath().c_str());
        extended->Invoke();
    }
    return true;
}

bool CCloseHLAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCloseHLAction> fields(type);
    fields.Field("Highlight", &CCloseHLAction::m_Highlight)
        .Description("Target Highlight object to be closed by this action.");
    return true;
}

bool CCloseHLAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Highlight.lock();
    if (!target) return false;
    if (std::shared_ptr<CHighLight> highlight = As<CHighLight>(target))
        highlight->RequestClose();
    else if (std::shared_ptr<CHighLightEx> extended = As<CHighLightEx>(target))
        extended->RequestClose();
    return true;
}

}  // namespace zk
