#pragma once
// CAnimatorList: the animators a minigame or an interactive object runs,
// in the order they were made. The owner walks it once per frame and
// finishes it on fast-forward; the three creating operations of both owners
// are this list's, so the owners share one implementation.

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

    void Append(std::shared_ptr<CForwarder> animator);
    // One frame: every animator present when the walk starts is ticked in
    // order; one that has acted and reports itself finished leaves the
    // list. Animators appended meanwhile start at the next frame, and a
    // fast-forward from inside an animator ends the walk.
    void Update(float frameTime);
    // Finishes every animator, the last appended first, and empties the
    // list, including those still waiting for their delay.
    void FinishAll();

    bool IsEmpty() const { return m_Animators.empty(); }
    size_t GetCount() const { return m_Animators.size(); }
    const std::vector<std::shared_ptr<CForwarder>>& GetAnimators() const { return m_Animators; }

private:
    std::vector<std::shared_ptr<CForwarder>> m_Animators;
    // Counts FinishAll calls, so a walk notices one made under it.
    unsigned m_Clears = 0;
};

}  // namespace zk
