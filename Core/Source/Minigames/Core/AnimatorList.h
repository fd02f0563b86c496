#pragma once
// CAnimatorList: the animators a minigame or an interactive object runs,
// in the order they were made. The owner walks it once per frame and
// finishes it on fast-forward; the creating operations of both owners are
// this list's, so the owners share one implementation.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zk {

class CForwarder;
class CHierarchyObject2D;
class CLinePath;
class CPathWalker;
class CRotator;
class CSimpleFader;

class CAnimatorList {
public:
    CAnimatorList() noexcept = default;
    ~CAnimatorList();
    CAnimatorList(const CAnimatorList&) = delete;
    CAnimatorList& operator=(const CAnimatorList&) = delete;

    // Each makes its animator on a weak copy of the target, stores the
    // start delay in it, appends it and returns it. The list keeps it until
    // it is finished, whether or not the caller keeps the result.
    std::shared_ptr<CSimpleFader> FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn, float duration,
                                             float delay);
    std::shared_ptr<CPathWalker> MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target, const CLinePath& path,
                                                     float delay);
    std::shared_ptr<CRotator> RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle, float duration,
                                           float delay);

    // A walk of the element to the position over the time: in its parent's
    // coordinates, or from absolute ones, whose offset is first turned into
    // the owner's frame by the inverse of the owner's transformation
    // (without translation). With a time of 0 or less the element is placed
    // at once and nothing is made; nothing either without an element.
    std::shared_ptr<CPathWalker> MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                       const vec2& target, float time);
    std::shared_ptr<CPathWalker> MoveElementOnLinePathAbsolute(const std::shared_ptr<CHierarchyObject2D>& element,
                                                               const vec2& target, float time,
                                                               const matrix4& ownerTransformation);

    void Append(std::shared_ptr<CForwarder> animator);
    // One frame: every animator present when the walk starts is ticked in
    // order; those that have acted and report themselves finished leave
    // the list together once the walk is over (the others keep their
    // order). Animators appended meanwhile start at the next frame, a
    // fast-forward from inside an animator ends the walk, and a walk asked
    // for from inside a walk does nothing.
    void Update(float frameTime);
    // Finishes every animator, the last appended first, and empties the
    // list, including those still waiting for their delay; those the
    // current walk has seen finish are not finished again.
    void FinishAll();

    bool IsEmpty() const { return m_Animators.empty(); }
    size_t GetCount() const { return m_Animators.size(); }
    const std::vector<std::shared_ptr<CForwarder>>& GetAnimators() const { return m_Animators; }

private:
    // Drops the entries the walk marked, keeping the order of the rest.
    void RemoveLeaving();

    std::vector<std::shared_ptr<CForwarder>> m_Animators;
    // During a walk: which of the entries it started with have finished.
    std::vector<bool> m_Leaving;
    // Counts FinishAll calls, so a walk notices one made under it.
    unsigned m_Clears = 0;
    bool m_Walking = false;
};

}  // namespace zk
