// The test map generator: its declaration, the grid it builds under itself
// the first time it is activated and the refresh that greys the entries of
// entered locations afterwards.

#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationsTestMapGenerator, CGameObject, 0)

// Named, not anonymous: the unity build puts this file beside others.
namespace testmapgen {

constexpr const char* kScrollBarName = "ScrollBar";
constexpr const char* kScrollAreaName = "ScrollArea";
constexpr const char* kAnchorName = "Anchor";
constexpr const char* kChapterTitleName = "ChapterTitle";
constexpr const char* kLocationTitleName = "LocationTitle";
constexpr const char* kEntrySuffix = "_widget";
constexpr const char* kClickActionPrefix = "OnClick_CFastForwardAction_";
constexpr const char* kStopConditionPrefix = "Stop Conditions_CIsLocationVisitedCondition_";
constexpr color kChapterColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr color kEnteredColor{0.5f, 0.5f, 0.5f, 1.0f};

// A child of the class made through the parent's hierarchy, as a T; empty
// when the hierarchy makes none or it is no T.
template <class T>
std::shared_ptr<T> MakeChild(CHierarchyObject& parent, const std::string& className, const std::string& name) {
    CHierarchyObject* made = CHierarchyObject::From(parent.CreateChild(className, name));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

template <class T>
std::shared_ptr<T> ChildAs(CHierarchyObject* parent, const std::string& name) {
    CHierarchyObject* child = parent ? CHierarchyObject::From(parent->FindChild(name)) : nullptr;
    return child ? rtti_pointer_cast<T>(child->GetSelf()) : nullptr;
}

void Place(CHierarchyObject2D& object, const vec2& position, float width, float height) {
    object.SetPosition(position);
    object.SetWidth(width);
    object.SetHeight(height);
}

// The labels show their text as written (names, not dictionary keys),
// centred both ways in their box.
std::shared_ptr<CBaseLabel> MakeLabel(CHierarchyObject& parent, const std::string& name, const std::string& text,
                                      const vec2& position, float width) {
    std::shared_ptr<CBaseLabel> label = MakeChild<CBaseLabel>(parent, "CLabel", name);
    if (!label) return nullptr;
    label->SetTranslatedCaption(text);
    label->SetHorizontalAlign(EHorizontalAlign::Center);
    label->SetVerticalAlign(EVerticalAlign::Center);
    Place(*label, position, width, CLocationsTestMapGenerator::kRowHeight);
    return label;
}

// The hierarchy the location's content keeps for it has been entered.
bool WasEntered(CProject_Location& location) {
    std::shared_ptr<CProject_GameContent> content = CProject::FindGameContentOfNode(&location);
    std::shared_ptr<CHierarchy> hierarchy = content ? content->GetHierarchyForNode(&location) : nullptr;
    return hierarchy && hierarchy->IsVisited();
}

}  // namespace testmapgen

using namespace testmapgen;

bool CLocationsTestMapGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLocationsTestMapGenerator;
    FieldTable<C> fields(type);
    fields.Field("Init", &C::m_Init, kFieldFlag1);
    fields.Field("Columns count", &C::m_ColumnsCount).Range(1.0f, 10.0f);
    fields.Field("Scrollbar's width", &C::m_ScrollbarWidth).Range(10.0f, 100.0f);
    return true;
}

void CLocationsTestMapGenerator::Activate() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || hierarchy->IsToolHierarchy()) return;
    if (!m_Init) {
        Build();
        m_Init = true;
    } else {
        Refresh();
    }
}

std::vector<std::shared_ptr<CProject_Location>> CLocationsTestMapGenerator::ListLocations() const {
    std::vector<std::shared_ptr<CProject_Location>> listed;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    CHierarchyObject* node = hierarchy ? CHierarchyObject::From(hierarchy->GetOwner()) : nullptr;
    std::shared_ptr<CProject_GameContent> content = CProject::FindGameContentOfNode(node);
    if (!content) return listed;
    std::vector<std::shared_ptr<CProject_Location>> locations;
    content->CollectDescendants(locations);
    for (std::shared_ptr<CProject_Location>& location : locations)
        if (!location->m_Cheat.empty()) listed.push_back(std::move(location));
    return listed;
}

int32_t CLocationsTestMapGenerator::GetColumns() const { return std::max(m_ColumnsCount, 1); }

std::string CLocationsTestMapGenerator::ChapterOf(const CProject_Location& location) {
    // A chapter node is a group too, so the nearest group names the
    // chapter whichever of the two holds the location.
    for (CHierarchyObject* ancestor = location.GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(CProject_Group::GetStaticTypeInfo().get())) return ancestor->GetName();
    return {};
}

void CLocationsTestMapGenerator::Build() {
    if (m_ColumnsCount < 1)
        LogWarning(__FILE__, __LINE__, "zk::CLocationsTestMapGenerator::Build", 0,
                   "Columns count %d is below 1, 1 is used", m_ColumnsCount);
    const int32_t columns = GetColumns();
    const float areaWidth = GetWidth() - m_ScrollbarWidth;
    std::shared_ptr<CScrollBar> bar = MakeChild<CScrollBar>(*this, "CScrollBar", kScrollBarName);
    if (bar) {
        Place(*bar, vec2{GetWidth() - m_ScrollbarWidth, 8.0f}, m_ScrollbarWidth, GetHeight());
        bar->SetNoInput(false);
    }
    std::shared_ptr<CScrollArea> area = MakeChild<CScrollArea>(*this, "CScrollArea", kScrollAreaName);
    if (!area) return;
    area->SetWidth(areaWidth);
    area->SetHeight(GetHeight());
    area->SetNoInput(false);
    area->SetScrollBar(bar);
    std::shared_ptr<CWidget> anchor = MakeChild<CWidget>(*area, "CWidget", kAnchorName);
    if (!anchor) return;
    anchor->SetPosition(vec2{2.0f, 2.0f});
    anchor->SetWidth(areaWidth);

    int32_t row = 0;
    int32_t column = 0;
    bool any = false;
    // A chapter that differs from the one before starts under its title.
    std::string previousChapter;
    for (const std::shared_ptr<CProject_Location>& location : ListLocations()) {
        const std::string chapter = ChapterOf(*location);
        if (chapter != previousChapter) {
            if (row != 0) ++row;
            if (std::shared_ptr<CBaseLabel> title =
                    MakeLabel(*anchor, kChapterTitleName, chapter, vec2{0.0f, static_cast<float>(row) * kRowHeight},
                              anchor->GetWidth()))
                title->SetColor(kChapterColor);
            ++row;
            column = 0;
            previousChapter = chapter;
        }
        if (column >= columns && column % columns == 0) ++row;
        const float entryWidth = anchor->GetWidth() / static_cast<float>(columns);
        CreateEntry(anchor, location,
                    vec2{entryWidth * static_cast<float>(column % columns), static_cast<float>(row) * kRowHeight},
                    entryWidth);
        ++column;
        any = true;
    }
    anchor->SetHeight(any ? static_cast<float>(row + 1) * kRowHeight : 0.0f);
    if (std::shared_ptr<IProperty> property = area->FindProperty("Anchor to move", std::string()))
        property->SetGuid(*anchor->GetGuid());
}

void CLocationsTestMapGenerator::CreateEntry(const std::shared_ptr<CWidget>& anchor,
                                             const std::shared_ptr<CProject_Location>& location, const vec2& position,
                                             float width) {
    const std::string& name = location->GetName();
    std::shared_ptr<CWidget> entry = MakeChild<CWidget>(*anchor, "CWidget", name + kEntrySuffix);
    if (!entry) return;
    entry->SetNoInput(true);
    Place(*entry, position, width, kRowHeight);
    std::shared_ptr<CBaseLabel> title =
        MakeLabel(*entry, kLocationTitleName, "(" + location->m_Cheat + ") " + name, vec2{0.0f, 0.0f}, width);
    if (!title) return;
    if (WasEntered(*location)) title->SetColor(kEnteredColor);
    // The label's click fires the action by the "OnClick_" naming of its
    // event entries.
    CHierarchyObject* action =
        CHierarchyObject::From(title->CreateChild("CFastForwardAction", kClickActionPrefix + name));
    if (!action) return;
    action->SetTemplateFlag(true);
    CHierarchyObject* condition =
        CHierarchyObject::From(action->CreateChild("CIsLocationVisitedCondition", kStopConditionPrefix + name));
    if (!condition) return;
    if (std::shared_ptr<IProperty> property = condition->FindProperty("Location", std::string()))
        property->SetGuid(*location->GetGuid());
}

void CLocationsTestMapGenerator::Refresh() {
    std::shared_ptr<CScrollArea> area = ChildAs<CScrollArea>(this, kScrollAreaName);
    std::shared_ptr<CWidget> anchor = ChildAs<CWidget>(area.get(), kAnchorName);
    if (!anchor) return;
    for (const std::shared_ptr<CProject_Location>& location : ListLocations()) {
        if (!WasEntered(*location)) continue;
        std::shared_ptr<CWidget> entry = ChildAs<CWidget>(anchor.get(), location->GetName() + kEntrySuffix);
        if (std::shared_ptr<CBaseLabel> title = ChildAs<CBaseLabel>(entry.get(), kLocationTitleName))
            title->SetColor(kEnteredColor);
    }
}

}  // namespace zk
