// CBaseMinigame: the animators a minigame makes for its pieces. Each is
// made by the minigame's animator list, which the minigame's Update walks
// and its fast-forward finishes.

#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"

#include <utility>

namespace zk {

std::shared_ptr<CRotator> CBaseMinigame::RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle,
                                                      float duration, float delay) {
    return m_Animators.RotateObject(std::move(target), angle, duration, delay);
}

std::shared_ptr<CSimpleFader> CBaseMinigame::FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn,
                                                        float duration, float delay) {
    return m_Animators.FadeObject(std::move(target), fadeIn, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseMinigame::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target,
                                                                const CLinePath& path, float delay) {
    return m_Animators.MoveObjectAlongPath(std::move(target), path, delay);
}

std::shared_ptr<CPathWalker> CBaseMinigame::MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                                  const vec2& target, float time) {
    return m_Animators.MoveElementOnLinePath(element, target, time);
}

std::shared_ptr<CPathWalker> CBaseMinigame::MoveElementOnLinePathAbsolute(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time) {
    // The walk moves the element in its parent's frame: the absolute offset
    // is turned into the minigame's, where its pieces stand.
    return m_Animators.MoveElementOnLinePathAbsolute(element, target, time, GetTransformation());
}

}  // namespace zk
