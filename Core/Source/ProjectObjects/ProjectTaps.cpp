// Taps and gestures the widgets did not keep for themselves: the tap
// indicator on hits and misses, and the location switchers highlighted after
// the configured run of missed taps (cleared again by any other gesture).

#include "Core/Source/ProjectObjects/ProjectTaps.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectLoading.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {
namespace {

constexpr int32_t kGestureTap = 0;
constexpr int32_t kGestureDrag = 1;
constexpr int32_t kGesturePinch = 3;
constexpr int32_t kGestureSceneDrag = 23;

}  // namespace

void CProjectTaps::HandleGesture(int32_t kind, const std::shared_ptr<CWidget>& object, const vec2& position) {
    if (object) {
        // The HUD's own buttons are not taps on the scene.
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (hud && (object == hud || object->IsDescendantOf(hud->GetObjectSelf()))) return;
        // Nor are the features' own controls (the hint buttons).
        if (CProjectParticipants::Any(
                [&](CProjectParticipant& participant) { return participant.IsOwnControl(m_Project, *object); }))
            return;
    } else {
        if (kind == kGestureDrag || kind == kGesturePinch || kind == kGestureSceneDrag)
            m_Project.ClearSwitcherHighlights(nullptr);
        if (kind != kGestureTap) return;
    }
    if (kind != kGestureTap) {
        m_Project.ClearSwitcherHighlights(object);
        return;
    }
    HandleTap(object, position);
}

void CProjectTaps::HandleTap(const std::shared_ptr<CWidget>& object, const vec2& position) {
    std::shared_ptr<CProject_TapSettings> settings = m_Project.GetTapSettings();
    if (!settings) return;
    if (m_Project.IsCurrentNodeHOGame()) {
        m_Project.ClearSwitcherHighlights(object);
        return;
    }
    const bool inGame = m_Project.GetGameContent() != nullptr;
    const bool tapFlag = inGame ? settings->m_TapInGame : settings->m_TapInMenu;
    const bool missFlag = inGame ? settings->m_MissTapInGame : settings->m_MissTapInMenu;
    if (object) {
        m_MissTapCount = 0;
        if (tapFlag) m_Project.ShowTapIndicator("OnTap", position);
    } else {
        ++m_MissTapCount;
        if (missFlag) m_Project.ShowTapIndicator("OnMissTap", position);
    }
    if (settings->m_HighlightSwitchersOnMissTap && m_MissTapCount == settings->m_HighlightSwitchersOnMissTapCount)
        m_Project.HighlightSwitchers(false);
    else
        m_Project.ClearSwitcherHighlights(object);
}

bool CProjectTaps::ShowTapIndicator(const std::string& eventName, const vec2& position) {
    std::shared_ptr<IHierarchy> hierarchy = m_Project.GetCurrentHierarchy();
    if (m_Project.IsInGameMenuActive() || !hierarchy) return false;
    HierarchyObjectPtr topScene = CProject::FindTopScene(hierarchy);
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (!topScene || !map) return false;
    // A game without the template shows no feedback, and says nothing about it.
    if (!m_Loading.HasTemplates()) return false;
    if (!m_Project.FindTemplate("TapIndicator", m_Project.GetGameContentKind())) return false;
    CHierarchyObject* made = CHierarchyObject::From(map->CreateFromTemplate(eventName, "TapIndicator", topScene));
    std::shared_ptr<CTapIndicator> indicator = made ? rtti_pointer_cast<CTapIndicator>(made->GetSelf()) : nullptr;
    if (!indicator) return false;
    indicator->SetPositionAbsolute(position);
    indicator->FireActions("OnPlay");
    return true;
}

// The project's tap operations.

void CProject::OnTap(const std::shared_ptr<CWidget>& object, const vec2& position) {
    HandleGesture(kGestureTap, object, position);
}

void CProject::OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (info) HandleGesture(info->GestureType, object, info->Position);
}

void CProject::HandleGesture(int32_t kind, const std::shared_ptr<CWidget>& object, const vec2& position) {
    m_Taps->HandleGesture(kind, object, position);
}

bool CProject::ShowTapIndicator(const std::string& eventName, const vec2& position) {
    return m_Taps->ShowTapIndicator(eventName, position);
}

int CProject::GetMissTapCount() const { return m_Taps->GetMissTapCount(); }

bool CProject::IsCurrentNodeHOGame() {
    std::shared_ptr<CProject_Hierarchy> node = GetCurrentNode();
    return node && node->GetClassTypeInfoRaw() == CProject_HOGame::GetStaticTypeInfo().get();
}

}  // namespace zk
