// CHOGameItem: its fields, loading, picking, activation and the class
// change from a first-generation item.

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameHint.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Variant.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <utility>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGameItem, CPanel, 0)

bool CHOGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGameItem;
    FieldTable<C> fields(type);
    fields.Field("Name", &C::m_Name, kFieldDisplayedText).Description("Localized HO item name");
    fields.Field("Icon", &C::m_Icon, kFieldResourceName).FileFilter(kImageFileFilter).Description("Icon texture");
    fields.Field("Shadow", &C::m_Shadow, kFieldResourceName).FileFilter(kImageFileFilter).Description("Shadow texture");
    fields.Field("Is active", &C::m_IsActive)
        .Description("Initial state of activity, can be changed by Activate and Deactivate Actions");
    fields.Field("Difficulty", &C::m_Difficulty, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Difficulty of finding this HO item");
    fields.Field("Intersecting objects", &C::m_IntersectingObjects)
        .Description("References to objects which intersect with other items when this item is assigned to game");
    fields.Field("Pick Fx Hitmap", &C::m_PickFxHitmap);
    fields.Field("Found", &C::m_Found, kFieldFlag1);
    fields.Field("Game", &C::m_Game, kFieldFlag1);
    fields.Field("Instance", &C::m_Instance, kFieldFlag1);
    fields.Field("Idx", &C::m_Idx, kFieldFlag1);
    fields.Field("Backgr Idx", &C::m_BackgrIdx, kFieldFlag1);
    fields.Field("List placement tl", &C::m_ListPlacementTl, kFieldFlag1);
    fields.Field("List placement br", &C::m_ListPlacementBr, kFieldFlag1);
    fields.Field("Linked to sim", &C::m_LinkedToSim, kFieldFlag1);
    fields.Field("Hint", &C::m_Hint, kFieldFlag1);
    fields.Field("Custom Pick Animation", &C::m_CustomPickAnimation, kFieldFlag1);
    fields.Field("Pick Logic Delay", &C::m_PickLogicDelay, kFieldFlag1);
    fields.Plain("Events", "OnRemovedFromGame", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description(
            "Invoked when game decides not to use this HO item in any instance (it will be hidden automatically)");
    fields.Plain("Events", "OnAddedToScene", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description(
            "Invoked when game decides to leave this HO item on scene (item will be added to game or used only as "
            "graphics");
    fields.Plain("Events", "OnAddedToGame", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description("Invoked when game to which this item is assigned is starting");
    fields.Plain("Events", "OnAddedToList", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description("Invoked when item is added to HO list, in most cases it's concurrent with OnAddedToGame event");
    fields.Plain("Events", "OnFound", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "OnZoomShow", &C::OnZoomShow);
    DeclareFunction(type, "OnZoomHide", &C::OnZoomHide);
    return true;
}

CHOGameItem::CHOGameItem() noexcept = default;
CHOGameItem::~CHOGameItem() = default;

namespace {

constexpr const char* kItemHintName = "ho_item_hint";
// The first-generation item a class change may replace, and the class of
// its action groups.
constexpr const char* kFirstGenerationItemClass = "CHOItem";
constexpr const char* kItemGroupClass = "CGroup";
// Fields of the first-generation item and the fields they become.
const std::pair<const char*, const char*> kClassChangeFields[] = {
    {"Hint image", "Icon"}, {"Item active", "Is active"}, {"Item difficulty", "Difficulty"}, {"HO Item name", "Name"}};
// Action groups of the first-generation item and the events they become.
const std::pair<const char*, const char*> kClassChangeGroups[] = {{"OnHoSceneStarted", "OnAddedToGame"},
                                                                  {"On HO Item Found", "OnFound"}};

void CopyItemPropertyByName(CRttiClass& from, const char* fromName, CRttiClass& to, const char* toName) {
    std::shared_ptr<IProperty> source = from.FindProperty(fromName, std::string());
    std::shared_ptr<IProperty> target = to.FindProperty(toName, std::string());
    if (!source || !target) return;
    if (std::shared_ptr<CVariant> value = source->GetVariant()) target->SetFromVariant(value);
}

}  // namespace

void CHOGameItem::OnLoad() {
    CPanel::OnLoad();
    // Tool hierarchies keep the item as stored: no hint, no zoom binding.
    if (IsEditorMode()) return;
    if (!m_Hint.lock()) CreateHint();
    BindEnclosingZoom();
}

void CHOGameItem::CreateHint() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy->CreateObject(CHOGameHint::GetStaticTypeInfo(), kItemHintName, GetObjectSelf()));
    std::shared_ptr<CHOGameHint> hint = made ? rtti_pointer_cast<CHOGameHint>(made->GetSelf()) : nullptr;
    if (!hint) return;
    m_Hint = hint;
    hint->m_PickedItem = rtti_pointer_cast<CHOGameItem>(GetSelf());
}

void CHOGameItem::BindEnclosingZoom() {
    // The nearest zoom content on the way up, the item itself included.
    std::shared_ptr<CZoomContent> zoom = rtti_pointer_cast<CZoomContent>(GetSelf());
    if (!zoom)
        if (CHierarchyObject* above = CHierarchyObject::From(FindAncestor(CZoomContent::GetStaticTypeInfo())))
            zoom = rtti_pointer_cast<CZoomContent>(above->GetSelf());
    if (!zoom) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    zoom->ConnectUniqueTriggerTo("AfterShow", self, "OnZoomShow");
    zoom->ConnectUniqueTriggerTo("OnHiding", self, "OnZoomHide");
    ZoomClosed = true;
}

void CHOGameItem::OnCloned(const HierarchyObjectPtr& replaced) {
    CPanel::OnCloned(replaced);
    CHierarchyObject* old = CHierarchyObject::From(replaced);
    if (!old || old->GetClassName() != kFirstGenerationItemClass) return;
    for (const auto& [fromName, toName] : kClassChangeFields) CopyItemPropertyByName(*old, fromName, *this, toName);

    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    // Collected first: moving a child changes the old object's child list.
    std::vector<std::pair<HierarchyObjectPtr, const char*>> moves;
    for (CHierarchyObject* child : old->GetChildren()) {
        if (child->GetClassName() != kItemGroupClass) continue;
        for (const auto& [fromName, toName] : kClassChangeGroups)
            if (child->GetName() == fromName) moves.emplace_back(child->GetObjectSelf(), toName);
    }
    const HierarchyObjectPtr self = GetObjectSelf();
    for (const auto& [group, newName] : moves)
        if (hierarchy->MoveObject(group, self, false)) group->Rename(newName);
}

void CHOGameItem::MouseClick(int32_t kind, const vec2& position) {
    CPanel::MouseClick(kind, position);
    if (kind != kLeftClick && kind != kTouchClick) return;
    // Only an item the list shows can be found by a tap.
    if (CanBePicked() && GetListItem()) MarkFound(false);
}

bool CHOGameItem::CanBePicked() { return !m_Instance.IsEmpty() && !m_Found && m_IsActive; }
void CHOGameItem::PickAutomatically() { MarkFound(true); }
void CHOGameItem::Pick() { MarkFound(false); }

void CHOGameItem::MarkFound(bool automatic) {
    std::shared_ptr<CHOGame> game = GetGame();
    if (!game || m_Found) return;
    // A punishment that blocks picking drops the pick silently.
    if (game->IsPickDisabled()) return;
    m_Found = true;
    SetNoInput(true);
    game->OnItemPicked(rtti_pointer_cast<CHOGameItem>(GetSelf()), automatic);
    FireActions("OnFound");
}

std::shared_ptr<CHOGame> CHOGameItem::GameToTell(bool activeToo) const {
    if (m_Instance.IsEmpty() || m_Found || (activeToo && !m_IsActive)) return nullptr;
    return GetGame();
}

void CHOGameItem::Activate() {
    SetNoInput(false);
    m_IsActive = true;
    if (ZoomClosed) return;
    if (std::shared_ptr<CHOGame> game = GameToTell(false))
        game->ItemActivated(rtti_pointer_cast<CHOGameItem>(GetSelf()));
}

void CHOGameItem::Deactivate() {
    SetNoInput(true);
    m_IsActive = false;
    if (ZoomClosed) return;
    if (std::shared_ptr<CHOGame> game = GameToTell(false))
        game->ItemDeactivated(rtti_pointer_cast<CHOGameItem>(GetSelf()));
}

void CHOGameItem::OnZoomShow() {
    ZoomClosed = false;
    if (std::shared_ptr<CHOGame> game = GameToTell(true))
        game->ItemActivated(rtti_pointer_cast<CHOGameItem>(GetSelf()));
}

void CHOGameItem::OnZoomHide() {
    ZoomClosed = true;
    if (std::shared_ptr<CHOGame> game = GameToTell(true))
        game->ItemDeactivated(rtti_pointer_cast<CHOGameItem>(GetSelf()));
}

void CHOGameItem::OnAddedToList() {
    FireActions("OnAddedToList");
    if (CanBePicked()) SetNoInput(false);
}

void CHOGameItem::AssignToGame(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& instance) {
    m_Game = game;
    m_Instance = instance;
}

bool CHOGameItem::IsSimilarTo(const CHOGameItem& other) const {
    if (!m_Name.empty()) return m_Name == other.m_Name;
    const std::string icon = GetIconTexture();
    return !icon.empty() && icon == other.GetIconTexture();
}
std::shared_ptr<CHOGame> CHOGameItem::GetGame() const { return m_Game.lock(); }
std::shared_ptr<CHOGameInstance> CHOGameItem::GetInstance() const { return m_Instance.lock(); }
std::shared_ptr<CHOListItem> CHOGameItem::GetListItem() const { return m_ListItem.lock(); }
void CHOGameItem::SetListItem(const std::shared_ptr<CHOListItem>& entry) {
    if (entry)
        m_ListItem = entry;
    else
        m_ListItem.reset();
}
std::shared_ptr<CAnimationTemplate> CHOGameItem::GetCustomPickAnimation() const { return m_CustomPickAnimation.lock(); }
std::shared_ptr<CHOGameHint> CHOGameItem::GetHint() const { return m_Hint.lock(); }
std::string CHOGameItem::GetIconTexture() const { return m_Icon.empty() ? GetTextureName() : m_Icon; }
std::string CHOGameItem::GetShadowTexture() const { return m_Shadow.empty() ? GetIconTexture() : m_Shadow; }

}  // namespace zk
