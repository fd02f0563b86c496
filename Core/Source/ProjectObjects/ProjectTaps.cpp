// Taps and gestures the widgets did not keep for themselves: the tap
// indicator on hits and misses, and the location switchers highlighted after
// the configured run of missed taps (cleared again by any other gesture).

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/Project.h"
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

void CProject::OnTap(const std::shared_ptr<CWidget>& object, const vec2& position) {
    HandleGesture(kGestureTap, object, position);
}

void CProject::OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (info) HandleGesture(info->GestureType, object, info->Position);
}

void CProject::HandleGesture(int32_t kind, const std::shared_ptr<CWidget>& object, const vec2& position) {
    if (object) {
        // The HUD's own buttons are not taps on the scene.
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (hud && (object == hud || object->IsDescendantOf(hud->GetObjectSelf()))) return;
        // Nor are the features' own controls (the hint buttons).
        if (CProjectParticipants::Any(
                [&](CProjectParticipant& participant) { return participant.IsOwnControl(*this, *object); }))
            return;
    } else {
        if (kind == kGestureDrag || kind == kGesturePinch || kind == kGestureSceneDrag)
            ClearSwitcherHighlights(nullptr);
        if (kind != kGestureTap) return;
    }
    if (kind != kGestureTap) {
        ClearSwitcherHighlights(object);
        return;
    }
    std::shared_ptr<CProject_TapSettings> settings = GetTapSettings();
    if (!settings) return;
    if (IsCurrentNodeHOGame()) {
        ClearSwitcherHighlights(object);
        return;
    }
    const bool inGame = currentGameContent != nullptr;
    const bool tapFlag = inGame ? settings->m_TapInGame : settings->m_TapInMenu;
    const bool missFlag = inGame ? settings->m_MissTapInGame : settings->m_MissTapInMenu;
    if (object) {
        missTapCount = 0;
        if (tapFlag) ShowTapIndicator("OnTap", position);
    } else {
        ++missTapCount;
        if (missFlag) ShowTapIndicator("OnMissTap", position);
    }
    if (settings->m_HighlightSwitchersOnMissTap && missTapCount == settings->m_HighlightSwitchersOnMissTapCount)
        HighlightSwitchers(false);
    else
        ClearSwitcherHighlights(object);
}

bool CProject::ShowTapIndicator(const std::string& eventName, const vec2& position) {
    if (inGameMenuActive || !currentHierarchy) return false;
    HierarchyObjectPtr topScene = FindTopScene(currentHierarchy);
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (!topScene || !map) return false;
    // A game without the template shows no feedback, and says nothing about it.
    if (!templatesHierarchy && m_KindTemplates.empty()) return false;
    if (!FindTemplate("TapIndicator", GetGameContentKind())) return false;
    CHierarchyObject* made = CHierarchyObject::From(map->CreateFromTemplate(eventName, "TapIndicator", topScene));
    std::shared_ptr<CTapIndicator> indicator = made ? rtti_pointer_cast<CTapIndicator>(made->GetSelf()) : nullptr;
    if (!indicator) return false;
    indicator->SetPositionAbsolute(position);
    indicator->FireActions("OnPlay");
    return true;
}

void CProject::ClearSwitcherHighlights(const std::shared_ptr<CHierarchyObject>& except) {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher != except && switcher->IsHighlighted()) switcher->RemoveHighlight();
    }
}

bool CProject::IsAnySwitcherHighlighted() {
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher->IsHighlighted()) return true;
    }
    return false;
}

bool CProject::IsCurrentNodeHOGame() {
    return currentNode && currentNode->GetClassTypeInfoRaw() == CProject_HOGame::GetStaticTypeInfo().get();
}

}  // namespace zk
