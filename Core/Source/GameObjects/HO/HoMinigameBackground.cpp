// The HO minigame background: its fields and bound methods, the show and
// hide transitions that resume and pause the attached game, and the attach
// step that moves the game under the attach node.
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHoMinigameBackground, CWidget, 0)

bool CHoMinigameBackground::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHoMinigameBackground;
    FieldTable<C> fields(type);
    fields.Field("Minigame Attach Node", &C::m_MinigameAttachNode);
    fields.Field("Show Scenario", &C::m_ShowScenario);
    fields.Field("Hide Scenario", &C::m_HideScenario);
    fields.Field("Hide HO When Game Shown ", &C::m_HideHOWhenGameShown);
    fields.Field("Block HO Zooming", &C::m_BlockHOZooming)
        .Description("Zooming will be blocked in all HO scenes connected with this mingame.");
    fields.Field("Minigame", &C::m_Minigame, kFieldFlag1);
    fields.Field("Minigame Hidden", &C::m_MinigameHidden, kFieldFlag1);
    DeclareFunction(type, "ShowMinigameEnd", &C::ShowMinigameEnd);
    DeclareFunction(type, "HideMinigameEnd", &C::HideMinigameEnd);
    return true;
}

std::shared_ptr<CHoMinigameBase> CHoMinigameBackground::GetMinigame() const { return m_Minigame.lock(); }
std::shared_ptr<CWidget> CHoMinigameBackground::GetAttachNode() const { return m_MinigameAttachNode.lock(); }

bool CHoMinigameBackground::IsHierarchyLocked() {
    std::shared_ptr<CHierarchy> hierarchy = std::dynamic_pointer_cast<CHierarchy>(GetHierarchy());
    return hierarchy && hierarchy->IsLocked();
}

void CHoMinigameBackground::BlockInstance(bool blocked) {
    std::shared_ptr<CHoMinigameBase> minigame = GetMinigame();
    std::shared_ptr<CHOInstance> instance = minigame ? minigame->GetHoInstance() : nullptr;
    if (!instance) return;
    if (blocked)
        instance->BlockByBackground();
    else
        instance->UnblockByBackground();
}

bool CHoMinigameBackground::AttachMinigame(const std::shared_ptr<CHoMinigameBase>& minigame) {
    if (!minigame || GetMinigame()) return false;
    m_Minigame = minigame->GetSelf();
    std::shared_ptr<CWidget> node = GetAttachNode();
    std::shared_ptr<CRttiClass> target = node ? node->GetSelf() : GetSelf();
    std::shared_ptr<CHierarchy> hierarchy = std::dynamic_pointer_cast<CHierarchy>(GetHierarchy());
    if (hierarchy)
        hierarchy->MoveObjectInHierarchy(rtti_pointer_cast<IHierarchyObject>(minigame->GetSelf()),
                                         rtti_pointer_cast<IHierarchyObject>(target));
    minigame->SetPosition(vec2{0.0f, 0.0f});
    if (m_HideOnAttach) HideMinigame(true);
    return true;
}

void CHoMinigameBackground::ShowMinigame() {
    if (!m_MinigameHidden) return;
    std::shared_ptr<CScenario> hide = m_HideScenario.lock();
    if (hide && hide->IsPlaying()) hide->FastForward();
    BlockInstance(true);
    m_MinigameHidden = false;
    SetEnabled(false);
    if (std::shared_ptr<CScenario> show = m_ShowScenario.lock()) {
        show->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "ShowMinigameEnd");
        show->Play();
        return;
    }
    ShowMinigameEnd();
}

void CHoMinigameBackground::ShowMinigameEnd() {
    SetEnabled(true);
    BlockInstance(false);
    if (std::shared_ptr<CHoMinigameBase> minigame = GetMinigame()) minigame->ResumeMinigame();
}

void CHoMinigameBackground::HideMinigame(bool instant) {
    if (m_MinigameHidden) return;
    std::shared_ptr<CScenario> show = m_ShowScenario.lock();
    if (show && show->IsPlaying()) show->FastForward();
    if (std::shared_ptr<CHoMinigameBase> minigame = GetMinigame()) {
        minigame->PauseMinigame();
        BlockInstance(true);
    }
    m_MinigameHidden = true;
    SetEnabled(false);
    std::shared_ptr<CScenario> hide = m_HideScenario.lock();
    if (hide && !instant) {
        hide->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "HideMinigameEnd");
        hide->Play();
        return;
    }
    if (hide) {
        const float duration = hide->ComputeDuration();
        hide->SetTime(duration);
        hide->ApplyTimeToTracks(duration);
    }
    HideMinigameEnd();
}

void CHoMinigameBackground::HideMinigameEnd() {
    SetEnabled(true);
    std::shared_ptr<CHoMinigameBase> minigame = GetMinigame();
    BlockInstance(false);
    if (!minigame || !minigame->IsMinigameFinished()) return;
    // The clone made for the instance is discarded once its game is over.
    std::shared_ptr<CHierarchy> hierarchy = std::dynamic_pointer_cast<CHierarchy>(GetHierarchy());
    if (hierarchy) hierarchy->DestroyObject(rtti_pointer_cast<IHierarchyObject>(GetSelf()));
}

}  // namespace zk
