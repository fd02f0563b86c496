// CHOGameInstance: its fields and its life from start to end.

#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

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
void CHOGameInstance::Start() {}
void CHOGameInstance::Activate() {}
void CHOGameInstance::Suspend() {}
void CHOGameInstance::End(bool) {}
bool CHOGameInstance::IsAutostartReady() { return false; }
int32_t CHOGameInstance::CurrentTick() { return 0; }

}  // namespace zk
