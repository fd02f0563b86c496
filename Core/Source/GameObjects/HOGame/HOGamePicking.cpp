// What an HO game does when one of its items is picked, activated or
// deactivated, and when the player taps its backgrounds: the pick animation
// and the item's delay before the list hears of it, the end of the instance
// at the last item, and each tap judged a hit or a miss for the punishment,
// the play clock, the tap indicator and the achievements.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>

namespace zk {

namespace {

// The item's timer that holds the list update back by "Pick Logic Delay".
constexpr const char* kPickDelayTimer = "__DELAY_TIMER";
constexpr const char* kPickAnimEnded = "PickAnimEnded";
constexpr const char* kDoPickLogic = "DoPickLogic";
constexpr const char* kOnItemFound = "OnItemFound";

// The item plays in this game and in its current instance; an item and a
// game that both have no (live) instance count as the same instance.
bool IsPlayedIn(const CHOGame& game, const CHOGameItem& item) {
    if (item.GetGame().get() != &game) return false;
    return item.GetInstance() == game.GetCurrentInstance();
}

// The mechanics' punishment settings, empty without mechanics or settings.
std::shared_ptr<CHOPunishSettings> PunishSettingsOf(const std::shared_ptr<CHOMechanics>& mechanics) {
    return mechanics ? mechanics->GetPunishSettings() : nullptr;
}

// The widget is one of the game's backgrounds or lies under one.
bool IsOnBackground(const CHOGame& game, CWidget& widget) {
    for (const std::shared_ptr<CHOBackground>& background : game.GetBackgrounds())
        if (background.get() == &widget || widget.IsDescendantOf(background->GetObjectSelf())) return true;
    return false;
}

// A tap on the bare background misses; one on an item or an active element
// hits, except while the game punishes (an item then hits only when the
// punishment leaves picking allowed).
bool IsMissedTap(const CHOGame& game, const CWidget& widget) {
    const bool punished = game.IsPunished();
    if (widget.IsKindOf(CHOGameItem::GetStaticTypeInfo().get())) {
        if (!punished) return false;
        std::shared_ptr<CHOPunishSettings> settings = PunishSettingsOf(game.GetMechanics());
        const bool pickAllowed = settings && !settings->IsPickDisabledWhilePunished();
        return !pickAllowed;
    }
    if (punished) return true;
    return !widget.IsKindOf(CActiveElement::GetStaticTypeInfo().get());
}

// The project's tap indicator for a touch tap, as its tap settings want it.
void ShowTapFeedback(const CHOGame& game, const vec2& position, bool miss) {
    std::shared_ptr<CProject> project = FindOwningProject(game);
    std::shared_ptr<CProject_TapSettings> settings = project ? project->GetTapSettings() : nullptr;
    if (!settings) return;
    if (const char* event = settings->HOTapIndicatorEvent(miss)) project->ShowTapIndicator(event, position);
}

}  // namespace

// --- Picks ---

void CHOGame::OnItemPicked(const std::shared_ptr<CHOGameItem>& item, bool automatic) {
    std::shared_ptr<CHOList> list = GetCurrentList();
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    if (!item || !IsPlayedIn(*this, *item)) return;
    std::shared_ptr<CHOListItem> entry = item->GetListItem();
    if (!entry || !list || !mechanics) return;
    if (automatic) {
        // Cheats, hints and nested games find without an animation: the end
        // test runs before the list hears of the item.
        item->SetVisible(false);
        PickAnimEnded(nullptr);
        ReportItemFound(item, true);
        return;
    }
    std::shared_ptr<CAnimationTemplate> animation = item->GetCustomPickAnimation();
    if (!animation) animation = mechanics->GetPickAnimation();
    if (animation) {
        CAnimationTemplate::Play(animation, list, item, entry, rtti_pointer_cast<CHierarchyObject>(GetSelf()),
                                 kPickAnimEnded);
    } else {
        // No animation would ever end: the end test runs now, so that the
        // last item found this way still ends the instance.
        PickAnimEnded(nullptr);
    }
    if (item->m_PickLogicDelay > 0.0f) {
        item->DoSetTimer(kPickDelayTimer, GetSelf(), kDoPickLogic, item->m_PickLogicDelay, false, false, false);
        return;
    }
    ReportItemFound(item, false);
}

void CHOGame::DoPickLogic(const SEventCallInfo& info) {
    // The sender is the item's delay timer, a child of the item.
    std::shared_ptr<CHierarchyObject> timer = rtti_pointer_cast<CHierarchyObject>(info.sender);
    CHierarchyObject* parent = timer ? timer->GetParentRaw() : nullptr;
    std::shared_ptr<CHOGameItem> item = parent ? rtti_pointer_cast<CHOGameItem>(parent->GetSelf()) : nullptr;
    if (item) ReportItemFound(item, false);
}

void CHOGame::PickAnimEnded(std::shared_ptr<CAnimationTemplate>) {
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    if (!mechanics || !instance) return;
    if (instance->CountFoundItems() != static_cast<int32_t>(instance->m_AssignedItems.size())) return;
    if (HasBackSwitcher())
        SwitchBack();
    else
        EndGame();
}

void CHOGame::ReportItemFound(const std::shared_ptr<CHOGameItem>& item, bool automatic) {
    if (item) {
        std::shared_ptr<CHOList> list = GetCurrentList();
        std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
        if (list && mechanics) list->ItemFound(mechanics, item, automatic);
    }
    FireActions(kOnItemFound);
    FireTrigger(kOnItemFound);
}

// --- Activity ---

void CHOGame::ItemActivated(const std::shared_ptr<CHOGameItem>& item) {
    std::shared_ptr<CHOList> list = GetCurrentList();
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    if (!item || !IsPlayedIn(*this, *item) || !list || !mechanics) return;
    if (std::shared_ptr<CHOListItem> entry = item->GetListItem())
        entry->ChangeAppearance(mechanics->m_ActiveAppearance, mechanics->m_ActivateTransition.lock());
    FireTrigger("OnItemActivated");
}

void CHOGame::ItemDeactivated(const std::shared_ptr<CHOGameItem>& item) {
    std::shared_ptr<CHOList> list = GetCurrentList();
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    if (!item || !IsPlayedIn(*this, *item) || !list || !mechanics) return;
    // An entry of several similar items stays active while one of them is.
    if (std::shared_ptr<CHOListItem> entry = item->GetListItem(); entry && !entry->HasActiveItem())
        entry->ChangeAppearance(mechanics->m_InactiveAppearance, mechanics->m_DeactivateTransition.lock());
    FireTrigger("OnItemDeactivated");
}

bool CHOGame::IsPickDisabled() {
    if (!m_Punished) return false;
    std::shared_ptr<CHOPunishSettings> settings = PunishSettingsOf(GetMechanics());
    return settings && settings->IsPickDisabledWhilePunished();
}

// --- Taps ---

void CHOGame::OnPointerClick(const std::shared_ptr<CWidget>& widget, const vec2& position, int32_t, int32_t) {
    HandleTap(widget, position, false);
}

void CHOGame::OnTap(const std::shared_ptr<CWidget>& widget, const vec2& position) { HandleTap(widget, position, true); }

void CHOGame::HandleTap(const std::shared_ptr<CWidget>& widget, const vec2& position, bool showIndicator) {
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    if (!instance || !widget) return;
    // Taps outside every background are not the game's.
    if (!IsOnBackground(*this, *widget)) return;
    const bool miss = IsMissedTap(*this, *widget);
    if (!instance->ClockRunning) {
        instance->ClockRunning = true;
        instance->VisitStart = CHOGameInstance::CurrentTick();
    }
    JudgeTap(position, miss);
    if (showIndicator) ShowTapFeedback(*this, position, miss);
    const HierarchyObjectPtr self = GetObjectSelf();
    const HierarchyObjectPtr about = instance->GetObjectSelf();
    if (miss)
        NotifyAchievementResult(self, EAchievementEvent::Move, EAchievementEventAttribute::Wrong,
                                EAchievementCategory::Action, about, -1.0f);
    else
        NotifyAchievementEvent(self, EAchievementEvent::Move, EAchievementCategory::Action, about, -1.0f);
}

void CHOGame::JudgeTap(const vec2& position, bool miss) {
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    std::shared_ptr<CHOPunishSettings> settings = PunishSettingsOf(mechanics);
    if (settings) settings->ReportTap(position, rtti_pointer_cast<CHOGame>(GetSelf()), mechanics, miss);
}

}  // namespace zk
