// CHOList: its fields, filling and clearing the list and making its entries.

#include "Core/Source/GameObjects/HOGame/HOList.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOList, CWidget, 0)

namespace {

using HOListGroup = std::vector<std::shared_ptr<CHOGameItem>>;

bool IsHOListGroupFound(const HOListGroup& group) {
    for (const std::shared_ptr<CHOGameItem>& item : group)
        if (!item->m_Found) return false;
    return true;
}

// Hands out the groups for the grid's cells: groups still to find in order,
// the found ones set aside and handed out (grouped again) only when no
// group to find is left.
class CHOListGridGroups {
public:
    explicit CHOListGridGroups(const std::vector<HOListGroup>& groups) : m_Groups(groups) {}

    // The next group, or an empty one when both are exhausted.
    HOListGroup Next() {
        while (m_Next < m_Groups.size()) {
            const HOListGroup& group = m_Groups[m_Next++];
            if (!IsHOListGroupFound(group)) return group;
            m_SetAside.insert(m_SetAside.end(), group.begin(), group.end());
        }
        // No more groups come after this point, so the set-aside list is
        // complete and grouped once.
        if (!m_SetAsideGrouped) {
            m_SetAsideGroups = CHOList::GroupItems(m_SetAside);
            m_SetAsideGrouped = true;
        }
        if (m_NextSetAside < m_SetAsideGroups.size()) return m_SetAsideGroups[m_NextSetAside++];
        return {};
    }

private:
    const std::vector<HOListGroup>& m_Groups;
    size_t m_Next = 0;
    HOListGroup m_SetAside;
    std::vector<HOListGroup> m_SetAsideGroups;
    bool m_SetAsideGrouped = false;
    size_t m_NextSetAside = 0;
};

}  // namespace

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

void CHOList::Fill(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& instance) {
    Clear();
    std::shared_ptr<CHOMechanics> mechanics = game ? game->GetMechanics() : nullptr;
    if (!mechanics) return;
    const ItemGroup items = instance ? instance->GetAssignedItems() : ItemGroup{};
    const std::vector<ItemGroup> groups = GroupItems(items);
    if (mechanics->IsSmartLabelList())
        PlaceByItemPlacements(groups, mechanics);
    else
        PlaceInGrid(groups, game->m_ListLayoutRows, game->m_ListLayoutCols, mechanics);
    UpdateCounter(game);
}

void CHOList::PlaceByItemPlacements(const std::vector<ItemGroup>& groups,
                                    const std::shared_ptr<CHOMechanics>& mechanics) {
    // The distribution laid the labels out and left each entry's corners on
    // its first item.
    for (const ItemGroup& group : groups) {
        const CHOGameItem& first = *group.front();
        AddListItem(group, first.m_ListPlacementTl, first.m_ListPlacementBr, mechanics);
    }
}

void CHOList::PlaceInGrid(const std::vector<ItemGroup>& groups, int32_t rows, int32_t cols,
                          const std::shared_ptr<CHOMechanics>& mechanics) {
    if (rows <= 0 || cols <= 0) return;
    const float cellWidth = GetWidth() / static_cast<float>(cols);
    const float cellHeight = GetHeight() / static_cast<float>(rows);
    CHOListGridGroups source(groups);
    // Column by column, each from the top.
    for (int32_t col = 0; col < cols; ++col)
        for (int32_t row = 0; row < rows; ++row) {
            const ItemGroup group = source.Next();
            if (group.empty()) return;
            const vec2 topLeft{static_cast<float>(col) * cellWidth, static_cast<float>(row) * cellHeight};
            const vec2 bottomRight{static_cast<float>(col + 1) * cellWidth, static_cast<float>(row + 1) * cellHeight};
            AddListItem(group, topLeft, bottomRight, mechanics);
        }
}

void CHOList::Clear() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    // Copied first: a deletion outside an update changes the child list.
    const std::vector<CHierarchyObject*> children = GetChildren();
    for (size_t i = children.size(); i-- > 0;)
        if (!children[i]->GetTemplateFlag()) hierarchy->DestroyObject(children[i]->GetObjectSelf());
}

std::shared_ptr<CHOListItem> CHOList::AddListItem(const std::vector<std::shared_ptr<CHOGameItem>>& items,
                                                  const vec2& topLeft, const vec2& bottomRight,
                                                  const std::shared_ptr<CHOMechanics>& mechanics) {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return nullptr;
    const std::string name = NextEntryName();
    CHierarchyObject* made =
        CHierarchyObject::From(hierarchy->CreateObject(CHOListItem::GetStaticTypeInfo(), name, GetObjectSelf()));
    std::shared_ptr<CHOListItem> entry = made ? rtti_pointer_cast<CHOListItem>(made->GetSelf()) : nullptr;
    if (!entry) {
        ZK_LOG_ERROR(0, "Unable to create the list entry %s of %s", name.c_str(), GetPath().c_str());
        return nullptr;
    }
    const float width = bottomRight.x - topLeft.x;
    const float height = bottomRight.y - topLeft.y;
    entry->SetWidth(width);
    entry->SetHeight(height);
    entry->SetPivotInCenter(true);
    const vec2& pivot = GetPivot();
    entry->SetPosition(vec2{width * 0.5f + topLeft.x - pivot.x, height * 0.5f + topLeft.y - pivot.y});
    // The sonar shows the item under the pointer: the entry must hear the
    // pointer enter and leave.
    if (mechanics && mechanics->GetSonarPanel()) entry->SetNoInput(false);
    for (const std::shared_ptr<CHOGameItem>& item : items) {
        if (!item) continue;
        item->SetListItem(entry);
        entry->AddItem(item);
    }
    if (mechanics) {
        const SHOAppearance* record = &mechanics->m_InactiveAppearance;
        if (entry->AreAllFound())
            record = &mechanics->m_FoundAppearance;
        else if (entry->HasActiveItem())
            record = &mechanics->m_ActiveAppearance;
        entry->ApplyAppearance(*record);
    }
    for (const std::shared_ptr<CHOGameItem>& item : items)
        if (item) item->OnAddedToList();
    return entry;
}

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

}  // namespace zk
