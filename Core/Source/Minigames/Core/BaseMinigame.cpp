#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseMinigame, CGameObject, 0)

bool CBaseMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseMinigame;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Field("Active", &C::m_Active, kFieldFlag1);
    fields.Field("FirstTimeStarted", &C::m_FirstTimeStarted, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    fields.Field("StartOnEnter", &C::m_StartOnEnter, kFieldFlag1);
    fields.Category("");
    fields.Plain("Events", "OnStart", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnFinished", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "Minigame started");
    DeclareTrigger<void (*)()>(type, "Minigame finished");
    return true;
}

namespace {

// Whether a project says another map than the minigame's is the one the
// player is in; without a project the minigame's own map counts as current.
bool IsAnotherMapCurrent(CHierarchyObject& minigame) {
    CHierarchyObject* root = CHierarchyObject::From(minigame.GetProject());
    if (!root || !root->IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get())) return false;
    const std::shared_ptr<IHierarchy> current = static_cast<CHierarchyRoot*>(root)->GetCurrentHierarchy();
    return current && current.get() != static_cast<IHierarchy*>(minigame.GetHierarchyRaw());
}

}  // namespace

void CBaseMinigame::LaunchGame() {
    if (IsAnotherMapCurrent(*this)) {
        m_StartOnEnter = true;
        return;
    }
    DoLaunchGame();
}

void CBaseMinigame::DoLaunchGame() {
    if (m_Active || m_Finished) return;
    m_Active = true;
    CHierarchy* hierarchy = GetHierarchyRaw();
    ZK_LOG_MESSAGE(0, "Starting '%s' minigame on hierarchy '%s'", GetClassTypeInfo()->GetName().c_str(),
                   hierarchy ? hierarchy->GetName().c_str() : "");
    StartGame();
    FireTrigger("Minigame started");
    FireActions("OnStart");
    m_FirstTimeStarted = false;
}

void CBaseMinigame::FinishGame() {
    if (!m_Active || m_Finished) return;
    m_Active = false;
    m_Finished = true;
    FireTrigger("Minigame finished");
    FireActions("OnFinished");
}

void CBaseMinigame::ResetGame() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    std::shared_ptr<CHierarchy> source = hierarchy ? hierarchy->GetSelf() : nullptr;
    ShowMinorComment("Reset function not implemented in this minigame", 2.0f, source, true, true);
}

void CBaseMinigame::EnterLocation() {
    CGameObject::EnterLocation();
    if (!m_Active && m_StartOnEnter) {
        m_StartOnEnter = false;
        DoLaunchGame();
    }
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
