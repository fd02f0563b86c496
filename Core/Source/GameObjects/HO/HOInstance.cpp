// CHOInstance: its field table, the process-wide registry of instances and
// the sequences built from it (the HUD's per-frame automatic start), and the
// plain queries: content, inventory, fonts, the old files' field names.
// The life cycle is in HOInstanceLifeCycle.cpp, the minigames, cheats and
// play clock in HOInstanceMinigame.cpp, the item collections in
// HOInstanceItems.cpp.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInstance, CLogicObject, 0)

namespace {

// The content kind of the extras (bonus chapter, replayed scenes).
constexpr int kHoExtrasContentKind = 2;
constexpr const char kHoRequiredItemPrefix[] = "Required item ";
constexpr int kHoLegacyRequiredItemCount = 5;

CFieldRef g_hoRequiredItemsField;

void RememberHoInstanceField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// Never destroyed: an instance that outlives the program's static data (one
// held by a global) still leaves the registry safely.
std::vector<CHOInstance*>& HoInstanceRegistry() {
    static std::vector<CHOInstance*>* instances = new std::vector<CHOInstance*>();
    return *instances;
}

// Set whenever the registry or an instance's scene changes; the next
// per-frame pass rebuilds the sequences.
bool g_hoInstanceOrderDirty = true;

std::vector<CHOInstance*>& HoSequenceHeads() {
    static std::vector<CHOInstance*>* heads = new std::vector<CHOInstance*>();
    return *heads;
}

// One instance of the rebuild: its scene's position among the scenes met so
// far, its order number.
struct SHoSequenceEntry {
    size_t scene;
    int32_t order;
    CHOInstance* instance;
};

// The scene an instance's sequence belongs to: the root object of its
// hierarchy, else the hierarchy itself (null outside any hierarchy).
const void* SceneKeyOf(const CHOInstance& instance) {
    CHierarchy* hierarchy = instance.GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    if (HierarchyObjectPtr root = hierarchy->GetRoot()) return CHierarchyObject::From(root);
    return hierarchy;
}

}  // namespace

bool CHOInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOInstance;
    namespace n = ho_names;
    FieldTable<C> fields(type);
    fields.Field(n::kHOSceneRoot, &C::m_HOSceneRoot)
        .Description("Element containing all HoItems which can be used in this HO Scene");
    fields.Field(n::kZoomRoots, &C::m_ZoomRoots)
        .Description(
            "List of HO roots for zooms used in this HO Scene. <br />. All HoItems used on these zooms must "
            "be placed under HO Root.");
    fields.Field(n::kHORequiredItemsCount, &C::m_RequiredItemsCount)
        .Description("Required HO items count in HO instance");
    fields.Field(n::kOrderNumber, &C::m_OrderNumber)
        .Description("The sequence of HO instances will be sorted by this property and activated in ascending order.");
    fields.Field("Minigame hierarchy", &C::m_MinigameHierarchy);
    fields.Field("Minigame target node", &C::m_MinigameTargetNode);
    fields.Field("Ho Minigame", &C::m_HoMinigame, kFieldFlag1);
    fields.Field(n::kMiniHOInstance, &C::m_MiniHOInstance);
    fields.Field("Super Frog", &C::m_SuperFrog);
    fields.Field("HO Random Order", &C::m_HORandomOrder);
    fields.Field(n::kFROGInstance, &C::m_FrogInstance);
    RememberHoInstanceField(fields.Field("Required items", &C::m_RequiredItems), g_hoRequiredItemsField);
    fields.Field(n::kHintTextOnSwitcher, &C::m_HintTextOnSwitcher, kFieldDisplayedText);
    fields.Field(n::kExtrasInstance, &C::m_ExtrasInstance);
    fields.Field(n::kBuiltInLocation, &C::m_BuiltInLocation);
    fields.Field(n::kHoGameCursor, &C::m_HoGameCursor);
    fields.Field(n::kShowHoItemEffectsOnCollect, &C::m_ShowHoItemEffectsOnCollect);
    fields.Field("Super Frog Final Image", &C::m_SuperFrogFinalImage);
    fields.Field(n::kHOFindingSound, &C::m_HOFindingSound, kFieldResourceName)
        .Description("Overwrites standard mechanics sound of gathering HO items");
    fields.Field("Launch on enter location", "LaunchOnEnter", &C::m_LaunchOnEnter, kFieldFlag1);
    fields.Field("FoundItems", &C::m_FoundItems, kFieldFlag1);
    fields.Field("RealHoItemsToFound", &C::m_RealHoItemsToFound, kFieldFlag1);
    fields.Field("CallOnFinishedEvents", &C::m_CallOnFinishedEvents, kFieldFlag1);
    fields.Field(n::kFirstTimeStarted, &C::m_FirstTimeStarted, kFieldFlag1);
    fields.Field("ItemsAssigned", &C::m_ItemsAssigned, kFieldFlag1);
    fields.Field("ItemsToCollect", &C::m_ItemsToCollect, kFieldFlag1);
    fields.Field("Ignore OnFinish events", &C::m_IgnoreOnFinishEvents, kFieldFlag1);
    fields.Field("PlayTime", &C::m_PlayTime, kFieldFlag1);
    fields.Field("Use priority sorting", &C::m_UsePrioritySorting)
        .Description("When selected labels in inventory will be sorted by HOItem priority, not theirs width.");
    fields.Category("Events");
    for (const char* event :
         {n::kEventOnStarted, n::kEventOnHOStart, n::kEventOnHOResume, n::kEventOnHOStop, n::kEventOnFinished})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);

    DeclareFunction(type, "StartHoGame", &C::StartHoGame);
    DeclareFunction(type, "OnMinigameLoaded", &C::OnMinigameLoaded);
    DeclareTrigger<void (*)()>(type, "OnMinigameLoaded");
    DeclareTrigger<void (*)()>(type, n::kTriggerOnHOInstanceStarted);
    DeclareTrigger<void (*)()>(type, n::kTriggerOnHOInstanceFinished);
    DeclareTrigger<void (*)()>(type, n::kTriggerOnHOInstancePaused);
    DeclareTrigger<void (*)()>(type, "OnWin");
    return true;
}

std::shared_ptr<CClassField> CHOInstance::FindLegacyField(const std::string& name, const std::string& group,
                                                          bool& outFlag) {
    // Older files kept up to five single references instead of the list.
    if (group.empty()) {
        for (int number = 1; number <= kHoLegacyRequiredItemCount; ++number) {
            if (name != kHoRequiredItemPrefix + std::to_string(number)) continue;
            outFlag = false;
            return g_hoRequiredItemsField.Get();
        }
    }
    return nullptr;
}

// --- Registry ---

CHOInstance::~CHOInstance() {
    // An instance can go without Uninitialize (a hierarchy torn down
    // abruptly); the per-frame pass must never meet it again.
    LeaveRegistry();
}

void CHOInstance::LeaveRegistry() {
    std::vector<CHOInstance*>& instances = HoInstanceRegistry();
    auto found = std::find(instances.begin(), instances.end(), this);
    if (found == instances.end()) return;
    instances.erase(found);
    g_hoInstanceOrderDirty = true;
    // Until the next rebuild no sequence may lead here.
    for (CHOInstance* other : instances) {
        if (other->m_SequenceHead == this) other->m_SequenceHead = nullptr;
        if (other->m_NextInSequence == this) other->m_NextInSequence = nullptr;
    }
    std::vector<CHOInstance*>& heads = HoSequenceHeads();
    heads.erase(std::remove(heads.begin(), heads.end(), this), heads.end());
    m_SequenceHead = m_NextInSequence = nullptr;
}

void CHOInstance::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    std::vector<CHOInstance*>& instances = HoInstanceRegistry();
    if (std::find(instances.begin(), instances.end(), this) == instances.end()) instances.push_back(this);
    g_hoInstanceOrderDirty = true;
}

void CHOInstance::Uninitialize() {
    CLogicObject::Uninitialize();
    LeaveRegistry();
}

void CHOInstance::UpdateFromScene() {
    CLogicObject::UpdateFromScene();
    // The instance may have moved to another scene.
    g_hoInstanceOrderDirty = true;
}

const std::vector<CHOInstance*>& CHOInstance::GetAllInstances() { return HoInstanceRegistry(); }

// --- Sequences ---

void CHOInstance::SortInstances() {
    // Kept between rebuilds so that a rebuild reuses their storage.
    static std::vector<const void*> scenes;
    static std::vector<SHoSequenceEntry> entries;
    scenes.clear();
    entries.clear();
    for (CHOInstance* instance : HoInstanceRegistry()) {
        instance->m_SequenceHead = instance->m_NextInSequence = nullptr;
        if (!instance->IsInCurrentContent()) continue;
        const void* key = SceneKeyOf(*instance);
        const size_t scene = static_cast<size_t>(std::find(scenes.begin(), scenes.end(), key) - scenes.begin());
        if (scene == scenes.size()) scenes.push_back(key);
        entries.push_back({scene, instance->m_OrderNumber, instance});
    }
    // Stable: instances with equal numbers keep the order they were created
    // in, which is the order of the file.
    std::stable_sort(entries.begin(), entries.end(), [](const SHoSequenceEntry& a, const SHoSequenceEntry& b) {
        return a.scene != b.scene ? a.scene < b.scene : a.order < b.order;
    });
    std::vector<CHOInstance*>& heads = HoSequenceHeads();
    heads.clear();
    CHOInstance* head = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool first = i == 0 || entries[i - 1].scene != entries[i].scene;
        if (first) {
            head = entries[i].instance;
            heads.push_back(head);
        }
        const bool last = i + 1 == entries.size() || entries[i + 1].scene != entries[i].scene;
        entries[i].instance->m_SequenceHead = head;
        entries[i].instance->m_NextInSequence = last ? nullptr : entries[i + 1].instance;
    }
}

void CHOInstance::CheckInstanceSequences() {
    if (g_hoInstanceOrderDirty) {
        SortInstances();
        g_hoInstanceOrderDirty = false;
    }
    const std::vector<CHOInstance*>& instances = HoInstanceRegistry();
    for (size_t i = 0; i < instances.size(); ++i) {
        instances[i]->AutoStartSequence();
        // A start that created or destroyed instances leaves the sequences
        // stale: the rest waits for the next frame's rebuild.
        if (g_hoInstanceOrderDirty) return;
    }
}

void CHOInstance::AutoStartSequence() {
    if (m_SequenceHead != this) return;
    for (CHOInstance* instance = this; instance; instance = instance->m_NextInSequence) {
        if (!instance->GetHierarchyRaw() || instance->IsFinished(false)) continue;
        if (instance->m_ExtrasInstance != m_ExtrasInstance) continue;
        if (!instance->m_Running && !instance->m_LaunchOnEnter && instance->CheckConditions("Conditions", true))
            instance->StartHoGame();
        return;
    }
}

void CHOInstance::FindHoInstances(CHierarchy* hierarchy, std::vector<std::shared_ptr<CHOInstance>>& out) {
    if (!hierarchy) return;
    CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetRoot());
    if (!root) return;
    std::vector<std::shared_ptr<CHOInstance>> found;
    root->CollectDescendants(found);
    for (const std::shared_ptr<CHOInstance>& instance : found)
        if (instance->IsInCurrentContent()) out.push_back(instance);
}

// --- Queries ---

bool CHOInstance::IsFinished(bool countItemsInPlay) const {
    // 64-bit: the default target is the largest 32-bit value.
    const int64_t counted = static_cast<int64_t>(m_FoundItems) + (countItemsInPlay ? m_ItemsInPlay : 0);
    return counted >= m_RealHoItemsToFound;
}

bool CHOInstance::IsInCurrentContent() const {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    const bool extras = project && project->GetGameContentKind() == kHoExtrasContentKind;
    return m_ExtrasInstance == extras;
}

std::shared_ptr<CHOInventory> CHOInstance::GetHoInventory() const {
    return CHOInventory::FindHoInventory(m_MiniHOInstance, m_FrogInstance);
}

bool CHOInstance::CanStartNow() {
    std::shared_ptr<CHOInventory> inventory = GetHoInventory();
    if (!inventory) return false;
    if (m_MiniHOInstance) return IsUsable();
    return GetHierarchyRaw() && GetHierarchyRaw() == inventory->GetHierarchyRaw();
}

void CHOInstance::GetItemsToCollect(std::vector<std::weak_ptr<CHOItemBase>>& out) const {
    out.clear();
    for (const reference_ptr<CHOItemBase>& entry : m_ItemsToCollect) out.push_back(entry.lock());
}

std::shared_ptr<CHierarchyObject> CHOInstance::GetHoSceneRoot() const { return m_HOSceneRoot.lock(); }

std::shared_ptr<CWidget> CHOInstance::GetSuperFrogFinalImage() const { return m_SuperFrogFinalImage.lock(); }

void CHOInstance::AddItemLabelsToInput() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (!manager) return;
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (std::shared_ptr<CWidget> label = item ? item->GetLabel() : nullptr)
            manager->GetActiveWidgetsFilter()->AddActiveWidget(label, FilterTutorial);
}

// --- Fonts ---

bool CHOInstance::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                  std::string& characters) {
    if (fieldName == ho_names::kHintTextOnSwitcher) {
        fontNames.push_back("BlackBar" + GetGameContentSuffix(contentKind));
        return true;
    }
    return CLogicObject::GetTextFontName(fieldName, contentKind, fontNames, characters);
}

void CHOInstance::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLogicObject::GatherFontTexts(out);
    if (std::string font; CComment::GetMinorFontName(font)) {
        out.emplace_back(font, m_HintTextOnSwitcher);
        return;
    }
    LogError(__FILE__, __LINE__, "zk::CHOInstance::GatherFontTexts", 0,
             "[GatherFontTexts] Unable to get font name for HOInstanceHint from CComment in %s!", GetPath().c_str());
}

}  // namespace zk
