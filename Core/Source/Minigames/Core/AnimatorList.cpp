#include "Core/Source/Minigames/Core/AnimatorList.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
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

void CAnimatorList::Append(std::shared_ptr<CForwarder> animator) {
    if (animator) m_Animators.push_back(std::move(animator));
}

void CAnimatorList::Update(float frameTime) {
    // Only Append and FinishAll change the list: entries before `end` keep
    // their places unless a FinishAll, which ends the walk, empties it.
    const unsigned clears = m_Clears;
    size_t end = m_Animators.size();
    for (size_t index = 0; index < end;) {
        // Held across its tick: what the animator sets on its target may
        // reach game code that changes this list.
        std::shared_ptr<CForwarder> animator = m_Animators[index];
        const bool acted = animator->Tick(frameTime);
        if (m_Clears != clears) return;
        if (acted && animator->IsFinished()) {
            m_Animators.erase(m_Animators.begin() + static_cast<std::ptrdiff_t>(index));
            --end;
        } else {
            ++index;
        }
    }
}

void CAnimatorList::FinishAll() {
    ++m_Clears;
    // Taken out first: a finishing animator may reach game code that
    // appends to the list or fast-forwards again.
    std::vector<std::shared_ptr<CForwarder>> finishing;
    finishing.swap(m_Animators);
    for (auto it = finishing.rbegin(); it != finishing.rend(); ++it) (*it)->Finish();
}

}  // namespace zk
