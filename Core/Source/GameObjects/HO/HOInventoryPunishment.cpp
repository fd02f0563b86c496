// CHOInventory's clicks, taps and misclick punishment: the global pointer
// hooks that record the frame's click, the verdict on it (a miss on the
// running scene, with its achievement reports), the punishment counters and
// effects (cursor, input filter, particle copy), the player's difficulty
// values, and the location entry and leave that reset all of it.
#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <set>

namespace zk {

namespace {

// The logical key of the left mouse button as the input core reports it
// (right is 2, middle 3).
constexpr int32_t kHoLeftButtonKey = 1;
// Cursor layer 1 belongs to the running scene, 2 to the punishment.
constexpr int kHoPunishCursorLayer = 2;
// The cursor preset entry "HO Punish".
constexpr int kHoPunishCursorType = 22;

std::shared_ptr<CWidgetsInputManager> HoWidgetsInputManager() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

void SetHoPunishCursor(bool punished) {
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (punished)
        cursor->SetCursorType(kHoPunishCursorLayer, kHoPunishCursorType);
    else
        cursor->SetLayerCursor(kHoPunishCursorLayer, "");
}

// The nearest zoom content above the object (the object itself excluded);
// raw pointers, since every click of a running scene walks this way.
CHierarchyObject* EnclosingZoomContent(CHierarchyObject& object) {
    const CTypeInfo* zoomType = CZoomContent::GetStaticTypeInfo().get();
    for (CHierarchyObject* above = CHierarchyObject::From(object.GetParent()); above;
         above = CHierarchyObject::From(above->GetParent()))
        if (above->IsKindOf(zoomType)) return above;
    return nullptr;
}

bool IsPopUpZoomOpen() {
    std::shared_ptr<CZoomScene> zoomScene = CZoomScene::GetVisibleZoomScene();
    if (!zoomScene) return false;
    CHierarchyObject* content = CHierarchyObject::From(zoomScene->GetCurrentContent());
    return content && rtti_pointer_cast<CPopUpContent>(content->GetSelf()) != nullptr;
}

}  // namespace

// --- Clicks and taps ---

void CHOInventory::OnPointerClick(const std::shared_ptr<CWidget>& target, const vec2& position, int32_t button,
                                  int32_t) {
    // Only the left button picks or misses; the others are never judged.
    if (button != kHoLeftButtonKey) return;
    m_PendingClickTarget = target;
    m_ClickPosition = position;
    m_ClickPending = true;
    m_ClickWasTap = false;
}

void CHOInventory::OnTap(const std::shared_ptr<CWidget>& target, const vec2& position) {
    m_PendingClickTarget = target;
    m_ClickPosition = position;
    m_ClickPending = true;
    m_ClickWasTap = true;
}

void CHOInventory::ReportMissclick() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    std::shared_ptr<CHierarchyObject> root = instance ? instance->GetHoSceneRoot() : nullptr;
    m_PendingClickTarget = rtti_pointer_cast<CWidget>(root);
    m_ClickPosition = vec2{0.0f, 0.0f};
    m_ClickWasTap = false;
    m_ClickPending = true;
}

bool CHOInventory::JudgePendingClick() {
    if (!m_ClickPending) return false;
    std::shared_ptr<CHierarchyObject> target = m_PendingClickTarget.lock();
    if (!target || !IsClickOnHoScene(target)) return false;
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    const bool hitItem = rtti_pointer_cast<CHOItemBase>(target) != nullptr;
    const bool hitActive = rtti_pointer_cast<CActiveElement>(target) != nullptr;
    const bool miss = IsPunished() || (!hitItem && !hitActive);
    const HierarchyObjectPtr self = GetObjectSelf();
    const HierarchyObjectPtr about = instance ? instance->GetObjectSelf() : nullptr;
    if (miss) {
        NotifyAchievementResult(self, EAchievementEvent::Move, EAchievementEventAttribute::Wrong,
                                EAchievementCategory::Action, about, -1.0f);
    } else if (hitActive) {
        NotifyAchievementEvent(self, EAchievementEvent::Move, EAchievementCategory::Action, nullptr, -1.0f);
    }
    return miss;
}

bool CHOInventory::IsClickOnHoScene(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return false;
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) return false;
    std::shared_ptr<CHierarchyObject> root = instance->GetHoSceneRoot();
    if (!root) return false;
    if (object == root || object->IsDescendantOf(root->GetObjectSelf())) return true;
    CHierarchyObject* zoom = EnclosingZoomContent(*object);
    std::shared_ptr<CHierarchy> hierarchy = zoom ? zoom->GetOwnerHierarchy() : nullptr;
    return hierarchy && hierarchy == instance->GetOwnerHierarchy();
}

void CHOInventory::ShowPendingTapIndicator(bool miss) {
    if (!m_ClickPending || !m_ClickWasTap || !IsActive()) return;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project || !project->IsCurrentNodeHOGame()) return;
    std::shared_ptr<CProject_TapSettings> settings = project->GetTapSettings();
    if (!settings) return;
    // A miss while punished shows as a tap.
    if (const char* event = settings->HOTapIndicatorEvent(miss && !IsPunished()))
        project->ShowTapIndicator(event, m_ClickPosition);
}

// --- Punishment ---

void CHOInventory::UpdatePunishment(float timeStep, bool miss) {
    if (!IsActive()) return;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (project && project->IsInGameMenuActive()) return;
    // A pop-up over the scene holds the counters where they are.
    if (IsPopUpZoomOpen()) return;
    if (!m_PunishmentEnabled) {
        EndPunishment();
        return;
    }
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    std::shared_ptr<CBaseMinigame> minigame = instance ? instance->GetHoMinigame() : nullptr;
    if (minigame && minigame->IsActive()) {
        m_PunishmentTimeLeft = -1.0f;
        EndPunishment();
        return;
    }
    if (miss) {
        ++m_MissClickCount;
        m_MissClickWindow = m_ClickTimeToPunish;
    }
    float left = 0.0f;
    if (m_MissClickCount < m_ClicksToPunish) {
        m_MissClickWindow -= timeStep;
        left = m_MissClickWindow;
    } else {
        if (miss) {
            m_PunishmentTimeLeft = m_PunishmentTime;
            Punish();
        }
        m_PunishmentTimeLeft -= timeStep;
        left = m_PunishmentTimeLeft;
    }
    if (left <= 0.0f) EndPunishment();
}

void CHOInventory::Punish() {
    SetHoPunishCursor(true);
    FireTrigger(ho_names::kEventOnHoPunish);
    FireActions(ho_names::kEventOnHoPunish);
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->DropSelected();
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) {
        filter->AddBlockedClass("CGameObject", FilterHoPunish);
        filter->AddBlockedClass("CHOItemBase", FilterHoPunish);
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        // The game menu stays reachable while every other button is blocked.
        if (std::shared_ptr<CWidget> menuButton = hud ? hud->GetMenuButton() : nullptr) {
            filter->AddBlockedClass("CButton", FilterHoPunish);
            filter->AddBlockedClass("CImageButton", FilterHoPunish);
            filter->AddActiveWidget(menuButton, FilterHoPunish);
        }
    }
    std::shared_ptr<CParticleEffect2D> effect = m_PunishmentFX.lock();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!effect || !hierarchy) return;
    CHierarchyObject* made = CHierarchyObject::From(hierarchy->CloneObject(effect->GetObjectSelf(), GetObjectSelf()));
    std::shared_ptr<CParticleEffect2D> copy = made ? rtti_pointer_cast<CParticleEffect2D>(made->GetSelf()) : nullptr;
    if (!copy) return;
    copy->SetPositionAbsolute(m_ClickPosition);
    copy->Play();
    copy->SetAutoDelete(true);
    ZK_LOG_MESSAGE(0, "Player is punished!");
}

void CHOInventory::EndPunishment() {
    if (IsPunished()) {
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(FilterHoPunish);
        FireTrigger(ho_names::kEventOnHoPunishEnd);
        FireActions(ho_names::kEventOnHoPunishEnd);
    }
    m_MissClickCount = 0;
    m_MissClickWindow = 0.0f;
    m_PunishmentTimeLeft = 0.0f;
    SetHoPunishCursor(false);
}

bool CHOInventory::IsPunished() const { return m_MissClickCount >= m_ClicksToPunish || m_PunishmentTimeLeft > 0.0f; }

void CHOInventory::OnDifficultySettingsUpdate() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return;
    const SDifficultyParameters& parameters = profile->GetDifficultyParameters();
    m_PunishmentEnabled = parameters.HOPunishmentEnabled;
    m_ClicksToPunish = parameters.HOClicksToPunish;
    m_ClickTimeToPunish = parameters.HOClickTimeToPunish;
    m_PunishmentTime = parameters.HOPunishmentTime;
}

// --- Location ---

void CHOInventory::EnterLocation() {
    CLogicObject::EnterLocation();
    OnDifficultySettingsUpdate();
    EndPunishment();
    m_BackSwitchPending = true;
    if (std::shared_ptr<CWidgetsInputManager> manager = HoWidgetsInputManager()) {
        std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
        // The manager keeps duplicates: an entry without a leave between
        // would judge every click twice.
        manager->RemoveInputListener(self);
        manager->AddInputListener(self, std::set<int>{EGestureType::Tap});
    }
    RefreshResizing();
}

void CHOInventory::LeaveLocation() {
    CLogicObject::LeaveLocation();
    EndPunishment();
    if (std::shared_ptr<CWidgetsInputManager> manager = HoWidgetsInputManager())
        manager->RemoveInputListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

}  // namespace zk
