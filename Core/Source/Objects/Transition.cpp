// CTransition: registration, the copy made by Play, its start through the
// end source and its end.

#include "Core/Source/Objects/Transition.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTransition, CHierarchyObject2D, 0)

CTransition::~CTransition() = default;

bool CTransition::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTransition;
    FieldTable<C> fields(type);
    fields.Field("End event source", &C::m_EndEventSource)
        .Description("Obligatory reference to object whose end of animation should trigger ending of this transition");
    fields.Field("From Hook", &C::m_FromHook)
        .Description("Optional reference to object inside animation under which cloned source object should be placed");
    fields.Field("To Hook", &C::m_ToHook)
        .Description("Optional reference to object inside animation under which cloned target object should be placed");
    fields.Plain("Events", "OnStart", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "AnimationEnd", &C::AnimationEnd);
    DeclareTrigger<void (*)(std::shared_ptr<CTransition>)>(type, "OnEnd");
    return true;
}

std::shared_ptr<CTransition> CTransition::Play(const std::shared_ptr<CTransition>& transition,
                                               const std::shared_ptr<CHierarchyObject2D>& parent,
                                               const std::shared_ptr<CHierarchyObject2D>& source,
                                               const std::shared_ptr<CHierarchyObject2D>& target,
                                               const std::shared_ptr<CHierarchyObject>& listener,
                                               const std::string& endFunction) {
    if (!transition) {
        NotifyEndWithoutCopy<CTransition>(listener, endFunction);
        return nullptr;
    }
    const std::shared_ptr<CTransition> copy = transition->Copy(parent, source, target);
    if (!copy) {
        // The listener still hears the end, so it never waits for ever.
        ZK_LOG_WARNING(0, "Transition \"%s\" is gone or has no place to play: nothing copied",
                       transition->GetName().c_str());
        NotifyEndWithoutCopy<CTransition>(listener, endFunction);
        return nullptr;
    }
    if (listener && !endFunction.empty()) copy->ConnectUniqueTriggerTo("OnEnd", listener->GetSelf(), endFunction);
    copy->StartTransition();
    return copy;
}

std::shared_ptr<CTransition> CTransition::Copy(const std::shared_ptr<CHierarchyObject2D>& parent,
                                               const std::shared_ptr<CHierarchyObject2D>& source,
                                               const std::shared_ptr<CHierarchyObject2D>& target) {
    // The copy stands where the source does: without a source there is no
    // place for it.
    const std::shared_ptr<CHierarchy> hierarchy = parent ? parent->GetOwnerHierarchy() : nullptr;
    if (!hierarchy || !source || !GetOwnerHierarchy()) return nullptr;
    CHierarchyObject* made = CHierarchyObject::From(hierarchy->CloneObject(GetObjectSelf(), parent->GetObjectSelf()));
    const std::shared_ptr<CTransition> copy = made ? rtti_pointer_cast<CTransition>(made->GetSelf()) : nullptr;
    if (!copy) return nullptr;
    copy->SetPositionAbsolute(source->GetPositionAbsolute());
    if (const std::shared_ptr<CHierarchyObject2D> fromHook = copy->m_FromHook.lock())
        PutCopyUnderHook(*fromHook, *source);
    if (const std::shared_ptr<CHierarchyObject2D> toHook = copy->m_ToHook.lock(); toHook && target) {
        if (PutCopyUnderHook(*toHook, *target)) copy->m_HiddenTarget = target;
    }
    return copy;
}

void CTransition::StartTransition() {
    const std::shared_ptr<CHierarchyObject> source = m_EndEventSource.lock();
    if (!source || !ConnectAnimationEnd(*source, GetSelf())) {
        AnimationEnd();
        return;
    }
    FireActions("OnStart");
}

void CTransition::AnimationEnd() {
    const std::shared_ptr<CTransition> self = rtti_pointer_cast<CTransition>(GetSelf());
    if (const std::shared_ptr<CHierarchyObject2D> target = m_HiddenTarget.lock()) target->Show();
    FireTriggerWith<void (*)(std::shared_ptr<CTransition>)>(*this, "OnEnd", self);
    HandToProjectForDestruction(*this);
}

}  // namespace zk
