// The pickup: an item source in a scene with an image of its own. It
// spawns items from its definition one at a time, hands a clicked item to
// the item's inventory and spawns the next; with none left it fades out.

#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Pickup, CItemV2Owner, 0)

namespace {

CFieldRef g_itemV2PickupTextureField;

// The size of the image until the pickup's own size is applied on load.
constexpr float kPickupImageSide = 100.0f;

// The name logged for an item that went to no owner.
constexpr char kPickupNoOwnerName[] = "<NONE>";

}  // namespace

bool CItemV2Pickup::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Pickup;
    FieldTable<C> fields(type);
    FieldDeclaration texture = fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter);
    if (CClassField* field = texture.Get()) g_itemV2PickupTextureField.Assign(field->GetSelf());
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Pickups Count", &C::m_PickupsCount);
    fields.Field("Show Item", &C::m_ShowItem);
    fields.Field("Auto Fade Out", &C::m_AutoFadeOut);
    fields.Plain("Events", "OnPick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnCollect");
    return true;
}

void CItemV2Pickup::OnCreate(bool loading) {
    CItemV2Owner::OnCreate(loading);
    m_Image = AddImage2D();
    if (!m_Image) return;
    m_Image->SetTextureName(m_TextureName);
    // Drawn blended, as the looks of items are.
    m_Image->SetAlphaMode(kAlphaBlended);
    m_Image->SetColor(GetColorAbsolute());
    m_Image->SetSize(kPickupImageSide, kPickupImageSide);
    m_Image->SetVisible(IsVisible());
}

void CItemV2Pickup::Uninitialize() {
    CItemV2Owner::Uninitialize();
    m_Image.reset();
}

void CItemV2Pickup::OnLoad() {
    CItemV2Owner::OnLoad();
    if (!m_Image) return;
    m_Image->SetTextureName(m_TextureName);
    m_Image->SetSize(GetWidth(), GetHeight());
}

void CItemV2Pickup::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CItemV2Owner::OnPropertyChange(field);
    if (!m_Image || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) {
        m_Image->SetSize(GetWidth(), GetHeight());
    } else if (g_itemV2PickupTextureField.Is(field)) {
        m_Image->SetTextureName(m_TextureName);
        ApplyImageVisibility();
    }
}

void CItemV2Pickup::OnVisibilityChange() {
    CItemV2Owner::OnVisibilityChange();
    if (m_Image) ApplyImageVisibility();
}

void CItemV2Pickup::ApplyImageVisibility() { m_Image->SetVisible(IsVisible() && !m_TextureName.empty()); }

void CItemV2Pickup::EnterLocation() {
    CItemV2Owner::EnterLocation();
    RefreshItem();
}

void CItemV2Pickup::OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetClicked(widget);
    Collect(true);
}

void CItemV2Pickup::OnItemTransfered(const std::shared_ptr<CItemV2Instance>& item) {
    CItemV2Owner::OnItemTransfered(item);
    if (!item) return;
    MarkAsUsed();
    std::shared_ptr<CItemV2Widget> widget = item->GetWidget(false);
    if (!widget) return;
    std::shared_ptr<CItemV2Owner> owner = item->GetOwner();
    LogWarning(__FILE__, __LINE__, "zk::CItemV2Pickup::OnItemTransfered", 0, "Item '%s' transfered from '%s' , to '%s'",
               item->GetItemName().c_str(), GetName().c_str(), owner ? owner->GetName().c_str() : kPickupNoOwnerName);
    widget->StartFlyEffect();
    widget->SetActiveAreaOffset(vec2{0.0f, 0.0f});
}

bool CItemV2Pickup::IsClickable() {
    std::shared_ptr<CItemV2Instance> item = GetItemInstance();
    return IsVisibleAndActive() && item && item->IsClickable();
}

bool CItemV2Pickup::CanCollect() {
    std::shared_ptr<CItemV2Instance> item = GetItemInstance();
    return IsVisibleAndActive() && item && item->CanCollect();
}

bool CItemV2Pickup::Collect(bool animate) {
    if (!CanCollect()) return false;
    if (!TransferToInventory(animate)) return false;
    FireTrigger("OnCollect");
    return true;
}

bool CItemV2Pickup::TransferToInventory(bool animate) {
    if (!CItemV2Owner::TransferToInventory(animate)) return false;
    SpawnItem();
    return true;
}

std::shared_ptr<CItemV2Def> CItemV2Pickup::GetItemDefinition() { return m_Definition.lock(); }

void CItemV2Pickup::SpawnItem() {
    if (HasItemInstance()) return;
    if (m_PickupsCount == 0) {
        if (m_AutoFadeOut) {
            // Switched off first: the fader gives the widget back the
            // "Enabled" it found, so the pickup stays off after the fade.
            SetEnabled(false);
            FadeOut(kFadeOutSeconds);
        }
        return;
    }
    std::shared_ptr<CItemV2Def> definition = m_Definition.lock();
    std::shared_ptr<CItemV2Instance> instance = definition ? definition->CreateInstance() : nullptr;
    if (!instance) return;
    if (!InsertItem(instance, false)) {
        // Refused: the new item goes again at once and the count stays.
        if (CHierarchy* hierarchy = instance->GetHierarchyRaw()) hierarchy->DestroyObject(instance);
        return;
    }
    std::shared_ptr<CItemV2Widget> widget = GetItemWidget();
    if (widget && !m_ShowItem) widget->SetAppearanceVisible(false);
    if (m_PickupsCount > 0) --m_PickupsCount;
}

}  // namespace zk
