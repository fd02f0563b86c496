// The animator list: the creating operations its owners forward to, the
// per-frame walk with its removal of finished animators, and fast-forward.

#include "Core/Source/Minigames/Core/AnimatorList.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"

#include <cstddef>
#include <utility>

namespace zk {

CAnimatorList::~CAnimatorList() = default;

std::shared_ptr<CSimpleFader> CAnimatorList::FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn,
                                                        float duration, float delay) {
    auto fader = std::make_shared<CSimpleFader>(target, fadeIn, duration);
    fader->SetDelay(delay);
    Append(fader);
    return fader;
}

std::shared_ptr<CPathWalker> CAnimatorList::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target,
                                                                const CLinePath& path, float delay) {
    auto walker = std::make_shared<CPathWalker>(target);
    walker->AddPath(path);
    walker->SetDelay(delay);
    Append(walker);
    return walker;
}

std::shared_ptr<CRotator> CAnimatorList::RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle,
                                                      float duration, float delay) {
    auto rotator = std::make_shared<CRotator>(target, angle, duration);
    rotator->SetDelay(delay);
    Append(rotator);
    return rotator;
}

std::shared_ptr<CPathWalker> CAnimatorList::MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                                  const vec2& target, float time) {
    if (!element) return nullptr;
    if (!(time > 0.0f)) {
        element->SetPosition(target);
        return nullptr;
    }
    const vec2 from = element->GetPosition();
    return MoveObjectAlongPath(element, CLinePath(time, vec2{target.x - from.x, target.y - from.y}), 0.0f);
}

std::shared_ptr<CPathWalker> CAnimatorList::MoveElementOnLinePathAbsolute(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time,
    const matrix4& ownerTransformation) {
    if (!element) return nullptr;
    if (!(time > 0.0f)) {
        element->SetPositionAbsolute(target);
        return nullptr;
    }
    const vec2 from = element->GetPositionAbsolute();
    const vec2 offset =
        Matrix4::TransformVector(Matrix4::Inverse(ownerTransformation), vec2{target.x - from.x, target.y - from.y});
    return MoveObjectAlongPath(element, CLinePath(time, offset), 0.0f);
}

void CAnimatorList::Append(std::shared_ptr<CForwarder> animator) {
    if (animator) m_Animators.push_back(std::move(animator));
}

void CAnimatorList::Update(float frameTime) {
    // A tick that reaches game code driving this owner again must not walk
    // the list under the walk that is running.
    if (m_Walking) return;
    m_Walking = true;
    // Only Append and FinishAll change the list: entries before `end` keep
    // their places unless a FinishAll, which ends the walk, empties it.
    const unsigned clears = m_Clears;
    const size_t end = m_Animators.size();
    m_Leaving.assign(end, false);
    bool anyLeaving = false;
    for (size_t index = 0; index < end; ++index) {
        // Held across its tick: what the animator sets on its target may
        // reach game code that changes this list.
        std::shared_ptr<CForwarder> animator = m_Animators[index];
        const bool acted = animator->Tick(frameTime);
        if (m_Clears != clears) break;
        if (acted && animator->IsFinished()) {
            m_Leaving[index] = true;
            anyLeaving = true;
        }
    }
    // Removed together: one pass however many finished in this frame.
    if (m_Clears == clears && anyLeaving) RemoveLeaving();
    m_Leaving.clear();
    m_Walking = false;
}

void CAnimatorList::RemoveLeaving() {
    size_t kept = 0;
    for (size_t index = 0; index < m_Animators.size(); ++index) {
        if (index < m_Leaving.size() && m_Leaving[index]) continue;
        if (kept != index) m_Animators[kept] = std::move(m_Animators[index]);
        ++kept;
    }
    m_Animators.resize(kept);
}

void CAnimatorList::FinishAll() {
    ++m_Clears;
    // Taken out first: a finishing animator may reach game code that
    // appends to the list or fast-forwards again.
    std::vector<std::shared_ptr<CForwarder>> finishing;
    finishing.swap(m_Animators);
    std::vector<bool> finished;
    finished.swap(m_Leaving);
    for (size_t index = finishing.size(); index-- > 0;) {
        if (index < finished.size() && finished[index]) continue;
        finishing[index]->Finish();
    }
}

}  // namespace zk
