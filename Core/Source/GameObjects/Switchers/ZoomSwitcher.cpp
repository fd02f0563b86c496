// CZoomSwitcher: the class definition, opening the zoom, the conditions, the
// content's expiry and hiding, the active test and the life cycle.

#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/Switchers/SwitcherNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomSwitcher, CGameObject, 0)

namespace {

constexpr const char* kZoomSwitcherConditions = "Conditions";
constexpr const char* kZoomSwitcherOnExpired = "OnExpired";
constexpr const char* kZoomSwitcherOnHide = zoom_names::kOnHide;
constexpr const char* kZoomSwitcherExpiredMethod = "OnContentExpired";
constexpr const char* kZoomSwitcherHiddenMethod = "OnContentHidden";

}  // namespace

// The item system calls the reflected "UseOnObject" with the item used on
// the switcher. The item's class lives above the game floor, so the use
// takes the switcher's own item path, which asks only that an item was given.
void CZoomSwitcher::UseOnObjectWithItem(CZoomSwitcher* switcher, std::shared_ptr<CItem> item) {
    if (switcher) switcher->OpenWithItem(item != nullptr);
}

bool CZoomSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomSwitcher;
    FieldTable<C> fields(type);
    fields.Plain("", kZoomSwitcherConditions, kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Plain("Events", switcher_names::kOnCloseUp, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", switcher_names::kOnTargetExpired, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("Cursor Type", &C::m_CursorType, kFieldNamedValues);
    fields.Field(zoom_names::kTarget, &C::m_Target)
        .Description("Select the ZoomContent object which this switcher should open.");
    fields.Field("Hint Image", &C::m_HintImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Bit(switcher_names::kTurnOffGlimmeringAfterVisit, &C::m_BoolFields, kTurnOffGlimmeringAfterVisitBit);

    DeclareFunction(type, "UseOnObject", &C::UseOnObjectWithItem, 0);
    DeclareFunction(type, "SwitchToTarget", &C::SwitchToTarget, kFunctionTextCallable);
    DeclareFunction(type, "DraggedOverEvent", &C::DraggedOverEvent);
    DeclareFunction(type, kZoomSwitcherExpiredMethod, &C::OnContentExpired);
    DeclareFunction(type, kZoomSwitcherHiddenMethod, &C::OnContentHidden);
    return true;
}

std::shared_ptr<IInventoryItemUse> CZoomSwitcher::FindInventory() const {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    return registry ? registry->Find<IInventoryItemUse>() : nullptr;
}

// --- Opening ---

bool CZoomSwitcher::SimulateSwitch() {
    if (!CActionLogic::IsFakeFireMode()) return false;
    if (m_Target.lock()) FireActions(switcher_names::kOnCloseUp);
    return true;
}

void CZoomSwitcher::SwitchToTarget() {
    // The actions below may destroy the switcher; it lives until the end.
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (SimulateSwitch()) return;
    std::shared_ptr<CZoomContent> content = m_Target.lock();
    if (!content || content->IsVisible()) return;
    if (IsTurnOffGlimmeringAfterVisit()) SetGlimmeringEnabled(false);
    MarkAsUsed();
    // The tools open hierarchies to look at them: no run-time links there.
    if (!IsInToolHierarchy() && self) {
        content->ConnectUniqueTriggerTo(kZoomSwitcherOnExpired, self, kZoomSwitcherExpiredMethod);
        content->ConnectUniqueTriggerTo(kZoomSwitcherOnHide, self, kZoomSwitcherHiddenMethod);
    }
    content->Show(rtti_pointer_cast<CHierarchyObject>(self));
    FireActions(switcher_names::kOnCloseUp);
    if (std::shared_ptr<CProject> project = FindOwningProject(*this)) project->RefreshSwitchers();
}

bool CZoomSwitcher::CheckConditions() {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field =
        type ? type->FindPrefixedField(kZoomSwitcherConditions, std::string()) : nullptr;
    if (!field) {
        LogError(__FILE__, __LINE__, "zk::CZoomSwitcher::CheckConditions", 2, "Failed to get Conditions list: %s",
                 GetPath().c_str());
        return false;
    }
    std::shared_ptr<IHierarchyObjectCollection> objects = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; objects && i < objects->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(objects->GetObject(i));
        if (!rtti_is_kind_of<CCondition>(object)) continue;
        if (!static_cast<CCondition*>(object)->IsFulfilled()) return false;
    }
    return true;
}

bool CZoomSwitcher::IsActive() {
    if (!CGameObject::IsActive() || !CheckConditions()) return false;
    std::shared_ptr<CZoomContent> content = m_Target.lock();
    return content && !content->IsExpired();
}

bool CZoomSwitcher::PassesOpenZoomRule() { return !CZoomScene::IsAnyZoomSceneVisible() || IsUsable(); }

std::string CZoomSwitcher::GetHintImage() {
    if (!m_HintImage.empty()) return m_HintImage;
    std::shared_ptr<ICursor> cursor = GetCursor();
    // The cursor's image of the custom preset, as the hint shows it.
    return cursor ? cursor->GetCursorImageName(GetCursorTypeName(GetCursorType()), true) : std::string();
}

// --- The content's expiry and hiding ---

void CZoomSwitcher::OnContentExpired() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    FireActions(switcher_names::kOnTargetExpired);
    // A hint's simulated firing keeps the link: the content has not expired.
    if (CActionLogic::IsFakeFireMode()) return;
    if (std::shared_ptr<CZoomContent> content = m_Target.lock())
        content->DisconnectTrigger(kZoomSwitcherOnExpired, self, kZoomSwitcherExpiredMethod);
}

void CZoomSwitcher::OnContentHidden() {
    if (IsInToolHierarchy()) return;
    if (std::shared_ptr<CZoomContent> content = m_Target.lock())
        content->DisconnectTrigger(kZoomSwitcherOnHide, GetSelf(), kZoomSwitcherHiddenMethod);
}

// --- Life cycle ---

void CZoomSwitcher::Update(float timeStep) {
    CGameObject::Update(timeStep);
    // An expired content ends the switcher for good.
    if (CGameObject::IsActive() && CheckConditions()) {
        std::shared_ptr<CZoomContent> content = m_Target.lock();
        if (content && content->IsExpired()) Deactivate();
    }
    UpdateGlow(timeStep);
}

void CZoomSwitcher::Uninitialize() {
    CGameObject::Uninitialize();
    m_Target = reference_ptr<CZoomContent>();
    // The drawables went with the 2D object.
    m_Glow.image.reset();
}

}  // namespace zk
