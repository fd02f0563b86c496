#pragma once
// CTransition: a prototype 2D animation of a change from a source object to
// a target object. Playing copies it under a parent at the source, puts a
// copy of the source under "From Hook" and one of the target under
// "To Hook", hides both originals, waits for the end source inside the copy,
// then shows the target again, fires "OnEnd" and removes the copy at the end
// of the frame; the source stays hidden.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CTransition : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTransition)

public:
    CTransition() = default;
    ~CTransition() override;

    // Run on the prototype; source is required (its position is read).
    // Without a transition it behaves like the template's Play without one.
    static std::shared_ptr<CTransition> Play(const std::shared_ptr<CTransition>& transition,
                                             const std::shared_ptr<CHierarchyObject2D>& parent,
                                             const std::shared_ptr<CHierarchyObject2D>& source,
                                             const std::shared_ptr<CHierarchyObject2D>& target,
                                             const std::shared_ptr<CHierarchyObject>& listener,
                                             const std::string& endFunction);
    // Bound method "AnimationEnd": shows the hidden target, "OnEnd" with the
    // copy, then the deferred removal.
    void AnimationEnd();

    std::shared_ptr<CHierarchyObject2D> GetHiddenTarget() const { return m_HiddenTarget.lock(); }

protected:
    std::shared_ptr<CTransition> Copy(const std::shared_ptr<CHierarchyObject2D>& parent,
                                      const std::shared_ptr<CHierarchyObject2D>& source,
                                      const std::shared_ptr<CHierarchyObject2D>& target);
    void StartTransition();

    reference_ptr<CHierarchyObject2D> m_FromHook;      // "From Hook"
    reference_ptr<CHierarchyObject2D> m_ToHook;        // "To Hook"
    reference_ptr<CHierarchyObject2D> m_HiddenTarget;  // not saved
    reference_ptr<CHierarchyObject> m_EndEventSource;  // "End event source"
};

}  // namespace zk
