// CAnimationTemplate: registration, the copy made by Invoke, its start
// through the end source and its end; and the steps the transition shares.

#include "Core/Source/Objects/AnimationTemplate.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationTemplate, CHierarchyObject2D, 0)

CAnimationTemplate::~CAnimationTemplate() = default;

bool CAnimationTemplate::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationTemplate;
    FieldTable<C> fields(type);
    fields.Field("Scenario", &C::m_Scenario).Description("Optional animation scenario.");
    fields.Field("End event source", &C::m_EndEventSource)
        .Description(
            "Reference to object whose end of animation should trigger ending of this animation. Optional when "
            "scenario is specified.");
    fields.Field("Hook", &C::m_Hook)
        .Description(
            "Optional reference to object inside animation under which cloned animated object should be placed");
    fields.Field("End flight", &C::m_EndFlight)
        .Description("Optional reference to flight which should have end position set by animation invoker");
    fields.Plain("Events", "OnStart", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Field("Anim Obj", &C::m_AnimObj, kFieldFlag1);
    DeclareFunction(type, "AnimationEnd", &C::AnimationEnd);
    DeclareTrigger<void (*)(std::shared_ptr<CAnimationTemplate>)>(type, "OnEnd");
    return true;
}

// ---------------------------------------------------------------------------
// Shared steps

void AdoptParentRenderFlags(CHierarchyObject2D& object) {
    CHierarchyObject2D* parent = object.GetParent2D();
    if (!parent) return;
    object.SetTreeRenderLayer(parent->GetRenderLayer());
    object.SetTreeRenderChannels(parent->GetRenderChannels());
}

bool PutCopyUnderHook(CHierarchyObject2D& hook, CHierarchyObject2D& object) {
    const std::shared_ptr<CHierarchy> hierarchy = hook.GetOwnerHierarchy();
    if (!hierarchy) return false;
    CHierarchyObject* made =
        CHierarchyObject::From(hierarchy->CloneObject(object.GetObjectSelf(), hook.GetObjectSelf()));
    const std::shared_ptr<CHierarchyObject2D> copy =
        made ? rtti_pointer_cast<CHierarchyObject2D>(made->GetSelf()) : nullptr;
    if (!copy) return false;
    copy->SetPosition(vec2{0.0f, 0.0f});
    AdoptParentRenderFlags(*copy);
    copy->Show();
    object.Hide();
    return true;
}

bool ConnectAnimationEnd(CHierarchyObject& source, const std::shared_ptr<CRttiClass>& receiver) {
    return source.TryConnectUniqueTriggerTo("OnEnd", receiver, "AnimationEnd") ||
           source.TryConnectUniqueTriggerTo("OnStop", receiver, "AnimationEnd");
}

template <class T>
void NotifyEndWithoutCopy(const std::shared_ptr<CHierarchyObject>& listener, const std::string& endFunction) {
    if (!listener || endFunction.empty()) return;
    using Signature = void (*)(std::shared_ptr<T>);
    if (listener->FindTrigger(endFunction)) {
        FireTriggerWith<Signature>(*listener, endFunction, std::shared_ptr<T>());
        return;
    }
    const std::shared_ptr<CFunctionDef> function = listener->FindFunction(endFunction, GetSignatureOf<Signature>());
    if (!function || !function->IsCallableOn(listener.get())) return;
    std::shared_ptr<T> nothing;
    SEventCallInfo info{listener->GetSelf()};
    void* table[2] = {&info, &nothing};
    function->Invoke(2, table, listener.get());
}

template void NotifyEndWithoutCopy<CAnimationTemplate>(const std::shared_ptr<CHierarchyObject>&, const std::string&);
template void NotifyEndWithoutCopy<CTransition>(const std::shared_ptr<CHierarchyObject>&, const std::string&);

// ---------------------------------------------------------------------------
// Playing

std::shared_ptr<CAnimationTemplate> CAnimationTemplate::Play(
    const std::shared_ptr<CAnimationTemplate>& animationTemplate, const std::shared_ptr<CHierarchyObject2D>& parent,
    const std::shared_ptr<CHierarchyObject2D>& animated, const std::shared_ptr<CHierarchyObject2D>& flightTarget,
    const std::shared_ptr<CHierarchyObject>& listener, const std::string& endFunction) {
    if (animationTemplate) return animationTemplate->Invoke(parent, animated, flightTarget, listener, endFunction);
    NotifyEndWithoutCopy<CAnimationTemplate>(listener, endFunction);
    return nullptr;
}

std::shared_ptr<CAnimationTemplate> CAnimationTemplate::Invoke(const std::shared_ptr<CHierarchyObject2D>& parent,
                                                               const std::shared_ptr<CHierarchyObject2D>& animated,
                                                               const std::shared_ptr<CHierarchyObject2D>& flightTarget,
                                                               const std::shared_ptr<CHierarchyObject>& listener,
                                                               const std::string& endFunction) {
    const std::shared_ptr<CHierarchy> hierarchy = parent ? parent->GetOwnerHierarchy() : nullptr;
    // A prototype destroyed since the caller took it cannot be copied; the
    // listener still hears the end, so it never waits for ever.
    CHierarchyObject* made =
        hierarchy && GetOwnerHierarchy()
            ? CHierarchyObject::From(hierarchy->CloneObject(GetObjectSelf(), parent->GetObjectSelf()))
            : nullptr;
    const std::shared_ptr<CAnimationTemplate> copy =
        made ? rtti_pointer_cast<CAnimationTemplate>(made->GetSelf()) : nullptr;
    if (!copy) {
        ZK_LOG_WARNING(0, "Animation template \"%s\" is gone or has no place to play: nothing copied",
                       GetName().c_str());
        NotifyEndWithoutCopy<CAnimationTemplate>(listener, endFunction);
        return nullptr;
    }
    if (animated)
        copy->SetPositionAbsolute(animated->GetPositionAbsolute());
    else
        copy->SetPosition(vec2{0.0f, 0.0f});
    AdoptParentRenderFlags(*copy);
    copy->m_AnimObj = animated;
    if (const std::shared_ptr<CHierarchyObject2D> hook = copy->m_Hook.lock(); hook && animated)
        PutCopyUnderHook(*hook, *animated);
    if (const std::shared_ptr<CFlight> flight = copy->m_EndFlight.lock(); flight && flightTarget)
        flight->SetEndPosition(flightTarget);
    if (listener && !endFunction.empty()) copy->ConnectUniqueTriggerTo("OnEnd", listener->GetSelf(), endFunction);
    copy->StartAnimation();
    return copy;
}

void CAnimationTemplate::StartAnimation() {
    const std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    std::shared_ptr<CHierarchyObject> source = m_EndEventSource.lock();
    if (!source && scenario) source = scenario;
    if (!source || !ConnectAnimationEnd(*source, GetSelf())) {
        AnimationEnd();
        return;
    }
    FireActions("OnStart");
    if (scenario) scenario->Play();
}

void CAnimationTemplate::AnimationEnd() {
    // Held while the end is heard: a listener may drop the last reference.
    const std::shared_ptr<CAnimationTemplate> self = rtti_pointer_cast<CAnimationTemplate>(GetSelf());
    FireTriggerWith<void (*)(std::shared_ptr<CAnimationTemplate>)>(*this, "OnEnd", self);
    HandToProjectForDestruction(*this);
}

}  // namespace zk
