#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/RTTI/ClassRegistration.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBaseInteractiveObject, CGameObject, 0)

std::shared_ptr<CSimpleFader> CBaseInteractiveObject::FadeObject(std::shared_ptr<CHierarchyObject2D> target,
                                                                 bool fadeIn, float duration, float delay) {
    return m_Animators.FadeObject(std::move(target), fadeIn, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target,
                                                                         const CLinePath& path, float delay) {
    return m_Animators.MoveObjectAlongPath(std::move(target), path, delay);
}

std::shared_ptr<CRotator> CBaseInteractiveObject::RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle,
                                                               float duration, float delay) {
    return m_Animators.RotateObject(std::move(target), angle, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveElementOnLinePath(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time) {
    return m_Animators.MoveElementOnLinePath(element, target, time);
}

std::shared_ptr<CPathWalker> CBaseInteractiveObject::MoveElementOnLinePathAbsolute(
    const std::shared_ptr<CHierarchyObject2D>& element, const vec2& target, float time) {
    return m_Animators.MoveElementOnLinePathAbsolute(element, target, time, GetTransformation());
}

bool CBaseInteractiveObject::IsBusy(float& remainingTime) {
    if (m_Animators.IsEmpty()) return CGameObject::IsBusy(remainingTime);
    remainingTime = 0.0f;
    return true;
}

void CBaseInteractiveObject::FastForward() {
    CGameObject::FastForward();
    m_Animators.FinishAll();
}

void CBaseInteractiveObject::Update(float timeStep) {
    CGameObject::Update(timeStep);
    m_Animators.Update(timeStep);
}

}  // namespace zk
