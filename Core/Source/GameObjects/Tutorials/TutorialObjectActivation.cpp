// CTutorialObject: activation and deactivation (layer 10 of the input's
// active-widgets filter, the target and skip connections, the zoom, the
// process-wide active tutorial) and the collected targets.

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace zk {

namespace {

constexpr const char* kTtTargetClickedMethod = "TargetClicked";
constexpr const char* kTtSkipConfirmMethod = "SkipTutorialConfirm";

// The tutorial activated last; a weak reference, so a tutorial that is gone
// is active no more.
std::weak_ptr<CTutorialObject>& TtActiveTutorial() {
    static std::weak_ptr<CTutorialObject> active;
    return active;
}

}  // namespace

bool CTutorialObject::IsAnyTutorialActive() { return !TtActiveTutorial().expired(); }

std::shared_ptr<CTutorialObject> CTutorialObject::GetActiveTutorial() { return TtActiveTutorial().lock(); }

IActiveWidgetsFilter* CTutorialObject::GetTutorialFilter() { return GetInputWidgetsFilter(); }

namespace {

std::shared_ptr<CWidgetsInputManager> TtWidgetsInputManager() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

void CTutorialObject::ListenToInput(const std::set<int>& gestures) {
    std::shared_ptr<CWidgetsInputManager> manager = TtWidgetsInputManager();
    if (!manager) return;
    const std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    manager->RemoveInputListener(self);
    manager->AddTapListener(self, gestures);
}

void CTutorialObject::StopListeningToInput() {
    if (std::shared_ptr<CWidgetsInputManager> manager = TtWidgetsInputManager())
        manager->RemoveInputListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

// --- Targets ---

std::vector<std::shared_ptr<CWidget>> CTutorialObject::CollectTargets() {
    std::vector<std::shared_ptr<CWidget>> targets;
    targets.reserve(m_Targets.size());
    for (const reference_ptr<CHierarchyObject>& reference : m_Targets) {
        std::shared_ptr<CHierarchyObject> object = reference.lock();
        if (!object) continue;
        std::shared_ptr<CWidget> widget;
        if (std::shared_ptr<CItemV2Def> definition = rtti_pointer_cast<CItemV2Def>(object)) {
            // The widget of the live instance, never one made for the ask.
            std::shared_ptr<CItemV2Instance> instance = CItemV2Instance::FindAliveInstance(definition);
            widget = instance ? instance->GetWidget(false) : nullptr;
        } else {
            widget = rtti_pointer_cast<CWidget>(object);
        }
        // An inventory slot stands for the item it holds.
        if (widget && widget->HasItem()) widget = widget->GetItem();
        if (widget) targets.push_back(std::move(widget));
    }
    return targets;
}

bool CTutorialObject::IsTarget(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    if (!held) return false;
    const std::vector<std::shared_ptr<CWidget>> targets = CollectTargets();
    return std::any_of(targets.begin(), targets.end(),
                       [&](const std::shared_ptr<CWidget>& target) { return target.get() == held; });
}

void CTutorialObject::ConnectEventsToTargets(const std::shared_ptr<CWidget>& target) {
    if (!target) return;
    if (!target->ConnectUniqueTriggerTo("OnClick", GetSelf(), kTtTargetClickedMethod))
        LogError(__FILE__, __LINE__, "zk::CTutorialObject::ConnectEventsToTargets", 0, "%s, target NOT connected!",
                 target->GetPath().c_str());
}

void CTutorialObject::DisconnectFromTargets() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const std::shared_ptr<CWidget>& target : CollectTargets())
        target->DisconnectTrigger("OnClick", self, kTtTargetClickedMethod);
}

// --- Activation ---

void CTutorialObject::ActivateTutorial() {
    IActiveWidgetsFilter* filter = GetTutorialFilter();
    if (filter) {
        filter->ClearFilter(kFilterLayer);
        // Every widget is refused unless named below; drag proxies and
        // flying items keep moving.
        filter->AddBlockedClass("CWidget", kFilterLayer);
        filter->AddActiveClass("CTouchDragProxy", kFilterLayer);
        filter->AddActiveClass("CItemFlight", kFilterLayer);
    }
    for (const std::shared_ptr<CWidget>& target : CollectTargets()) {
        if (filter) filter->AddActiveWidget(target, kFilterLayer);
        ConnectEventsToTargets(target);
    }
    if (filter) {
        // The tutorial's own texts, arrows and buttons.
        std::vector<std::shared_ptr<CWidget>> own;
        CollectDescendants(own);
        for (const std::shared_ptr<CWidget>& widget : own) filter->AddActiveWidget(widget, kFilterLayer);
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (std::shared_ptr<CWidget> menu = hud ? hud->GetMenuButton() : nullptr)
            filter->AddActiveWidget(menu, kFilterLayer);
    }
    if (m_HOLabelsAreTargets)
        if (std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory())
            if (std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance())
                instance->AddItemLabelsToInput();
    AllowAndConnectSkipButton(filter);
    TtActiveTutorial() = rtti_pointer_cast<CTutorialObject>(GetSelf());
    ZoomToRectangle(true);
    FireTrigger("OnTutorialActivate");
    FireActions("OnTutorialActivate");
}

void CTutorialObject::AllowAndConnectSkipButton(IActiveWidgetsFilter* filter) {
    std::shared_ptr<CWidget> skip = m_SkipButton.lock();
    if (!skip) return;
    if (filter) {
        filter->AddActiveWidget(skip, kFilterLayer);
        // The skip button takes every gesture, whatever a subclass narrows.
        filter->AddGestureException(skip, kFilterLayer);
    }
    const char* trigger = rtti_pointer_cast<CCheckbox>(skip) ? "OnCheckboxToggled" : "OnClick";
    skip->ConnectUniqueTriggerTo(trigger, GetSelf(), kTtSkipConfirmMethod);
}

void CTutorialObject::ZoomToRectangle(bool zoomIn) {
    std::shared_ptr<CZoomingRectangle> rectangle = m_ZoomingRectangle.lock();
    std::shared_ptr<CBaseScene2D> scene = rectangle ? rectangle->FindParentScene() : nullptr;
    if (scene) scene->SetZoomingRectangle(zoomIn ? rectangle : nullptr, kZoomTime);
}

void CTutorialObject::DeactivateTutorial() {
    // The skip button's connection stays.
    DisconnectFromTargets();
    TtActiveTutorial().reset();
    ZoomToRectangle(false);
    if (IActiveWidgetsFilter* filter = GetTutorialFilter()) filter->ClearFilter(kFilterLayer);
    FireTrigger("OnTutorialDeactivate");
    FireActions("OnTutorialDeactivate");
}

}  // namespace zk
