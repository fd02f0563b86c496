#include "Core/Source/Minigames/Core/PathWalker.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/LinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

// A front path with less than this left is walked to its end at once:
// rounding must not leave a sliver that a step can never walk off. Judged by
// what is left of the path, not by the step, so a tiny step (a delay that
// ran out a hair before the frame's end) does not throw a path away.
constexpr float kMinimumStep = 0.0001f;

}  // namespace

CPathWalker::CPathWalker(std::weak_ptr<CHierarchyObject2D> target) : CForwarder(std::move(target)) {}

void CPathWalker::AddPath(const CLinePath& path) {
    const float duration = path.GetDuration();
    if (duration == 0.0f || !std::isfinite(duration)) return;
    m_Paths.push_back(std::make_shared<CLinePath>(path));
}

void CPathWalker::Finish() { Update(std::numeric_limits<float>::max()); }

void CPathWalker::Update(float timeStep) {
    float remaining = timeStep;
    while (remaining > 0.0f && !m_Paths.empty()) {
        const float duration = m_Paths.front()->GetDuration();
        const float step = std::min(remaining, duration - m_Walked);
        MoveAlong(m_Walked, m_Walked + step);
        m_Walked += step;
        if (!(duration - m_Walked >= kMinimumStep)) {
            if (m_Walked < duration) MoveAlong(m_Walked, duration);
            m_Paths.pop_front();
            m_Walked = 0.0f;
        }
        remaining -= step;
    }
}

vec2 CPathWalker::GetEndPosition() const {
    std::shared_ptr<CHierarchyObject2D> object = GetTarget();
    if (!object) return vec2{};
    vec2 end = object->GetPositionAbsolute();
    float start = m_Walked;
    for (const std::shared_ptr<CPath>& path : m_Paths) {
        const vec2 to = path->GetPoint(path->GetDuration());
        const vec2 from = path->GetPoint(start);
        end.x += to.x - from.x;
        end.y += to.y - from.y;
        start = 0.0f;
    }
    return end;
}

void CPathWalker::MoveAlong(float from, float to) {
    std::shared_ptr<CHierarchyObject2D> object = GetTarget();
    if (!object) return;
    const CPath& path = *m_Paths.front();
    const float duration = path.GetDuration();
    const vec2 end = path.GetPoint(std::min(to, duration));
    const vec2 start = path.GetPoint(std::min(from, duration));
    object->Move(vec2{end.x - start.x, end.y - start.y});
}

}  // namespace zk
