// CSetSceneScrollerAction: its fields, its firing and the follow-up actions
// fired when the scroller's centring ends.

#include "Core/Source/GameObjects/PointClick/SetSceneScrollerAction.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/PointClick/SceneScroller.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetSceneScrollerAction, CActionLogic, 0)

namespace {

constexpr const char* kSetScrollerFinishedTrigger = "OnScrollFinished";
constexpr const char* kSetScrollerEndedFunction = "OnActionEnded";
constexpr const char* kSetScrollerFinishedActions = "On Finished Actions";

}  // namespace

bool CSetSceneScrollerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetSceneScrollerAction;
    FieldTable<C> fields(type);
    fields.Field("Target Scroller", &C::m_TargetScroller).Description("The Scroller to set.");
    fields.Field("Target Widget", &C::m_TargetWidget)
        .Description("If set, the Scroller will center on specified object, instead of default.");
    fields.Field("Disable Scrolling", &C::m_DisableScrolling)
        .Description("If set, the Scroller will not respond to input, and will have to be enabled by this action.");
    fields.Field("AutoScrolling", &C::m_AutoScrolling, kFieldNamedValues)
        .Description("Allows to select Constant Autocenter behavior in SceneScroller.");
    fields.Plain("", kSetScrollerFinishedActions, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, kSetScrollerEndedFunction, &C::OnActionEnded);
    return true;
}

bool CSetSceneScrollerAction::DoFireAction() {
    const std::shared_ptr<CWidget> widget = m_TargetWidget.lock();
    const std::shared_ptr<CSceneScroller> scroller = m_TargetScroller.lock();
    if (!scroller) return false;
    if (m_DisableScrolling)
        scroller->DisableInput();
    else
        scroller->EnableInput();
    if (m_AutoScrolling == kAutoScrollingOff)
        scroller->DisableConstant();
    else if (m_AutoScrolling == kAutoScrollingOn)
        scroller->EnableConstant();
    scroller->ConnectUniqueTriggerTo(kSetScrollerFinishedTrigger, GetSelf(), kSetScrollerEndedFunction);
    if (widget) {
        const vec2 point = widget->GetPositionAbsolute();
        scroller->AutocenterOnPoint(true, point.x, point.y);
    } else {
        scroller->AutocenterOnTarget(true);
    }
    return true;
}

void CSetSceneScrollerAction::OnActionEnded(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger(kSetScrollerFinishedTrigger, GetSelf(), kSetScrollerEndedFunction);
    FireFinishedActions();
}

void CSetSceneScrollerAction::FireFinishedActions() {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindField(kSetScrollerFinishedActions) : nullptr;
    std::shared_ptr<IHierarchyObjectCollection> actions = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; i < actions->GetCount(); ++i)
        if (CHierarchyObject* held = CHierarchyObject::From(actions->GetObject(i)))
            if (std::shared_ptr<CActionLogic> action = rtti_pointer_cast<CActionLogic>(held->GetSelf()))
                action->FireAction();
}

}  // namespace zk
