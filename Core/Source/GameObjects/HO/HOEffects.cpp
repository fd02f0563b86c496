// The effects' shared ground: the inventory's auxiliary parents and the
// clearing of the temporary clones, widget fades with a callback into the
// inventory, and the label highlight of hover and hints.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

namespace {

constexpr const char kHOEffectsTempObjectsParent[] = "TempObjectsParent";
constexpr const char kHOEffectsFoundItemsParent[] = "FoundItemsParent";
constexpr const char kHOEffectsPlainClass[] = "CHierarchyObject";

}  // namespace

CHOEffects::~CHOEffects() = default;

void CHOEffects::OnGameFinished(const ItemList&) {}

// --- Auxiliary parents ---

std::shared_ptr<CHierarchyObject> CHOEffects::FindOrMakeChild(const char* name) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    // An editing hierarchy keeps what its author made: nothing is added.
    if (!inventory || inventory->IsHierarchyLocked()) return nullptr;
    CHierarchyObject* child = CHierarchyObject::From(inventory->FindChild(name));
    if (!child) child = CHierarchyObject::From(inventory->CreateChild(kHOEffectsPlainClass, name));
    if (!child) {
        ZK_LOG_ERROR(0, "Unable to create %s in %s", name, inventory->GetPath().c_str());
        return nullptr;
    }
    return rtti_pointer_cast<CHierarchyObject>(child->GetSelf());
}

std::shared_ptr<CHierarchyObject> CHOEffects::GetTempObjectsParent() {
    return FindOrMakeChild(kHOEffectsTempObjectsParent);
}

std::shared_ptr<CHierarchyObject> CHOEffects::GetFoundItemsParent() {
    return FindOrMakeChild(kHOEffectsFoundItemsParent);
}

void CHOEffects::ClearTempObjects() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory || inventory->IsHierarchyLocked()) return;
    // Only an existing holder is cleared; clearing creates none.
    CHierarchyObject* holder = CHierarchyObject::From(inventory->FindChild(kHOEffectsTempObjectsParent));
    std::shared_ptr<CHierarchy> hierarchy = inventory->GetOwnerHierarchy();
    if (!holder || !hierarchy) return;
    // Taken first: destroying changes the child list.
    std::vector<HierarchyObjectPtr> clones;
    for (CHierarchyObject* child : holder->GetChildren()) clones.push_back(child->GetObjectSelf());
    for (const HierarchyObjectPtr& clone : clones) {
        CHierarchyObject* object = CHierarchyObject::From(clone);
        if (!object) continue;
        std::shared_ptr<CRttiClass> self = object->GetSelf();
        // Stopped first, so that no end of theirs fires while they go.
        if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(self))
            scenario->Stop();
        else if (std::shared_ptr<CParticleEffect2D> effect = rtti_pointer_cast<CParticleEffect2D>(self))
            effect->Stop();
        hierarchy->DestroyObject(clone);
    }
}

// --- Fades ---

void CHOEffects::FadeWidget(const std::shared_ptr<CWidget>& widget, bool fadeIn, float duration,
                            const std::string& callbackName) {
    if (!widget) return;
    if (fadeIn) {
        // A hidden widget would flash at its old alpha before fading.
        if (!widget->IsVisibleLocal()) {
            color tint = widget->GetColor();
            tint.a = 0.0f;
            widget->SetColor(tint);
        }
        widget->FadeIn(duration);
    } else {
        widget->FadeOut(duration);
    }
    if (callbackName.empty()) return;
    // Connected after the fade started: the end of a fade it replaced must
    // not call back.
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    widget->ConnectUniqueTriggerTo(fadeIn ? "OnFadeInFinished" : "OnFadeOutFinished", inventory->GetSelf(),
                                   callbackName);
}

// --- Label highlight ---

void CHOEffects::HighlightLabel(const std::shared_ptr<CWidget>& label) { m_HighlightedLabel = label; }

void CHOEffects::TakeDefaultHighlight() {
    m_HighlightTime = 0.0f;
    m_HighlightedLabel.reset();
}

}  // namespace zk
