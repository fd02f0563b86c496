#pragma once
// CAnimationTemplate: a small animated scene built once as a prototype in a
// hierarchy file (a scenario, flights, effects, an empty hook object) and
// played on demand on a concrete object. Playing copies the prototype under
// a parent, puts it where the played object stands, puts a copy of the
// played object under the hook (so it moves with the animation), hides the
// object itself, optionally aims a flight of the copy at a target, waits for
// the end source inside the copy, then fires "OnEnd" and removes the copy at
// the end of the frame. Prototypes never run by themselves.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CFlight;
class CScenario;

class CAnimationTemplate : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CAnimationTemplate)

public:
    CAnimationTemplate() = default;
    ~CAnimationTemplate() override;

    // With a template: template->Invoke(...). Without one, a listener with
    // a function name hears the end at once (with an empty pointer) and
    // the result is empty.
    static std::shared_ptr<CAnimationTemplate> Play(const std::shared_ptr<CAnimationTemplate>& animationTemplate,
                                                    const std::shared_ptr<CHierarchyObject2D>& parent,
                                                    const std::shared_ptr<CHierarchyObject2D>& animated,
                                                    const std::shared_ptr<CHierarchyObject2D>& flightTarget,
                                                    const std::shared_ptr<CHierarchyObject>& listener,
                                                    const std::string& endFunction);
    // Run on the prototype: copies it under the parent, sets the copy up
    // and starts it. Empty when the parent has no hierarchy or the copy
    // fails.
    virtual std::shared_ptr<CAnimationTemplate> Invoke(const std::shared_ptr<CHierarchyObject2D>& parent,
                                                       const std::shared_ptr<CHierarchyObject2D>& animated,
                                                       const std::shared_ptr<CHierarchyObject2D>& flightTarget,
                                                       const std::shared_ptr<CHierarchyObject>& listener,
                                                       const std::string& endFunction);
    // Bound method "AnimationEnd": "OnEnd" with the copy, then the copy is
    // handed to the deferred removal.
    void AnimationEnd();

    std::shared_ptr<CHierarchyObject2D> GetAnimObj() const { return m_AnimObj.lock(); }

protected:
    // Connects the end source and fires "OnStart" (or ends at once).
    void StartAnimation();

    reference_ptr<CHierarchyObject2D> m_Hook;          // "Hook"
    reference_ptr<CFlight> m_EndFlight;                // "End flight"
    reference_ptr<CHierarchyObject> m_EndEventSource;  // "End event source"
    reference_ptr<CScenario> m_Scenario;               // "Scenario"
    reference_ptr<CHierarchyObject2D> m_AnimObj;       // "Anim Obj"
};

// Shared by the template and the transition: the copy under the parent
// takes over the render layer and channels of its nearest 2D ancestor for
// its whole subtree.
void AdoptParentRenderFlags(CHierarchyObject2D& object);
// Copies the object under the hook (through the hook's hierarchy) at local
// (0, 0), takes over the hook's render flags, shows the copy and hides the
// object. False when nothing was copied.
bool PutCopyUnderHook(CHierarchyObject2D& hook, CHierarchyObject2D& object);
// Connects the source's "OnEnd" (else "OnStop") uniquely to the receiver's
// "AnimationEnd"; false when the source has neither.
bool ConnectAnimationEnd(CHierarchyObject& source, const std::shared_ptr<CRttiClass>& receiver);
// The end of a play without a copy: the listener's trigger of that name
// fires with an empty pointer; a listener without such a trigger has its
// function of that name called instead, so it still hears the end.
template <class T>
void NotifyEndWithoutCopy(const std::shared_ptr<CHierarchyObject>& listener, const std::string& endFunction);

}  // namespace zk
