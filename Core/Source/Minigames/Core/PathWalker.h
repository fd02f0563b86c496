#pragma once
// CPathWalker: moves its target along a chain of paths, front first, by
// relative moves in the target's parent frame. A walker whose target is
// gone still spends its paths' time, moving nothing.

#include "Core/Source/Minigames/Core/Forwarder.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <deque>
#include <memory>

namespace zk {

class CLinePath;
class CPath;

class CPathWalker : public CForwarder {
public:
    explicit CPathWalker(std::weak_ptr<CHierarchyObject2D> target);

    // Appends the walker's own copy of the path. A path that goes nowhere
    // (duration exactly 0) adds nothing; so does one whose duration is not
    // a finite number, which could never be walked to its end.
    void AddPath(const CLinePath& path);

    // Walks every remaining path to its end.
    void Finish() override;
    // No path is left.
    bool IsFinished() override { return m_Paths.empty(); }
    // Walks the step along the paths, going on to the next path within the
    // same step when the front one ends.
    void Update(float timeStep) override;

    // Where the target stands once every remaining path is walked: its
    // absolute position plus what is left of each path (the front path from
    // the time already walked). The zero vector without a target.
    vec2 GetEndPosition() const;

    size_t GetPathCount() const { return m_Paths.size(); }
    // Seconds already walked on the front path.
    float GetWalked() const { return m_Walked; }

private:
    // Moves the target by the front path's offset between the two times.
    void MoveAlong(float from, float to);

    std::deque<std::shared_ptr<CPath>> m_Paths;
    float m_Walked = 0.0f;
};

}  // namespace zk
