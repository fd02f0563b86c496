// What plays when an item is found: the effect at its place in the
// inventory, a copy of the item that its scenario animates (flying to the
// inventory when the inventory asks for it) with particles attached, and the
// flight scenario from the item to its place.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>

namespace zk {

namespace {

// One half wave: the item swings out once on its way.
constexpr int32_t kHOEffectsCurvedFlightHalfWaves = 1;
constexpr float kHOEffectsCurvedFlightAmplitude = 0.25f;

void DestroyClone(const HierarchyObjectPtr& clone) {
    CHierarchyObject* object = CHierarchyObject::From(clone);
    std::shared_ptr<CHierarchy> hierarchy = object ? object->GetOwnerHierarchy() : nullptr;
    if (hierarchy) hierarchy->DestroyObject(clone);
}

}  // namespace

std::shared_ptr<CParticleEffect2D> CHOEffects::PlayEffectCopy(const std::shared_ptr<CParticleEffect2D>& effect,
                                                              const std::shared_ptr<CHierarchyObject>& parent,
                                                              const vec2& point) {
    std::shared_ptr<CParticleEffect2D> copy = CloneObject<CParticleEffect2D>(effect, parent);
    if (!copy) return nullptr;
    copy->SetPositionAbsolute(point);
    copy->SetAutoDelete(true);
    copy->Play();
    return copy;
}

std::shared_ptr<CHOItemBase> CHOEffects::MakeFoundItemCopy(const std::shared_ptr<CHOItemBase>& item, bool toInventory) {
    std::shared_ptr<CHierarchyObject> parent;
    if (toInventory) {
        parent = GetFoundItemsParent();
    } else if (std::shared_ptr<CBaseScene2D> scene = item->FindParentScene()) {
        parent = scene;
    } else if (CHierarchyObject* above = item->GetParentRaw()) {
        parent = rtti_pointer_cast<CHierarchyObject>(above->GetSelf());
    }
    std::shared_ptr<CHOItemBase> copy = CloneObjectThroughStream<CHOItemBase>(item, parent);
    if (!copy) {
        ZK_LOG_ERROR(0, "Unable to copy found HO item %s", item->GetPath().c_str());
        return nullptr;
    }
    // A picture only: found and in the inventory, so that it can neither be
    // picked nor arrive, and owned by no instance, so that no count sees it.
    copy->SetBoolFields(copy->GetBoolFields() | CHOItemBase::kItemFoundBit | CHOItemBase::kItemInInventoryBit);
    copy->SetInstanceOwner(nullptr);
    copy->SetNoInput(true);
    copy->Show();
    copy->SetPositionAbsolute(item->GetPositionAbsolute());
    return copy;
}

std::shared_ptr<CScenario> CHOEffects::PlayFoundScenario(const std::shared_ptr<CHOItemBase>& copy,
                                                         const std::shared_ptr<CHierarchyObject>& itemObject,
                                                         const std::string& endMethod, const vec2& from, const vec2& to,
                                                         bool fitPath) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    std::shared_ptr<CScenario> scenario = inventory ? inventory->m_ItemFoundScenario.lock() : nullptr;
    if (!scenario) return nullptr;
    // Under the copy, not among the temporary clones: a placement of the
    // labels clears those, and this end is what finishes the item.
    std::shared_ptr<CScenario> clone = scenario->CloneFor(copy->GetObjectSelf(), copy->GetObjectSelf());
    if (!clone) {
        ZK_LOG_ERROR(0, "Unable to clone scenario %s", scenario->GetPath().c_str());
        return nullptr;
    }
    if (itemObject && !endMethod.empty()) clone->ConnectUniqueTriggerTo("OnEnd", itemObject->GetSelf(), endMethod);
    // The copy has done its part once the item has arrived; shown on, it
    // would stand over the label at the next game of the inventory.
    clone->ConnectUniqueTriggerTo("OnEnd", copy->GetSelf(), "Hide");
    if (fitPath) FitScenarioPath(clone, from, to);
    if (clone->IsPlaying()) clone->Stop();
    clone->SetAutoDelete(true);
    clone->Play();
    return clone;
}

bool CHOEffects::PlayItemFoundEffects(const std::shared_ptr<CHOItemBase>& item,
                                      const std::shared_ptr<CHierarchyObject>& itemObject, const std::string& endMethod,
                                      bool particlesOnHitmap) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory || !item) return false;
    std::shared_ptr<CHierarchyObject> holder = GetTempObjectsParent();
    // Nothing is made in an editing hierarchy.
    if (!holder) return false;
    const vec2 target = item->GetPositionInInventory();
    PlayEffectCopy(inventory->m_InvItemFoundFX.lock(), holder, target);

    std::shared_ptr<CHOInstance> instance = item->GetInstanceOwner();
    if (instance && !instance->m_ShowHoItemEffectsOnCollect) return false;

    const bool toInventory = inventory->m_ItemFlyToInventory;
    const bool curved = toInventory && inventory->m_UseCurvedHoItemFlight;
    const vec2 start = item->GetPositionAbsolute();
    std::shared_ptr<CHOItemBase> copy = MakeFoundItemCopy(item, toInventory);
    item->Hide();
    std::shared_ptr<CScenario> found =
        copy ? PlayFoundScenario(copy, itemObject, endMethod, start, target, toInventory && !curved) : nullptr;
    const bool started = found && found->IsPlaying();
    if (copy && !started) {
        // Nothing would ever move or end it: the item is finished at once.
        DestroyClone(copy->GetObjectSelf());
        copy.reset();
    }

    if (copy && curved) {
        const vec2 way = target - start;
        const float side = target.x < start.x ? 1.0f : -1.0f;
        auto flight = std::make_shared<CObject2DSinFlight>(side * kHOEffectsCurvedFlightAmplitude * Vec2::Length(way),
                                                           kHOEffectsCurvedFlightHalfWaves);
        copy->FlyTo(start, target, found->GetDuration(), true, CHierarchyObject2D::kFlightByTime, flight);
    }

    if (copy) {
        std::shared_ptr<CParticleEffect2D> particles =
            CloneObject<CParticleEffect2D>(inventory->m_FlyingItemParticle.lock(), copy);
        if (particles) {
            // Rides on the copy, at its own point.
            particles->SetPosition(vec2{0.0f, 0.0f});
            if (particlesOnHitmap) {
                particles->SetGenerationHitMap(item->GetHitmapFile());
                particles->SetGenerationHitMapSize(vec2{item->GetWidth(), item->GetHeight()});
            }
            particles->SetAutoDelete(true);
            particles->Play();
        }
    }

    if (std::shared_ptr<CScenario> flight = inventory->m_ItemToInventoryFlightScenario.lock()) {
        if (std::shared_ptr<CScenario> clone = flight->CloneFor(holder->GetObjectSelf(), nullptr)) {
            FitScenarioPath(clone, start, target);
            if (clone->IsPlaying()) clone->Stop();
            clone->SetAutoDelete(true);
            clone->Play();
        } else {
            ZK_LOG_ERROR(0, "Unable to clone scenario %s", flight->GetPath().c_str());
        }
    }
    return started;
}

}  // namespace zk
