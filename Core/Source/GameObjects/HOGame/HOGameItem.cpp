// CHOGameItem: its fields, loading, picking, activation and the class
// change from a first-generation item.

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameHint.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGameItem, CPanel, 0)

bool CHOGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGameItem;
    FieldTable<C> fields(type);
    fields.Field("Is active", &C::m_IsActive)
        .Description("Initial state of activity, can be changed by Activate and Deactivate Actions");
    fields.Field("Found", &C::m_Found, kFieldFlag1);
    fields.Field("Instance", &C::m_Instance, kFieldFlag1);
    return true;
}

CHOGameItem::CHOGameItem() noexcept = default;
CHOGameItem::~CHOGameItem() = default;

void CHOGameItem::OnLoad() { CPanel::OnLoad(); }
void CHOGameItem::OnCloned(const HierarchyObjectPtr& replaced) { CPanel::OnCloned(replaced); }
void CHOGameItem::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
bool CHOGameItem::CanBePicked() { return false; }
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
void CHOGameItem::AssignToGame(const std::shared_ptr<CHOGame>&, const std::shared_ptr<CHOGameInstance>&) {}
bool CHOGameItem::IsSimilarTo(const CHOGameItem&) const { return false; }
std::shared_ptr<CHOGame> CHOGameItem::GetGame() const { return m_Game.lock(); }
std::shared_ptr<CHOGameInstance> CHOGameItem::GetInstance() const { return m_Instance.lock(); }
std::shared_ptr<CHOListItem> CHOGameItem::GetListItem() const { return m_ListItem.lock(); }
void CHOGameItem::SetListItem(const std::shared_ptr<CHOListItem>&) {}
std::shared_ptr<CAnimationTemplate> CHOGameItem::GetCustomPickAnimation() const { return m_CustomPickAnimation.lock(); }
std::shared_ptr<CHOGameHint> CHOGameItem::GetHint() const { return m_Hint.lock(); }
std::string CHOGameItem::GetIconTexture() const { return m_Icon; }
std::string CHOGameItem::GetShadowTexture() const { return m_Shadow; }

}  // namespace zk
