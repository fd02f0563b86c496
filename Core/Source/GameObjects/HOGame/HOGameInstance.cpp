// CHOGameInstance: its fields and its life from start to end.

#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <atomic>
#include <string>

namespace zk {

namespace {

std::atomic<CHOGameInstance::TickSource>& HOGameInstanceTickSource() {
    static std::atomic<CHOGameInstance::TickSource> source{nullptr};
    return source;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CHOGameInstance, CHierarchyObject, 0)

bool CHOGameInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGameInstance;
    FieldTable<C> fields(type);
    fields.Field("Autostart", &C::m_Autostart)
        .Description(
            "When this flag is set HO instance will start as soon as its conditions are fulfilled and previous "
            "instances end");
    fields.Plain("", "Conditions", kFieldDropDown)
        .DropDown(&ConditionClassDropDownProvider)
        .Description("Checked only when Autostart flag is set");
    fields.Field("Required items", &C::m_RequiredItems).Description("References to required items in this instance");
    fields.Field("Assigned items", &C::m_AssignedItems).Flags(kFieldFlag1);
    fields.Field("Was started", &C::m_WasStarted).Flags(kFieldFlag1);
    fields.Field("Was completed", &C::m_WasCompleted).Flags(kFieldFlag1);
    for (const char* event : {"OnStart", "OnEnd"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

CHOGameInstance::CHOGameInstance() noexcept = default;
CHOGameInstance::~CHOGameInstance() = default;

void CHOGameInstance::AssignItems(const std::shared_ptr<CHOGame>& game,
                                  const std::vector<std::shared_ptr<CHOGameItem>>& items) {
    m_AssignedItems.clear();
    std::shared_ptr<CHOGameInstance> self = rtti_pointer_cast<CHOGameInstance>(GetSelf());
    for (const std::shared_ptr<CHOGameItem>& item : items) {
        if (!item) continue;
        m_AssignedItems.emplace_back(item);
        item->AssignToGame(game, self);
    }
}

int32_t CHOGameInstance::CountFoundItems() const {
    int32_t found = 0;
    for (const reference_ptr<CHOGameItem>& reference : m_AssignedItems)
        if (std::shared_ptr<CHOGameItem> item = reference.lock(); item && item->m_Found) ++found;
    return found;
}

std::vector<std::shared_ptr<CHOGameItem>> CHOGameInstance::GetAssignedItems() const {
    std::vector<std::shared_ptr<CHOGameItem>> items;
    LockReferences(m_AssignedItems, items);
    return items;
}

std::vector<std::shared_ptr<CHOGameItem>> CHOGameInstance::GetRequiredItems() const {
    std::vector<std::shared_ptr<CHOGameItem>> items;
    LockReferences(m_RequiredItems, items);
    return items;
}

void CHOGameInstance::Start() {
    m_WasStarted = true;
    ClockRunning = false;
    PlayTime = 0;
    FireActions("OnStart");
    for (const std::shared_ptr<CHOGameItem>& item : GetAssignedItems()) item->FireActions("OnAddedToGame");
}

void CHOGameInstance::Activate() {
    VisitStart = CurrentTick();
    const HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementEvent(self, EAchievementEvent::Enter, EAchievementCategory::HiddenObject, nullptr, -1.0f);
    NotifyAchievementEvent(self, EAchievementEvent::Start, EAchievementCategory::HiddenObject, nullptr, -1.0f);
    // Until the first tap starts the clock every visit counts as the start.
    if (PlayTime == 0)
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportStartHO(GetPath());
}

void CHOGameInstance::Suspend() {
    if (ClockRunning) PlayTime += CurrentTick() - VisitStart;
    const HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementResult(self, EAchievementEvent::Finish, EAchievementEventAttribute::Cancel,
                            EAchievementCategory::HiddenObject, nullptr, -1.0f);
    NotifyAchievementEvent(self, EAchievementEvent::Leave, EAchievementCategory::HiddenObject, nullptr, -1.0f);
}

void CHOGameInstance::End(bool endedByCheat) {
    m_WasCompleted = true;
    PlayTime += CurrentTick() - VisitStart;
    FireActions("OnEnd");
    const HierarchyObjectPtr self = GetObjectSelf();
    if (endedByCheat)
        NotifyAchievementResult(self, EAchievementEvent::Finish, EAchievementEventAttribute::Skip,
                                EAchievementCategory::HiddenObject, nullptr, -1.0f);
    else
        NotifyAchievementEvent(self, EAchievementEvent::Finish, EAchievementCategory::HiddenObject, nullptr, -1.0f);
    NotifyAchievementEvent(self, EAchievementEvent::Leave, EAchievementCategory::HiddenObject, nullptr, -1.0f);
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) {
        const std::string path = GetPath();
        reporter->ReportHOMinigameUsed(path, 0);
        reporter->ReportFinishHO(path, PlayTime);
    }
}

bool CHOGameInstance::IsAutostartReady() { return m_Autostart && CheckConditions("Conditions", true); }

int32_t CHOGameInstance::CurrentTick() {
    if (TickSource source = HOGameInstanceTickSource().load()) return source();
    return static_cast<int32_t>(GetTickTime());
}

void CHOGameInstance::SetTickSource(TickSource source) { HOGameInstanceTickSource().store(source); }

}  // namespace zk
