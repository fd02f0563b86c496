#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/RTTI/ClassRegistration.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseMinigame, CGameObject, 0)

bool CBaseMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBaseMinigame> fields(type);
    fields.Field("Finished", &CBaseMinigame::m_Finished, 1);
    return true;
}

std::shared_ptr<CSimpleFader> CBaseMinigame::FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn,
                                                        float duration, float delay) {
    return m_Animators.FadeObject(std::move(target), fadeIn, duration, delay);
}

std::shared_ptr<CPathWalker> CBaseMinigame::MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target,
                                                                const CLinePath& path, float delay) {
    return m_Animators.MoveObjectAlongPath(std::move(target), path, delay);
}

std::shared_ptr<CRotator> CBaseMinigame::RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle,
                                                      float duration, float delay) {
    return m_Animators.RotateObject(std::move(target), angle, duration, delay);
}

bool CBaseMinigame::IsBusy(float& remainingTime) {
    if (m_Animators.IsEmpty()) return CGameObject::IsBusy(remainingTime);
    remainingTime = 0.0f;
    return true;
}

void CBaseMinigame::FastForward() {
    CGameObject::FastForward();
    m_Animators.FinishAll();
}

void CBaseMinigame::Update(float timeStep) {
    CGameObject::Update(timeStep);
    m_Animators.Update(timeStep);
}

}  // namespace zk
