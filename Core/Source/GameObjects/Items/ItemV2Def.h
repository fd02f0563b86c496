#pragma once
// CItemV2Def: what an item of the second item system is: its name, pick and
// insert sounds, the cap on the instances ever made from it, its default look
// and the looks of the appearance kinds (presets, built lazily), and the
// flags the item widget and the owners read. Instances are made only here,
// as children of the definition.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CItemV2Appearance;
class CItemV2Instance;
class CItemV2SimpleAppearance;
class CItemV2Inventory;
class CParticleEffect2D;

// One sound of a definition: a file, or a mechanics sound of the project.
struct SItemV2Sound {
    std::string source;       // "Source"
    bool isMechanic = false;  // "Is Mechanic"
};

// The size a definition or a look imposes on an owner holding the item:
// (width, height), the "Width" and "Height" of its "Override Owner Size"
// group (declared as nested fields of the pair).
using ItemOwnerSize = std::pair<int32_t, int32_t>;

class CItemV2Def : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Def)

public:
    CItemV2Def() = default;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    virtual const std::string& GetItemName() { return m_ItemName; }
    // False while item sounds are suppressed or the group names no sound.
    virtual bool PlayPickSound();
    virtual bool PlayInsertSound();
    // A new bound instance under the definition, named after its GUID;
    // empty once "Max Instances" (when not 0) instances were ever made.
    virtual std::shared_ptr<CItemV2Instance> CreateInstance();
    // The looks (built on first use, kept as "__DefAppearance" children).
    virtual std::shared_ptr<CItemV2Appearance> GetDefaultAppearance();
    virtual std::shared_ptr<CItemV2Appearance> GetAppearance(int32_t kind, bool fallBackToDefault);
    virtual std::shared_ptr<CParticleEffect2D> GetFlyFxTemplate() { return nullptr; }
    // The item inventory the definition's items go to (plain items: kind 0).
    virtual std::shared_ptr<CItemV2Inventory> GetInventory();
    virtual bool HasNoDropAnimation() { return m_NoDropAnimation; }
    virtual bool HasNoInsertAnimation() { return m_NoInsertAnimation; }
    virtual bool HasFixedAspectRatio() { return m_FixedAspectRatio; }
    virtual bool OverridesOwnerSize() { return m_OverrideOwnerSize; }
    virtual const ItemOwnerSize& GetOwnerSize() { return m_OwnerSize; }
    // The device's drag offset, x mirrored for left-handed players.
    virtual vec2 GetDragOffset();
    // Makes the bare instance object under the definition (it joins the
    // live list in its OnCreate); its class comes from the definition kind.
    virtual std::shared_ptr<CItemV2Instance> CreateInstanceObject();

    int32_t GetCreatedInstances() const { return m_CreatedInstances; }
    int32_t GetMaxInstances() const { return m_MaxInstances; }

    // One counter for every definition: while it is above zero the
    // definitions' condition tests answer false.
    static void SuspendConditionChecks();
    static void ResumeConditionChecks();
    static bool AreConditionChecksSuspended();

    // The item sound suppression counter: while above zero no definition
    // plays its pick or insert sound. Every raise is matched by a lowering.
    static void RaiseSoundSuppression();
    static void LowerSoundSuppression();
    static int32_t GetSoundSuppression();

protected:
    // Shared by the kinds: makes an object of `type` named "__ItemV2Instance"
    // under the definition.
    std::shared_ptr<CItemV2Instance> CreateInstanceObjectOf(const ClassTypeInfoPtr& type);

private:
    bool PlaySound(const SItemV2Sound& sound);
    // A new hidden "__DefAppearance" look under the definition (empty when
    // the hierarchy makes none); the callers dress it.
    std::shared_ptr<CItemV2SimpleAppearance> CreateLookObject();

    std::string m_ItemName;                                // "Item Name"
    SItemV2Sound m_PickSound;                              // "Pick Sound" group
    SItemV2Sound m_InsertSound;                            // "Insert Sound" group
    int32_t m_MaxInstances = 0;                            // "Max Instances"
    std::string m_DefaultTextureName;                      // "Default Texture Name"
    std::string m_DefaultHitmapName;                       // "Default Hitmap Name"
    vec2 m_DefaultHintOffset{0.0f, 0.0f};                  // "Default Hint Offset"
    vec2 m_DefaultHotspotOffset{0.0f, 0.0f};               // "Default Hotspot Offset"
    bool m_NoDropAnimation = false;                        // "No Drop Animation"
    bool m_NoInsertAnimation = false;                      // "No Insert Animation"
    reference_ptr<CItemV2Appearance> m_DefaultAppearance;  // "Default Appearance"
    bool m_FixedAspectRatio = true;                        // "Fixed Aspect Ratio"
    bool m_OverrideOwnerSize = false;                      // "Override Owner Size.Enable"
    ItemOwnerSize m_OwnerSize{64, 64};                     // "Override Owner Size.Width", ".Height"
    int32_t m_CreatedInstances = 0;                        // "Created Instances"
};

}  // namespace zk
