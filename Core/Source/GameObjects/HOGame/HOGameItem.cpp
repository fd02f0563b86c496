// CHOGameItem: its fields, loading, picking, activation and the class
// change from a first-generation item.

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameHint.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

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

void CHOGameItem::OnLoad() { CPanel::OnLoad(); }
void CHOGameItem::OnCloned(const HierarchyObjectPtr& replaced) { CPanel::OnCloned(replaced); }
void CHOGameItem::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
bool CHOGameItem::CanBePicked() { return !m_Instance.IsEmpty() && !m_Found && m_IsActive; }
void CHOGameItem::PickAutomatically() {}
void CHOGameItem::Pick() {}
void CHOGameItem::MarkFound(bool) {}

void CHOGameItem::Activate() {
    SetNoInput(false);
    m_IsActive = true;
}

void CHOGameItem::Deactivate() {
    SetNoInput(true);
    m_IsActive = false;
}

void CHOGameItem::OnZoomShow() {}
void CHOGameItem::OnZoomHide() {}
void CHOGameItem::OnAddedToList() {}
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
