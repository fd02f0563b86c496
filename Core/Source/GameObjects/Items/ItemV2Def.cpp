// The item definition: its field table, its sounds, the making of its
// instances (capped by "Max Instances", named after their GUIDs), the
// inventory its items go to, the device's drag offset and the two
// process-wide counters (condition-check suspension, sound suppression).
// The looks live in ItemV2DefAppearances.cpp.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePresetDropDown.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Def, CHierarchyObject, 0)

namespace {

// The name every new instance object starts with, before it is named after
// its GUID.
constexpr const char* kInstanceObjectName = "__ItemV2Instance";

// Main thread only, as every item operation.
int g_conditionCheckSuspensions = 0;
int32_t g_soundSuppression = 0;

}  // namespace

bool CItemV2Def::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Def;
    FieldTable<C> fields(type);
    fields.Field("Item Name", &C::m_ItemName, kFieldDisplayedText);
    fields.NestedField("Pick Sound", "Source", &C::m_PickSound, &SItemV2Sound::source, kFieldResourceName)
        .FileFilter(kSoundFileFilter);
    fields.NestedField("Pick Sound", "Is Mechanic", &C::m_PickSound, &SItemV2Sound::isMechanic);
    fields.NestedField("Insert Sound", "Source", &C::m_InsertSound, &SItemV2Sound::source, kFieldResourceName)
        .FileFilter(kSoundFileFilter);
    fields.NestedField("Insert Sound", "Is Mechanic", &C::m_InsertSound, &SItemV2Sound::isMechanic);
    fields.Field("Max Instances", &C::m_MaxInstances);
    fields.Field("Default Texture Name", &C::m_DefaultTextureName, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Default Hitmap Name", &C::m_DefaultHitmapName, kFieldResourceName);
    fields.Field("Default Hint Offset", &C::m_DefaultHintOffset);
    fields.Field("Default Hotspot Offset", &C::m_DefaultHotspotOffset);
    fields.Field("No Drop Animation", &C::m_NoDropAnimation);
    fields.Field("No Insert Animation", &C::m_NoInsertAnimation);
    fields.Field("Default Appearance", &C::m_DefaultAppearance);
    fields.Field("Fixed Aspect Ratio", &C::m_FixedAspectRatio);
    fields.Field("Override Owner Size", "Enable", &C::m_OverrideOwnerSize);
    fields.NestedField("Override Owner Size", "Width", &C::m_OwnerSize, &ItemOwnerSize::first);
    fields.NestedField("Override Owner Size", "Height", &C::m_OwnerSize, &ItemOwnerSize::second);
    fields.Plain("", "Appearances", kFieldDropDown).DropDown(&ItemAppearancePresetDropDownProvider);
    fields.Field("Created Instances", &C::m_CreatedInstances, kFieldFlag1);
    return true;
}

void CItemV2Def::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return;
    // The item's name shows in the HUD's cursor-context label.
    std::string font;
    if (hud->GetCursorContextFontName(font)) {
        out.emplace_back(font, m_ItemName);
        return;
    }
    LogError(__FILE__, __LINE__, "zk::CItemV2Def::GatherFontTexts", 0,
             "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", GetPath().c_str());
}

bool CItemV2Def::PlayPickSound() { return PlaySound(m_PickSound); }

bool CItemV2Def::PlayInsertSound() { return PlaySound(m_InsertSound); }

bool CItemV2Def::PlaySound(const SItemV2Sound& sound) {
    if (g_soundSuppression > 0 || sound.source.empty()) return false;
    if (sound.isMechanic) return PlayMechanicsSound(sound.source);
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    // The name goes to the file layer as it is, which refuses names that
    // leave the game folder. A WAV file plays as one sample; any other name
    // is a sound script.
    if (EqualsNoCase(GetFileExtension(sound.source), "wav")) return manager->PlaySample(sound.source) != nullptr;
    return manager->PlaySoundByName(sound.source, false, true) != nullptr;
}

std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstance() {
    if (m_MaxInstances != 0 && m_MaxInstances <= m_CreatedInstances) {
        LogMessage(__FILE__, __LINE__, "zk::CItemV2Def::CreateInstance", 0,
                   "Max instances number (%d) has been reached for definition '%s'", m_MaxInstances, GetName().c_str());
        return nullptr;
    }
    std::shared_ptr<CItemV2Instance> instance = CreateInstanceObject();
    if (!instance) return nullptr;
    instance->Rename(CItemV2Instance::NameFromGuid(kInstanceObjectName, *instance));
    if (!instance->AttachToDefinition(rtti_pointer_cast<CItemV2Def>(GetSelf()))) {
        if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->DestroyObject(instance->GetObjectSelf());
        return nullptr;
    }
    ++m_CreatedInstances;
    return instance;
}

std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstanceObject() {
    return CreateInstanceObjectOf(CItemV2Instance::GetStaticTypeInfo());
}

std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstanceObjectOf(const ClassTypeInfoPtr& type) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !type) return nullptr;
    CHierarchyObject* made =
        CHierarchyObject::From(hierarchy->CreateObject(type, kInstanceObjectName, GetObjectSelf()));
    return made ? rtti_pointer_cast<CItemV2Instance>(made->GetSelf()) : nullptr;
}

std::shared_ptr<CItemV2Inventory> CItemV2Def::GetInventory() { return CItemV2Inventory::GetInstance(0); }

vec2 CItemV2Def::GetDragOffset() {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    return porting ? porting->GetDragOffset() : vec2{0.0f, 0.0f};
}

void CItemV2Def::SuspendConditionChecks() { ++g_conditionCheckSuspensions; }

void CItemV2Def::ResumeConditionChecks() {
    if (g_conditionCheckSuspensions > 0) --g_conditionCheckSuspensions;
}

bool CItemV2Def::AreConditionChecksSuspended() { return g_conditionCheckSuspensions > 0; }

void CItemV2Def::RaiseSoundSuppression() { ++g_soundSuppression; }

void CItemV2Def::LowerSoundSuppression() { --g_soundSuppression; }

int32_t CItemV2Def::GetSoundSuppression() { return g_soundSuppression; }

}  // namespace zk
