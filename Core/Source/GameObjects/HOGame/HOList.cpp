// CHOList: filling, clearing and updating the HO list.

#include "Core/Source/GameObjects/HOGame/HOList.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOList, CWidget, 0)

bool CHOList::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOList;
    FieldTable<C> fields(type);
    fields.Field("Count Label", &C::m_CountLabel);
    for (const char* event : {"OnGameActivated", "OnGameDeactivated"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

CHOList::CHOList() noexcept = default;
CHOList::~CHOList() = default;

void CHOList::Fill(const std::shared_ptr<CHOGame>&, const std::shared_ptr<CHOGameInstance>&) {}
void CHOList::Clear() {}
std::shared_ptr<CHOListItem> CHOList::AddListItem(const std::vector<std::shared_ptr<CHOGameItem>>&, const vec2&,
                                                  const vec2&, const std::shared_ptr<CHOMechanics>&) {
    return nullptr;
}
void CHOList::ItemFound(const std::shared_ptr<CHOMechanics>&, const std::shared_ptr<CHOGameItem>&, bool) {}
void CHOList::UpdateCounter(const std::shared_ptr<CHOGame>&) {}
void CHOList::GameActivated() {}
void CHOList::GameDeactivated() {}
void CHOList::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) { CWidget::GatherFontTexts(out); }
std::vector<std::vector<std::shared_ptr<CHOGameItem>>> CHOList::GroupItems(
    const std::vector<std::shared_ptr<CHOGameItem>>& items) {
    std::vector<std::vector<std::shared_ptr<CHOGameItem>>> groups;
    for (const std::shared_ptr<CHOGameItem>& item : items) {
        if (!item) continue;
        if (groups.empty() || !item->m_LinkedToSim) groups.emplace_back();
        groups.back().push_back(item);
    }
    return groups;
}

std::string CHOList::NextEntryName() {
    // Never reset: entry names stay unique across fills and lists.
    static int s_EntryCounter = 0;
    return "listitem_" + std::to_string(s_EntryCounter++);
}

void GatherEntryFontTexts(std::vector<std::pair<std::string, std::string>>&, const std::vector<const SHOAppearance*>&,
                          const CHOGameItem&) {}

}  // namespace zk
