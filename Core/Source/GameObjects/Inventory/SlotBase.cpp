// CSlotBase: its field table, the display panel made on entering a
// location, the display texture and the slot's membership of the bar it
// lies in.
#include "Core/Source/GameObjects/Inventory/SlotBase.h"

#include "Core/Source/GameObjects/Inventory/InventoryBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSlotBase, CMovablePanel, 0)

bool CSlotBase::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSlotBase> fields(type);
    fields.Field("m_DisplayPanel", &CSlotBase::m_DisplayPanel, kFieldFlag1);
    return true;
}

namespace {

// The factor a display texture is scaled by for the resource set the game
// runs with. The set's "Item Slot Scale" lives in the build layer, above
// the inventory wing, and no root service hands it down yet: until one
// does, icons show at their texture's size.
float ResourceSetSlotScale(const CHierarchyObject&) { return 1.0f; }

}  // namespace

std::shared_ptr<CPanel> CSlotBase::GetDisplayPanel() { return m_DisplayPanel.lock(); }

void CSlotBase::SetDisplayTexture(const std::string& textureName) {
    std::shared_ptr<CPanel> panel = m_DisplayPanel.lock();
    if (!panel) return;
    if (textureName.empty()) {
        panel->Hide();
        panel->SetTextureName(textureName);
        return;
    }
    const float factor = ResourceSetSlotScale(*this);
    panel->SetTextureName(textureName);
    panel->FitToFrame();
    panel->SetWidth(panel->GetWidth() * factor);
    panel->SetHeight(panel->GetHeight() * factor);
    panel->Show();
    panel->SetPivot(vec2{panel->GetWidth() / 2.0f, panel->GetHeight() / 2.0f});
    panel->SetPosition(vec2{0.0f, 0.0f});
}

void CSlotBase::EnterLocation() {
    CMovablePanel::EnterLocation();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || hierarchy->IsEditorMode() || m_DisplayPanel.lock()) return;
    HierarchyObjectPtr made = hierarchy->CreateObject("CPanel", kDisplayPanelName, GetObjectSelf());
    CHierarchyObject* held = CHierarchyObject::From(made);
    std::shared_ptr<CPanel> panel = held ? rtti_pointer_cast<CPanel>(held->GetSelf()) : nullptr;
    if (!panel) return;
    m_DisplayPanel = panel;
    panel->SetWidth(GetWidth());
    panel->SetHeight(GetHeight());
    panel->SetNoInput(true);
    panel->SetPivot(vec2{panel->GetWidth() / 2.0f, panel->GetHeight() / 2.0f});
    panel->SetPosition(vec2{0.0f, 0.0f});
    if (std::shared_ptr<IProperty> blend = panel->GetPropertyByName(kAlphaBlendModeField)) blend->SetUInt32(1);
}

void CSlotBase::SetParent(const HierarchyObjectPtr& parent) {
    std::shared_ptr<CSlotBase> self = rtti_pointer_cast<CSlotBase>(GetSelf());
    if (std::shared_ptr<CInventoryBase> bar = m_Bar.lock()) bar->RemoveSlot(self);
    CMovablePanel::SetParent(parent);
    m_Bar.reset();
    for (HierarchyObjectPtr walk = parent; walk; walk = walk->GetParent()) {
        CHierarchyObject* raw = CHierarchyObject::From(walk);
        if (auto bar = raw ? rtti_pointer_cast<CInventoryBase>(raw->GetSelf()) : nullptr) {
            m_Bar = bar;
            bar->AddSlot(self);
            break;
        }
    }
}

}  // namespace zk
