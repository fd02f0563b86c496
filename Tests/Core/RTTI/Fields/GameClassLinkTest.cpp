// Links as the engine's own classes hold them: every reference and
// reference-list field of every registered class set, written by the
// engine's writers as a map file and as a binary twin, loaded back from
// disk and compared; the text, identity-word, list-text, stored-size and
// remapping cases on the fields of real actions; resolution through the
// object registry with its look-ups counted; item edits from the console
// with indices outside the list; a list of 200,000 links; links stored to
// an object of another class.

#include "Core/Source/GameObjects/Actions/Help/TestCollectAchievementAction.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/GameObjects/Highlight/MoveHLSpotAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/TimerActions.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Value.h"
#include "Core/Source/Services/ObjectRegistry.h"
#include "Core/Source/Services/RegistryLookupCount.h"
#include "Core/Source/Widgets/Widget.h"
#include "Core/Source/XMLParser/XMLEntities.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gamelinks {
namespace {

using namespace zk;
using ZarnelTest::EStoredForm;
using ZarnelTest::TempFolder;
using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

const char kNullText[] = "0:0:0:0:0:0:0:0:0:0:0";
const char kInvalidCache[] = "Object pointed by weak_ptr in reference_ptr invalid! This may be a leak!";
const EStoredForm kBothForms[] = {EStoredForm::kMapFile, EStoredForm::kBinaryTwin};

bool IsLinkField(const CClassField& field) { return (field.GetValueType().modifier & kTypeModObjectReference) != 0; }

// A hierarchy of the engine root, finalised when the test leaves it.
class LinkHierarchy {
public:
    explicit LinkHierarchy(uint8_t word = 0) : m_Hierarchy(ZarnelTest::MakeHierarchy("Links")) {
        m_Hierarchy->SetGuidFlag(word);
    }
    ~LinkHierarchy() {
        if (m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }
    LinkHierarchy(const LinkHierarchy&) = delete;
    LinkHierarchy& operator=(const LinkHierarchy&) = delete;

    CHierarchy& operator*() const { return *m_Hierarchy; }
    CHierarchy* operator->() const { return m_Hierarchy.get(); }

    template <class T>
    std::shared_ptr<T> Add(const std::string& name) {
        return Typed<T>(m_Hierarchy->CreateObject(T::GetStaticTypeInfo(), name, m_Hierarchy->GetRoot()));
    }
    // An object of T that takes exactly this identity.
    template <class T>
    std::shared_ptr<T> AddWithId(const std::string& name, const MORL_GUID& id) {
        return Typed<T>(m_Hierarchy->DoCreateObject(T::GetStaticTypeInfo(), id, name, m_Hierarchy->GetRoot(), false));
    }
    std::shared_ptr<CRttiClass> Find(const std::string& name) const {
        CHierarchyObject* object = CHierarchyObject::From(m_Hierarchy->GetRoot()->FindChild(name));
        return object ? object->GetSelf() : std::shared_ptr<CRttiClass>();
    }
    template <class T>
    static std::shared_ptr<T> Typed(const HierarchyObjectPtr& object) {
        CHierarchyObject* held = CHierarchyObject::From(object);
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : std::shared_ptr<T>();
    }

    bool Save(const std::string& folder, EStoredForm form) const {
        return form == EStoredForm::kMapFile ? m_Hierarchy->Save(folder + "/links.morlmap", "")
                                             : m_Hierarchy->SaveToStream(folder + "/links.morlbin");
    }
    bool Load(const std::string& folder, EStoredForm form) const {
        return form == EStoredForm::kMapFile ? m_Hierarchy->Load(folder + "/links.morlmap", true)
                                             : m_Hierarchy->LoadFromStream(folder + "/links.morlbin", true);
    }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

// A new identity whose Data1 has its top bit set: its text starts with a
// minus sign.
MORL_GUID NegativeGuid() {
    MORL_GUID id = NewGuid();
    id.data1 |= 0x80000000u;
    return id;
}

MORL_GUID GuidWithWord(MORL_GUID id, uint32_t word) {
    id.tag = word;
    return id;
}

// The elements of a link or link-list field as 20-byte records.
std::vector<MORL_GUID> LinkRecords(const CClassField& field, const void* object) {
    std::vector<MORL_GUID> out;
    if (!field.IsVector()) {
        out.push_back(
            static_cast<const base_reference_ptr*>(field.GetValueAddress(const_cast<void*>(object)))->GetGuid());
        return out;
    }
    for (uint32_t i = 0; i < field.GetItemCount(object); ++i) {
        MORL_GUID item;
        field.GetItemGuid(object, i, item);
        out.push_back(item);
    }
    return out;
}

// The start-timer action keeps its link private: reached through its field,
// as the loaders and the editor reach it.
reference_ptr<CTimer>& TimerLink(CStartTimerAction& action) {
    static const FieldPtr field = CStartTimerAction::GetStaticTypeInfo()->FindField("Target Timer");
    return *static_cast<reference_ptr<CTimer>*>(field->GetValueAddress(&action));
}

// ---------------------------------------------------------------------------
// The link fields the action and object classes declare, by class, full
// field name and target class.

struct LinkFieldRow {
    const char* className;
    const char* field;
    const char* target;
    bool list;
};

const LinkFieldRow kLinkRows[] = {
    {"CBlockZoomingAction", "Target", "CBaseScene2D", false},
    {"CUnblockZoomingAction", "Target", "CBaseScene2D", false},
    {"CUnzoomAction", "Target", "CBaseScene2D", false},
    {"CZoomToPointAction", "Target", "CBaseScene2D", false},
    {"CEnsureSceneZoomAction", "Target Scene", "CBaseScene2D", false},
    {"CSetZoomingRectangleAction", "Target Scene", "CBaseScene2D", false},
    {"CZoomScene", "Zoom Blur.Zooms Scene2D", "CBaseScene2D", false},
    {"CChangeClothParams", "Target", "CCloth2D", false},
    {"CCollectCollectibleAction", "Collectible", "CCollectible", false},
    {"CIsCollectibleCollectedCondition", "Target Collectible", "CCollectible", false},
    {"CCollectibleItemPanel", "Collectible", "CCollectible", false},
    {"CStrategyGuide", "Page Number Label", "CDynamicLabel", false},
    {"CStrategyGuide", "Prev Page Widget", "CWidget", false},
    {"CStrategyGuide", "Next Page Widget", "CWidget", false},
    {"CStrategyGuide", "Back To Table Of Content Widget", "CWidget", false},
    {"CStrategyGuide", "Table Of Contents Page", "CStrategyGuidePage", false},
    {"CStrategyGuide", "Template Page", "CStrategyGuidePage", false},
    {"CStrategyGuidePage", "Title Label", "CDynamicLabel", false},
    {"CStrategyGuidePage", "Content Label", "CDynamicLabel", false},
    {"CStrategyGuidePage", "Image Popup Switchers", "CStrategyGuidePopupSwitcher", true},
    {"CShowStrategyGuideChapterAction", "Target", "CStrategyGuide", false},
    {"CShowStrategyGuideChapterAction", "Chapter", "CStrategyGuideChapter", false},
    {"CDecCounterAction", "Target", "CCounter", false},
    {"COpenCloseDiaryAction", "Diary button", "CDiaryButton", false},
    {"CDiary", "Diary button", "CDiaryButton", false},
    {"CDiary", "Diary secondary button", "CDiaryButton", false},
    {"CDiaryButton", "Open diary scenario", "CScenario", false},
    {"CDiaryButton", "Close diary scenario", "CScenario", false},
    {"CDiaryButton", "Highlight enable scenario", "CScenario", false},
    {"CDiaryButton", "Highlight disable scenario", "CScenario", false},
    {"CDiaryButton", "New content enable scenario", "CScenario", false},
    {"CDiaryButton", "New content disable scenario", "CScenario", false},
    {"CCompleteDiaryObjectiveAction", "Target", "CDiaryObjective", false},
    {"CUnlockDiaryObjectiveAction", "Target", "CDiaryObjective", false},
    {"CObjectiveStateCondition", "Target", "CDiaryObjective", false},
    {"CDiaryObjective", "Associated page", "CDiaryPage", false},
    {"CDiaryPageGenerator", "Active title font style", "CDiaryObjectiveStyle", false},
    {"CDiaryPageGenerator", "Inactive title font style", "CDiaryObjectiveStyle", false},
    {"CDiaryPageGenerator", "Active desc font style", "CDiaryObjectiveStyle", false},
    {"CDiaryPageGenerator", "Inactive desc font style", "CDiaryObjectiveStyle", false},
    {"CDiaryPageGenerator", "Completed objective label", "CLabel", false},
    {"CDiaryPageGenerator", "Added objective label", "CLabel", false},
    {"CDiaryPageGenerator", "Change to notes control", "CWidget", false},
    {"CDiaryPageGenerator", "New objective Show Scenario", "CScenario", false},
    {"CDiaryPageGenerator", "Completed objective Show Scenario", "CScenario", false},
    {"CDiaryPageGenerator", "New Objective Queue", "CHierarchyObjectQueue", false},
    {"CDiaryPageGenerator", "completed Objective Queue", "CHierarchyObjectQueue", false},
    {"CChangeDiaryPageAction", "Diary tab", "CDiaryTab", false},
    {"CSwitchDiaryPageAction", "Diary tab", "CDiaryTab", false},
    {"CShowDiaryTabAction", "Target", "CDiaryTab", false},
    {"CIsDiaryTabOpenCondition", "Diary Tab", "CDiaryTab", false},
    {"CChat", "Starting State", "CChatState", false},
    {"CChatState", "Options", "CChatOption", true},
    {"CChatOption", "Next State", "CChatState", false},
    {"CChatPanel", "Header Label", "CLabel", false},
    {"CChatPanel", "Option Labels", "CLabel", true},
    {"CInvokeChatAction", "Target Chat", "CChat", false},
    {"CIsChatStateReachedCondition", "Target State", "CChatState", false},
    {"CCollectAchievementAction", "Achievement", "CEventAchievement", false},
    {"CMorphingObject", "This MO Achievement", "CEventAchievement", false},
    {"CMorphingObjectsManager", "All MO Achievement", "CEventAchievement", false},
    {"CTriggerFaderAction", "Fader", "CFader", false},
    {"CAddItemAction", "Target", "CGameObject", false},
    {"CSwapStaticAction", "Target", "CGameObject", false},
    {"CToggleGlimmeringAction", "Target Object", "CGameObject", false},
    {"CCollectHOItemAction", "Target", "CHOItem", false},
    {"CMoveHLSpotAction", "Highlight spot", "CHighLightSpot", false},
    {"CStartIHOSInstanceAction", "Instance", "CIHOSInstance", false},
    {"CSetInventoryWorldAction", "World to set", "CInventoryWorldDefinition", false},
    {"CCreateItemV2InstanceAction", "New Item Definition", "CItemV2Def", false},
    {"CRedefineItemV2InstanceAction", "New Item Definition", "CItemV2Def", false},
    {"CIsItemPickedV2Condition", "Item Definition", "CItemV2Def", false},
    {"CItemV2Pickup", "Definition", "CItemV2Def", false},
    {"CItemV2Instance", "Definition", "CItemV2Def", false},
    {"CItemV2Inventory", "Slot Layout", "CItemInvSlotsLayout", false},
    {"CItemInvSlotsLayout", "Inventory", "CItemV2Inventory", false},
    {"CInventoryOpenLogic", "Inventory", "CItemV2Inventory", false},
    {"CIHOSInstance", "Final Item", "CIHOSItemDef", false},
    {"CIHOSInstance", "Slots Layout", "CItemInvSlotsLayout", false},
    {"CIHOSInstance", "Inventory", "CIHOSInventory", false},
    {"CAddToIHOSListAction", "Definition", "CIHOSItemDef", false},
    {"CChangeIHOSListedStateAction", "Definition", "CIHOSItemDef", false},
    {"CToolItemSlot", "Definition", "CToolItemDef", false},
    {"CIHOSItemSlot", "Definition", "CIHOSItemDef", false},
    {"CInvokeLipsyncCommentAction", "Lipsync", "CLipsync", false},
    {"CInvokeLipsyncMajorCommentAction", "Lipsync", "CLipsync", false},
    {"CStartLocationAmbientsAction", "Target", "CLocation", false},
    {"CStopLocationAmbientsAction", "Target", "CLocation", false},
    {"CRefreshLocationPlaylistAction", "Location", "CLocation", false},
    {"CSwapLocationPlaylistAction", "Location", "CLocation", false},
    {"CInvokeMultiFlightAction", "MultiFlight", "CMultiFlight", false},
    {"CHintSystem", "Gamepad.Close zoom scenario", "CMultiFlight", false},
    {"CHintSystem", "Gamepad.Switch back scenario", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.HO Item", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.Item", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.Item In Inventory", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.AE", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.HO switcher", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.MG Switcher", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.Location Switcher", "CMultiFlight", false},
    {"CHintSystem", "Multi Flights.Zoom Switcher", "CMultiFlight", false},
    {"CForceImpulseAction", "Target", "CPhysicsObject2D", false},
    {"CResetRadioGroupAction", "RadioGroup", "CRadioGroup", false},
    {"CStartNextMgStageAction", "Stage minigame", "CStageMinigame", false},
    {"CStartSuddenZoomAction", "Target", "CSuddenZoom", false},
    {"CTriggerWaverAction", "Waver", "CWaverBase", false},
    {"CSwapBackgroundAction", "Target", "CWideScene2D", false},
    {"CAnimationTemplate", "End flight", "CFlight", false},
    {"CStartTimerAction", "Target Timer", "CTimer", false},
    {"CPauseTimerAction", "Target Timer", "CTimer", false},
    {"CStopTimerAction", "Target Timer", "CTimer", false},
    {"CTestCollectAchievementAction", "Target", "CAchievement", true},
    {"CAchievementGroupPanel", "Achievements", "CAchievement", true},
    {"CHideTutorialAction", "Tutorial", "CTutorialObject", true},
    {"CItemV2Inventory", "Event Handlers List", "CInventoryEventHandler", true},
    {"CItemInvSlotsLayout", "Slots", "CItemV2Owner", true},
    {"CToolInventory", "Tool Slots", "CToolItemSlot", true},
    {"CIHOSInstance", "Additional Items Roots", "CHierarchyObject", true},
};

// Every row whose class and field are built names a link field of that
// class with the row's target class, modifier and shape. Classes and fields
// not built yet (least forms) are listed in the test's record, not failed.
TEST(GameClassLinks, TheLinkFieldsOfTheActionAndObjectClassesHaveTheirTargets) {
    std::vector<std::string> absent;
    size_t checked = 0;
    for (const LinkFieldRow& row : kLinkRows) {
        SCOPED_TRACE(std::string(row.className) + " \"" + row.field + "\"");
        const ClassTypeInfoPtr type = CRTTISystem::FindType(row.className, false);
        if (!type) {
            absent.push_back(row.className);
            continue;
        }
        const FieldPtr field = type->FindField(row.field);
        if (!field) {
            absent.push_back(std::string(row.className) + " \"" + row.field + "\"");
            continue;
        }
        ++checked;
        EXPECT_EQ(field->IsVector(), row.list);
        EXPECT_EQ(field->GetValueType().modifier, row.list ? 0x180 : 0x80);
        const std::shared_ptr<CTypeInfo> target = field->GetValueType().type.lock();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->GetName(), row.target);
        EXPECT_EQ(field->GetEditorKind(), row.list ? (kEditorList | kEditorReference) : kEditorReference);
    }
    // The classes named by the cases below are built here.
    EXPECT_GE(checked, 4u);
    for (const char* name : {"CStartTimerAction", "CMoveHLSpotAction", "CTestCollectAchievementAction"})
        EXPECT_TRUE(CRTTISystem::FindType(name, false)) << name;
    std::string listed;
    for (const std::string& name : absent) listed += name + "; ";
    RecordProperty("LinksNotBuilt", listed);
}

// ---------------------------------------------------------------------------
// The registry walk.

struct LinkClass {
    ClassTypeInfoPtr type;
    std::vector<FieldPtr> links;
};

// Every registered engine class with at least one link field (the field
// tests' own fixtures left out).
std::vector<LinkClass> ClassesWithLinks() {
    std::vector<LinkClass> out;
    for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) {
        ClassTypeInfoPtr type = std::dynamic_pointer_cast<CClassTypeInfo>(CRTTISystem::GetTypeAt(i));
        if (!type || !type->IsInitialized() || type->GetName().rfind("KitField", 0) == 0) continue;
        LinkClass entry{type, {}};
        for (size_t f = 0; f < type->GetFieldCount(); ++f)
            if (FieldPtr field = type->GetField(f); field && IsLinkField(*field)) entry.links.push_back(field);
        if (!entry.links.empty()) out.push_back(std::move(entry));
    }
    return out;
}

bool CanPlaceInHierarchy(const CClassTypeInfo& type) {
    return !type.HasClassFlags(kClassNotCreatable) && type.IsKindOf(CHierarchyObject::GetStaticTypeInfo().get());
}

bool IsRootClass(const CClassTypeInfo& type) { return type.IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get()); }

// The object under test: a root class is the hierarchy's root, any other
// class the root's only child.
std::shared_ptr<CRttiClass> PlaceHolder(LinkHierarchy& hierarchy, const ClassTypeInfoPtr& type) {
    const HierarchyObjectPtr placed =
        IsRootClass(*type) ? hierarchy->DoCreateObject(type, hierarchy->NewObjectGuid(), "Holder", nullptr, false)
                           : hierarchy->CreateObject(type, "Holder", hierarchy->GetRoot());
    CHierarchyObject* object = CHierarchyObject::From(placed);
    return object ? object->GetSelf() : std::shared_ptr<CRttiClass>();
}

// Loading may rename the object (game contents take their kind's name), so
// it is found by its place.
std::shared_ptr<CRttiClass> LoadedHolder(LinkHierarchy& hierarchy, const CClassTypeInfo& type) {
    HierarchyObjectPtr root = hierarchy->GetRoot();
    HierarchyObjectPtr placed =
        IsRootClass(type) ? root : (root && root->GetChildCount() ? root->GetChild(0) : nullptr);
    CHierarchyObject* object = CHierarchyObject::From(placed);
    return object ? object->GetSelf() : std::shared_ptr<CRttiClass>();
}

// Links that their class sets itself when it loads: they are compared with
// what the class gives them, not with what was saved.
struct SelfSetLink {
    const char* className;
    const char* field;
    const char* why;
};
const SelfSetLink kSelfSetLinks[] = {
    {"CHighLightEx", "ParentObject", "the extended highlight records its parent when it loads"},
};

// Links a class fills with an object it makes when it loads and the stored
// link does not resolve (the test's links name no object), or at its first
// load whatever the link names.
const SelfSetLink kMadeAtLoadLinks[] = {
    {"CItemBox", "m_DisplayPanel", "the item box makes its display panel as its child"},
    {"CToolInventory", "Slot Layout", "the tool inventory makes its tool slot layout as its child at its first load"},
    {"CHOGameItem", "Hint", "the HO game item makes its hint as its child"},
    {"CHONestedGameItem", "Hint", "the nested HO game item makes its hint as its child"},
    {"CBook", "Hint Hook", "the book makes its hint hook as its child"},
    {"CRopeObject", "HintHook", "the rope makes its hint hook as its child in a played hierarchy"},
    {"CZoomScene", "ZoomContentNode template",
     "a zoom scene of the old layout makes its template node at its first load"},
    {"CZoomScene", "Zooms cache node", "a zoom scene of the old layout makes its cache node at its first load"},
    {"CZoomScene", "Content Display Node", "a zoom scene of the old layout makes its display node at its first load"},
    {"CZoomScene", "Content Background Node",
     "a zoom scene of the old layout makes its background node at its first load"},
};

const SelfSetLink* FindMadeAtLoad(const CClassTypeInfo& type, const CClassField& field) {
    for (const SelfSetLink& link : kMadeAtLoadLinks)
        if (type.GetName() == link.className && field.GetFullName() == link.field) return &link;
    return nullptr;
}

const SelfSetLink* FindSelfSet(const CClassTypeInfo& type, const CClassField& field) {
    for (const SelfSetLink& link : kSelfSetLinks)
        if (type.GetName() == link.className && field.GetFullName() == link.field) return &link;
    return nullptr;
}

// Sets every link of the object to new identities: a single link to one
// whose Data1 prints negative, a list to [new, null, new].
void SetDistinctLinks(const LinkClass& entry, CRttiClass& object) {
    for (const FieldPtr& field : entry.links) {
        if (field->IsVector()) {
            ASSERT_TRUE(field->Resize(&object, 3));
            ASSERT_TRUE(field->SetItemGuid(&object, 0, NewGuid(), 0));
            ASSERT_TRUE(field->SetItemGuid(&object, 2, NegativeGuid(), 0));
        } else {
            ASSERT_TRUE(field->FromString(&object, MORL_GUID::ToString(NegativeGuid()), 0));
        }
        ASSERT_FALSE(field->IsDefault(&object)) << field->GetFullName();
    }
}

// A fresh object of the class holds null links and empty lists, and the
// class's default check finds no link field off its default.
void ExpectLinksAtDefault(const LinkClass& entry) {
    std::shared_ptr<CRttiClass> fresh;
    entry.type->CreateInstance(fresh, NewGuid(), "fresh");
    ASSERT_TRUE(fresh);
    for (const FieldPtr& field : entry.links) {
        EXPECT_TRUE(field->IsDefault(fresh.get())) << field->GetFullName();
        std::string text;
        ASSERT_TRUE(field->ToString(fresh.get(), text));
        EXPECT_EQ(text, field->IsVector() ? "" : kNullText) << field->GetFullName();
    }
    alignas(std::max_align_t) static unsigned char scratch[CRTTISystem::kScratchSize];
    LogCapture log;
    entry.type->CheckDefaults(scratch, sizeof(scratch));
    for (const FieldPtr& field : entry.links)
        EXPECT_FALSE(log.Contains("Default value mismatch for field " + field->GetName() + " from class"))
            << field->GetFullName();
}

// Saves the object's hierarchy in the form, loads it into a hierarchy of
// the word and compares every link: the GUIDs as saved, the word the
// loading hierarchy's.
void ExpectRoundTrip(const LinkClass& entry, const LinkHierarchy& original, const CRttiClass& object, EStoredForm form,
                     uint8_t word) {
    SCOPED_TRACE(std::string(ZarnelTest::FormName(form)) + ", loaded with word " + std::to_string(word));
    TempFolder folder("zarnel-game-links");
    ASSERT_TRUE(original.Save(folder.Root(), form));
    if (form == EStoredForm::kMapFile) {
        // The map file holds every link's text under its full field name,
        // written as XML text ("Can't Enable HD Dialog" has an apostrophe).
        const std::string file = ZarnelTest::ReadFileBytes(folder / "links.morlmap");
        for (const FieldPtr& field : entry.links) {
            std::string text;
            ASSERT_TRUE(field->ToString(&object, text));
            std::string name;
            AppendXMLEscaped(name, field->GetFullName());
            EXPECT_NE(file.find("\"" + name + "\">" + text + "<"), std::string::npos)
                << field->GetFullName() << ": " << text;
        }
    }
    LinkHierarchy copy(word);
    ASSERT_TRUE(copy.Load(folder.Root(), form));
    const std::shared_ptr<CRttiClass> loaded = LoadedHolder(copy, *entry.type);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetClassTypeInfo(), entry.type);
    for (const FieldPtr& field : entry.links) {
        SCOPED_TRACE(field->GetFullName());
        if (const SelfSetLink* selfSet = FindSelfSet(*entry.type, *field)) {
            SCOPED_TRACE(selfSet->why);
            CHierarchyObject* parent = CHierarchyObject::From(copy->GetRoot());
            ASSERT_TRUE(parent);
            EXPECT_EQ(LinkRecords(*field, loaded.get()), std::vector<MORL_GUID>{*parent->GetGuid()});
            continue;
        }
        if (const SelfSetLink* made = FindMadeAtLoad(*entry.type, *field)) {
            SCOPED_TRACE(made->why);
            const std::vector<MORL_GUID> read = LinkRecords(*field, loaded.get());
            ASSERT_EQ(read.size(), 1u);
            EXPECT_NE(read[0], LinkRecords(*field, &object)[0]);
            continue;
        }
        if (word == 0) {
            EXPECT_TRUE(field->EqualsOther(&object, field.get(), loaded.get()));
            continue;
        }
        const std::vector<MORL_GUID> saved = LinkRecords(*field, &object);
        const std::vector<MORL_GUID> read = LinkRecords(*field, loaded.get());
        ASSERT_EQ(read.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(read[i], GuidWithWord(saved[i], word)) << i;
    }
}

TEST(GameClassLinks, EveryLinkFieldOfEveryClassRoundTripsThroughBothForms) {
    const std::vector<LinkClass> classes = ClassesWithLinks();
    ASSERT_FALSE(classes.empty());
    std::set<const CClassField*> fields, covered;
    for (const LinkClass& entry : classes) {
        for (const FieldPtr& field : entry.links) fields.insert(field.get());
        if (!CanPlaceInHierarchy(*entry.type)) continue;
        SCOPED_TRACE(entry.type->GetName());
        ExpectLinksAtDefault(entry);
        LinkHierarchy original;
        const std::shared_ptr<CRttiClass> object = PlaceHolder(original, entry.type);
        ASSERT_TRUE(object);
        SetDistinctLinks(entry, *object);
        for (EStoredForm form : kBothForms) {
            ExpectRoundTrip(entry, original, *object, form, 0);
            ExpectRoundTrip(entry, original, *object, form, 5);
        }
        for (const FieldPtr& field : entry.links) covered.insert(field.get());
    }
    // The classes the cases below use are among the walked ones.
    std::set<std::string> placed;
    for (const LinkClass& entry : classes)
        if (CanPlaceInHierarchy(*entry.type)) placed.insert(entry.type->GetName());
    for (const char* name : {"CStartTimerAction", "CShowAction", "CMoveHLSpotAction", "CTestCollectAchievementAction"})
        EXPECT_TRUE(placed.count(name)) << name;
    RecordProperty("ClassesWalked", static_cast<int>(placed.size()));
    // Every link field is reached through a class that can be placed.
    for (const LinkClass& entry : classes)
        for (const FieldPtr& field : entry.links)
            EXPECT_TRUE(covered.count(field.get())) << entry.type->GetName() << " \"" << field->GetFullName() << "\"";
    EXPECT_EQ(covered.size(), fields.size());
}

// ---------------------------------------------------------------------------
// Text, word and list cases on the fields of real actions.

struct ActionFields {
    FieldPtr timer = CStartTimerAction::GetStaticTypeInfo()->FindField("Target Timer");
    FieldPtr spot = CMoveHLSpotAction::GetStaticTypeInfo()->FindField("Highlight spot");
    FieldPtr achievements = CTestCollectAchievementAction::GetStaticTypeInfo()->FindField("Target");
    FieldPtr widgets = CShowAction::GetStaticTypeInfo()->FindField("Target");
};

template <class T>
std::shared_ptr<T> Make() {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "made");
    return rtti_pointer_cast<T>(object);
}

TEST(GameClassLinkText, OneLinkFromAndToText) {
    const ActionFields fields;
    ASSERT_TRUE(fields.timer && fields.spot);
    MORL_GUID negative;
    negative.data1 = 0x80000001u;
    negative.data2 = 2;
    negative.data3 = 3;
    const uint8_t tail[8] = {4, 5, 6, 7, 8, 9, 10, 11};
    std::memcpy(negative.data4, tail, sizeof(tail));
    MORL_GUID cut = negative;
    cut.data1 = 1;
    cut.data4[6] = 44;  // 300 cut to a byte
    struct Case {
        const char* label;
        std::string text;
        uint32_t word;
        MORL_GUID expected;
        std::string written;
    };
    const Case cases[] = {
        {"null text of eleven zeros", kNullText, 0, MORL_GUID(), kNullText},
        {"empty text", "", 0, MORL_GUID(), kNullText},
        {"three numbers", "1:2:3", 0, MORL_GUID(), kNullText},
        {"negative Data1", "-2147483647:2:3:4:5:6:7:8:9:10:11", 0, negative, "-2147483647:2:3:4:5:6:7:8:9:10:11"},
        {"the word from the holder, not from the text", "-2147483647:2:3:4:5:6:7:8:9:10:11:99", 7,
         GuidWithWord(negative, 7), "-2147483647:2:3:4:5:6:7:8:9:10:11"},
        {"a byte past its width", "1:2:3:4:5:6:7:8:9:300:11", 0, cut, "1:2:3:4:5:6:7:8:9:44:11"},
    };
    for (const FieldPtr& field : {fields.timer, fields.spot}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(field->GetFullName() + ": " + c.label);
            auto action = Make<CStartTimerAction>();
            auto move = Make<CMoveHLSpotAction>();
            CRttiClass* object = field == fields.timer ? static_cast<CRttiClass*>(action.get()) : move.get();
            EXPECT_TRUE(field->FromString(object, c.text, c.word));
            EXPECT_EQ(LinkRecords(*field, object), std::vector<MORL_GUID>{c.expected});
            EXPECT_EQ(field->IsDefault(object), c.expected == MORL_GUID());
            std::string written;
            ASSERT_TRUE(field->ToString(object, written));
            EXPECT_EQ(written, c.written);
            // The written text reads back to the same 16 bytes.
            auto again = Make<CStartTimerAction>();
            auto moveAgain = Make<CMoveHLSpotAction>();
            CRttiClass* other = field == fields.timer ? static_cast<CRttiClass*>(again.get()) : moveAgain.get();
            EXPECT_TRUE(field->FromString(other, written, c.word));
            EXPECT_TRUE(field->EqualsOther(object, field.get(), other));
        }
    }
    // Two links that differ only in the word are different links.
    auto a = Make<CStartTimerAction>();
    auto b = Make<CStartTimerAction>();
    ASSERT_TRUE(fields.timer->FromString(a.get(), "1:2:3:4:5:6:7:8:9:10:11", 0));
    ASSERT_TRUE(fields.timer->FromString(b.get(), "1:2:3:4:5:6:7:8:9:10:11", 1));
    EXPECT_FALSE(fields.timer->EqualsOther(a.get(), fields.timer.get(), b.get()));
    EXPECT_FALSE(TimerLink(*a) == TimerLink(*b));
}

// The list field keeps empty pieces, the list value skips them.
TEST(GameClassLinkText, ListTextsInTheFieldAndInItsValue) {
    const ActionFields fields;
    ASSERT_TRUE(fields.achievements && fields.widgets);
    const std::string a = MORL_GUID::ToString(NegativeGuid());
    const std::string b = MORL_GUID::ToString(NewGuid());
    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> field;
        std::vector<std::string> value;
    };
    const Case cases[] = {
        {"two links with two bars between them", a + "||" + b, {a, kNullText, b}, {a, b}},
        {"empty text", "", {kNullText}, {}},
        {"a trailing bar", a + "|", {a, kNullText}, {a}},
        {"one link", a, {a}, {a}},
        {"a bar alone", "|", {kNullText, kNullText}, {}},
    };
    for (const FieldPtr& field : {fields.achievements, fields.widgets}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(field->GetOwnerRaw()->GetName() + ": " + c.label);
            auto achievement = Make<CTestCollectAchievementAction>();
            auto show = Make<CShowAction>();
            CRttiClass* object =
                field == fields.achievements ? static_cast<CRttiClass*>(achievement.get()) : show.get();
            EXPECT_TRUE(field->FromString(object, c.text, 3));
            std::vector<std::string> items;
            for (uint32_t i = 0; i < field->GetItemCount(object); ++i) {
                std::string item;
                EXPECT_TRUE(field->GetItemAsString(object, i, item));
                items.push_back(item);
                MORL_GUID record;
                ASSERT_TRUE(field->GetItemGuid(object, i, record));
                EXPECT_EQ(record.tag, 3u);
            }
            EXPECT_EQ(items, c.field);

            const std::shared_ptr<IValue> value = field->CreateValue();
            ASSERT_TRUE(value);
            EXPECT_EQ(value->GetItemCount(), 0u);
            EXPECT_TRUE(value->FromString(c.text, 3));
            std::vector<std::string> valueItems;
            for (uint32_t i = 0; i < value->GetItemCount(); ++i) {
                std::string item;
                EXPECT_TRUE(value->GetItemAsString(i, item));
                valueItems.push_back(item);
            }
            EXPECT_EQ(valueItems, c.value);
        }
    }
    // An empty list writes the empty text, one null element the null text.
    auto show = Make<CShowAction>();
    std::string text = "x";
    ASSERT_TRUE(fields.widgets->ToString(show.get(), text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(fields.widgets->IsDefault(show.get()));
    show->m_Target.resize(1);
    ASSERT_TRUE(fields.widgets->ToString(show.get(), text));
    EXPECT_EQ(text, kNullText);
    EXPECT_FALSE(fields.widgets->IsDefault(show.get()));
}

// The moves at the ends answer false and change nothing; two links store
// as 44 bytes and read back.
TEST(GameClassLinkList, MovesAtTheEndsAndTheStoredSizeOfTwoLinks) {
    const ActionFields fields;
    auto action = Make<CTestCollectAchievementAction>();
    const MORL_GUID first = GuidWithWord(NewGuid(), 2), second = NegativeGuid();
    action->m_Target.resize(2);
    action->m_Target[0].SetGuid(first);
    action->m_Target[1].SetGuid(second);
    const std::vector<MORL_GUID> before = LinkRecords(*fields.achievements, action.get());
    LogCapture log;
    EXPECT_FALSE(fields.achievements->MoveItemUp(action.get(), 0));
    EXPECT_FALSE(fields.achievements->MoveItemDown(action.get(), 1));
    EXPECT_EQ(LinkRecords(*fields.achievements, action.get()), before);
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(fields.achievements->MoveItemDown(action.get(), 0));
    EXPECT_EQ(LinkRecords(*fields.achievements, action.get()), (std::vector<MORL_GUID>{second, first}));
    EXPECT_TRUE(fields.achievements->MoveItemUp(action.get(), 1));
    EXPECT_EQ(LinkRecords(*fields.achievements, action.get()), before);

    std::shared_ptr<IStream> stream = MemoryStream::Create("two links");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
    EXPECT_EQ(fields.achievements->Save(action.get(), *writer), 44u);
    ASSERT_EQ(stream->GetSize(), 44u);
    std::string expected(4, '\0');
    expected[0] = 2;
    expected.append(reinterpret_cast<const char*>(&first), sizeof(first));
    expected.append(reinterpret_cast<const char*>(&second), sizeof(second));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize()), expected);
    auto loaded = Make<CTestCollectAchievementAction>();
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(
        MemoryStream::Create(expected.data(), static_cast<uint32_t>(expected.size()), false, true, "two links"), true);
    EXPECT_EQ(fields.achievements->Load(loaded.get(), *reader), 44u);
    EXPECT_TRUE(fields.achievements->EqualsOther(action.get(), fields.achievements.get(), loaded.get()));
    // One link stores its 20 bytes.
    auto timerAction = Make<CStartTimerAction>();
    TimerLink(*timerAction).SetGuid(second);
    std::shared_ptr<IStream> single = MemoryStream::Create("one link");
    std::shared_ptr<IStreamWriter> singleWriter = StreamWriter::Create(single, false);
    EXPECT_EQ(fields.timer->Save(timerAction.get(), *singleWriter), 20u);
}

// Remapping replaces a target that has an entry; one without keeps its
// target and loses its cache, so the next lock looks it up again.
TEST(GameClassLinkList, RemapWithoutAnEntryKeepsTheTargetAndEmptiesTheCache) {
    LinkHierarchy hierarchy;
    auto timer = hierarchy.Add<CTimer>("Timer");
    auto action = hierarchy.Add<CStartTimerAction>("Start");
    auto collect = hierarchy.Add<CTestCollectAchievementAction>("Collect");
    ASSERT_TRUE(timer && action && collect);
    const ActionFields fields;
    TimerLink(*action) = timer->GetSelf();
    ASSERT_EQ(TimerLink(*action).lock(), timer);
    ASSERT_TRUE(TimerLink(*action).HasCachedObject());
    const MORL_GUID target = *timer->GetGuid();
    const MORL_GUID elsewhere = NewGuid();
    GuidMap unrelated{{NewGuid(), NewGuid()}};
    fields.timer->RemapReferences(action.get(), unrelated);
    EXPECT_EQ(TimerLink(*action).GetGuid(), target);
    EXPECT_FALSE(TimerLink(*action).HasCachedObject());
    const uint64_t lookups = GetObjectLookupCount();
    EXPECT_EQ(TimerLink(*action).lock(), timer);
    EXPECT_EQ(GetObjectLookupCount(), lookups + 1);

    GuidMap moved{{target, elsewhere}};
    fields.timer->RemapReferences(action.get(), moved);
    EXPECT_EQ(TimerLink(*action).GetGuid(), elsewhere);
    EXPECT_FALSE(TimerLink(*action).lock());

    // A list remaps element by element.
    const MORL_GUID kept = NewGuid();
    collect->m_Target.resize(3);
    collect->m_Target[0].SetGuid(target);
    collect->m_Target[2].SetGuid(kept);
    fields.achievements->RemapReferences(collect.get(), moved);
    EXPECT_EQ(LinkRecords(*fields.achievements, collect.get()), (std::vector<MORL_GUID>{elsewhere, MORL_GUID(), kept}));
}

// ---------------------------------------------------------------------------
// Resolution through the registry, look-ups counted.

struct LockOutcome {
    bool found;        // the lock answered the expected object
    uint64_t lookups;  // registry look-ups it took
};

template <class T, class R>
LockOutcome LockCounted(const R& link, const std::shared_ptr<T>& expected) {
    const uint64_t before = GetObjectLookupCount();
    const std::shared_ptr<T> got = link.lock();
    return {got == expected, GetObjectLookupCount() - before};
}

TEST(GameClassLinkLock, LocksOfRealActionsAgainstTheRegistry) {
    struct Case {
        const char* label;
        std::function<void(LinkHierarchy&)> run;
        int invalidCacheErrors;
    };
    const Case cases[] = {
        {"null link: empty, no look-up",
         [](LinkHierarchy& h) {
             auto action = h.Add<CStartTimerAction>("Start");
             const LockOutcome outcome = LockCounted(TimerLink(*action), std::shared_ptr<CTimer>());
             EXPECT_TRUE(outcome.found);
             EXPECT_EQ(outcome.lookups, 0u);
             EXPECT_FALSE(TimerLink(*action).HasCachedObject());
         },
         0},
        {"a second lock answers from the cache",
         [](LinkHierarchy& h) {
             auto timer = h.Add<CTimer>("Timer");
             auto spot = h.Add<CHighLightSpot>("Spot");
             auto start = h.Add<CStartTimerAction>("Start");
             auto move = h.Add<CMoveHLSpotAction>("Move");
             TimerLink(*start).SetGuid(*timer->GetGuid());
             move->m_HighlightSpot.SetGuid(*spot->GetGuid());
             for (int round = 0; round < 3; ++round) {
                 SCOPED_TRACE(round);
                 const LockOutcome t = LockCounted(TimerLink(*start), timer);
                 const LockOutcome s = LockCounted(move->m_HighlightSpot, spot);
                 EXPECT_TRUE(t.found && s.found);
                 EXPECT_EQ(t.lookups, round == 0 ? 1u : 0u);
                 EXPECT_EQ(s.lookups, round == 0 ? 1u : 0u);
             }
         },
         0},
        {"an expired cache: the target unregistered and released",
         [](LinkHierarchy& h) {
             auto timer = h.Add<CTimer>("Timer");
             auto start = h.Add<CStartTimerAction>("Start");
             TimerLink(*start) = timer->GetSelf();
             ASSERT_EQ(TimerLink(*start).lock(), timer);
             h->DestroyObject(timer->GetObjectSelf());
             timer.reset();
             const LockOutcome outcome = LockCounted(TimerLink(*start), std::shared_ptr<CTimer>());
             EXPECT_TRUE(outcome.found);
             EXPECT_EQ(outcome.lookups, 1u);
             EXPECT_FALSE(TimerLink(*start).HasCachedObject());
         },
         0},
        {"an object of another class: empty every time, found once",
         [](LinkHierarchy& h) {
             auto spot = h.Add<CHighLightSpot>("Spot");
             auto timer = h.Add<CTimer>("Timer");
             auto start = h.Add<CStartTimerAction>("Start");
             auto move = h.Add<CMoveHLSpotAction>("Move");
             TimerLink(*start).SetGuid(*spot->GetGuid());
             move->m_HighlightSpot.SetGuid(*timer->GetGuid());
             LogCapture log;
             for (int round = 0; round < 3; ++round) {
                 SCOPED_TRACE(round);
                 const LockOutcome t = LockCounted(TimerLink(*start), std::shared_ptr<CTimer>());
                 const LockOutcome s = LockCounted(move->m_HighlightSpot, std::shared_ptr<CHighLightSpot>());
                 EXPECT_TRUE(t.found && s.found);
                 EXPECT_EQ(t.lookups, round == 0 ? 1u : 0u);
                 EXPECT_EQ(s.lookups, round == 0 ? 1u : 0u);
             }
             EXPECT_TRUE(log.Empty());
         },
         0},
        {"a cached object no longer initialised: the error, then the registry",
         [](LinkHierarchy& h) {
             const MORL_GUID id = h->NewObjectGuid();
             auto stale = h.AddWithId<CTimer>("Stale", id);
             auto start = h.Add<CStartTimerAction>("Start");
             TimerLink(*start) = stale->GetSelf();
             ASSERT_EQ(TimerLink(*start).lock(), stale);
             h->DestroyObject(stale->GetObjectSelf());  // still held here
             ASSERT_FALSE(stale->IsInitialized());
             auto fresh = h.AddWithId<CTimer>("Fresh", id);
             ASSERT_TRUE(fresh);
             const LockOutcome outcome = LockCounted(TimerLink(*start), fresh);
             EXPECT_TRUE(outcome.found);
             EXPECT_EQ(outcome.lookups, 1u);
             // Cached now: the next lock neither logs nor looks up.
             const LockOutcome again = LockCounted(TimerLink(*start), fresh);
             EXPECT_TRUE(again.found);
             EXPECT_EQ(again.lookups, 0u);
         },
         1},
        {"two targets that differ only in the word",
         [](LinkHierarchy& h) {
             const MORL_GUID id = NewGuid();
             auto plain = h.AddWithId<CTimer>("Plain", GuidWithWord(id, 0));
             auto worded = h.AddWithId<CTimer>("Worded", GuidWithWord(id, 3));
             ASSERT_TRUE(plain && worded);
             auto first = h.Add<CStartTimerAction>("First");
             auto second = h.Add<CStartTimerAction>("Second");
             TimerLink(*first).SetGuid(GuidWithWord(id, 0));
             TimerLink(*second).SetGuid(GuidWithWord(id, 3));
             EXPECT_FALSE(TimerLink(*first) == TimerLink(*second));
             EXPECT_EQ(TimerLink(*first).lock(), plain);
             EXPECT_EQ(TimerLink(*second).lock(), worded);
             h->DestroyObject(plain->GetObjectSelf());
             plain.reset();
             TimerLink(*first).DropCache();
             TimerLink(*second).DropCache();
             EXPECT_FALSE(TimerLink(*first).lock());
             EXPECT_EQ(TimerLink(*second).lock(), worded);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LinkHierarchy hierarchy;
        LogCapture log;
        c.run(hierarchy);
        int errors = 0;
        for (const CapturedLogEntry& line : log.Entries())
            if (line.kind == 'e' && line.message == kInvalidCache) ++errors;
        EXPECT_EQ(errors, c.invalidCacheErrors);
    }
}

// Links stored to an object of another class stay empty after a load from
// either form, though the object is there.
TEST(GameClassLinkLock, AStoredLinkToAnObjectOfAnotherClassStaysEmpty) {
    for (EStoredForm form : kBothForms) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        TempFolder folder("zarnel-game-links");
        {
            LinkHierarchy original;
            auto spot = original.Add<CHighLightSpot>("Spot");
            auto timer = original.Add<CTimer>("Timer");
            auto start = original.Add<CStartTimerAction>("Start");
            auto move = original.Add<CMoveHLSpotAction>("Move");
            TimerLink(*start) = spot->GetSelf();
            move->m_HighlightSpot = timer->GetSelf();
            ASSERT_TRUE(original.Save(folder.Root(), form));
        }
        LinkHierarchy loaded;
        ASSERT_TRUE(loaded.Load(folder.Root(), form));
        auto start = rtti_pointer_cast<CStartTimerAction>(loaded.Find("Start"));
        auto move = rtti_pointer_cast<CMoveHLSpotAction>(loaded.Find("Move"));
        const std::shared_ptr<CRttiClass> spot = loaded.Find("Spot");
        const std::shared_ptr<CRttiClass> timer = loaded.Find("Timer");
        ASSERT_TRUE(start && move && spot && timer);
        EXPECT_EQ(TimerLink(*start).GetGuid(), *spot->GetGuid());
        EXPECT_EQ(move->m_HighlightSpot.GetGuid(), *timer->GetGuid());
        EXPECT_EQ(FindRegisteredObject(TimerLink(*start).GetGuid()), spot);
        for (int round = 0; round < 2; ++round) {
            EXPECT_FALSE(TimerLink(*start).lock());
            EXPECT_FALSE(move->m_HighlightSpot.lock());
        }
    }
}

// A file loaded while an earlier load of it still lives: the second copy's
// objects get new identities, and its links follow them to its own objects
// (the replacement table of the load), in either form and under a word.
TEST(GameClassLinkLock, ASecondLoadOfAFileLinksToItsOwnObjects) {
    for (EStoredForm form : kBothForms) {
        for (uint8_t word : {uint8_t(0), uint8_t(6)}) {
            SCOPED_TRACE(std::string(ZarnelTest::FormName(form)) + ", word " + std::to_string(word));
            TempFolder folder("zarnel-game-links");
            {
                LinkHierarchy original(word);
                auto timer = original.Add<CTimer>("Timer");
                auto spot = original.Add<CHighLightSpot>("Spot");
                auto start = original.Add<CStartTimerAction>("Start");
                auto move = original.Add<CMoveHLSpotAction>("Move");
                auto collect = original.Add<CTestCollectAchievementAction>("Collect");
                TimerLink(*start) = timer->GetSelf();
                move->m_HighlightSpot = spot->GetSelf();
                collect->m_Target.resize(2);
                collect->m_Target[1].SetGuid(*timer->GetGuid());
                ASSERT_TRUE(original.Save(folder.Root(), form));
            }
            LinkHierarchy first(word), second(word);
            ASSERT_TRUE(first.Load(folder.Root(), form));
            ASSERT_TRUE(second.Load(folder.Root(), form));
            for (const LinkHierarchy* copy : {&first, &second}) {
                auto timer = rtti_pointer_cast<CTimer>(copy->Find("Timer"));
                auto spot = rtti_pointer_cast<CHighLightSpot>(copy->Find("Spot"));
                auto start = rtti_pointer_cast<CStartTimerAction>(copy->Find("Start"));
                auto move = rtti_pointer_cast<CMoveHLSpotAction>(copy->Find("Move"));
                auto collect = rtti_pointer_cast<CTestCollectAchievementAction>(copy->Find("Collect"));
                ASSERT_TRUE(timer && spot && start && move && collect);
                EXPECT_EQ(timer->GetGuid()->tag, word);
                EXPECT_EQ(TimerLink(*start).GetGuid(), *timer->GetGuid());
                EXPECT_EQ(TimerLink(*start).lock(), timer);
                EXPECT_EQ(move->m_HighlightSpot.lock(), spot);
                ASSERT_EQ(collect->m_Target.size(), 2u);
                EXPECT_EQ(collect->m_Target[0].GetGuid(), GuidWithWord(MORL_GUID(), word));
                EXPECT_EQ(collect->m_Target[1].GetGuid(), *timer->GetGuid());
            }
            EXPECT_NE(*first.Find("Timer")->GetGuid(), *second.Find("Timer")->GetGuid());
        }
    }
}

// ---------------------------------------------------------------------------
// Bad input.

TEST(GameClassLinkBadInput, AListOf200000LinksRoundTripsThroughBothForms) {
    constexpr size_t kLinks = 200000;
    LinkHierarchy original;
    auto show = original.Add<CShowAction>("Holder");
    ASSERT_TRUE(show);
    show->m_Target.resize(kLinks);
    for (size_t i = 0; i < kLinks; ++i) {
        MORL_GUID id = NewGuid();
        if (i % 3 == 0) id.data1 |= 0x80000000u;
        show->m_Target[i].SetGuid(id);
    }
    const FieldPtr field = CShowAction::GetStaticTypeInfo()->FindField("Target");
    ASSERT_TRUE(field);
    for (EStoredForm form : kBothForms) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        TempFolder folder("zarnel-game-links");
        ASSERT_TRUE(original.Save(folder.Root(), form));
        LinkHierarchy copy;
        LogCapture log;
        ASSERT_TRUE(copy.Load(folder.Root(), form));
        auto loaded = rtti_pointer_cast<CShowAction>(copy.Find("Holder"));
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->m_Target.size(), kLinks);
        EXPECT_TRUE(field->EqualsOther(show.get(), field.get(), loaded.get()));
        EXPECT_TRUE(log.Messages('e').empty());
    }
}

// Item edits of a real list field with indices outside the list: false with
// one warning, the list unchanged; the edges work. (The console reaches the
// same guarded operations through the reflected methods of a class; the
// kit's tests drive them from the command line.)
TEST(GameClassLinkBadInput, ListIndicesOutOfRangeAreRefused) {
    LinkHierarchy hierarchy(4);
    auto first = hierarchy.Add<CTimer>("First");
    auto second = hierarchy.Add<CTimer>("Second");
    auto show = hierarchy.Add<CShowAction>("Show");
    ASSERT_TRUE(first && second && show);
    const MORL_GUID a = NewGuid(), b = NegativeGuid();
    show->m_Target.resize(2);
    show->m_Target[0].SetGuid(a);
    show->m_Target[1].SetGuid(b);
    const FieldPtr field = CShowAction::GetStaticTypeInfo()->FindField("Target");
    ASSERT_TRUE(field);
    void* object = show.get();
    const std::vector<MORL_GUID> before = LinkRecords(*field, object);
    const std::string text = MORL_GUID::ToString(NewGuid());
    const size_t negative = static_cast<size_t>(-1);
    const std::function<bool()> edits[] = {
        [&] { return field->RemoveItem(object, 2); },
        [&] { return field->RemoveItem(object, negative); },
        [&] { return field->SetItemFromString(object, 2, text, 4); },
        [&] { return field->SetItemFromString(object, 4000000000u, text, 4); },
        [&] { return field->InsertItemFromString(object, 3, text, 4); },
        [&] { return field->InsertItemFromString(object, negative, text, 4); },
        [&] { return field->MoveItemUp(object, 9); },
        [&] { return field->MoveItemDown(object, 2); },
    };
    for (size_t i = 0; i < std::size(edits); ++i) {
        SCOPED_TRACE(i);
        LogCapture log;
        EXPECT_FALSE(edits[i]());
        const std::vector<std::string> warnings = log.Messages('w');
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("on list field Target refused"), std::string::npos) << warnings[0];
        EXPECT_TRUE(log.Messages('e').empty());
        EXPECT_EQ(LinkRecords(*field, object), before);
    }
    // The ends of the moves answer false quietly; an insert at the count
    // appends with the word given.
    LogCapture log;
    EXPECT_FALSE(field->MoveItemUp(object, 0));
    EXPECT_FALSE(field->MoveItemDown(object, 1));
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(LinkRecords(*field, object), before);
    const std::string firstText = MORL_GUID::ToString(*first->GetGuid());
    EXPECT_TRUE(field->InsertItemFromString(object, 2, firstText, 4));
    ASSERT_EQ(show->m_Target.size(), 3u);
    EXPECT_EQ(show->m_Target[2].GetGuid(), *first->GetGuid());
    EXPECT_EQ(show->m_Target[2].GetGuid().tag, 4u);
    EXPECT_TRUE(field->SetItemFromString(object, 0, MORL_GUID::ToString(*second->GetGuid()), 4));
    EXPECT_EQ(show->m_Target[0].GetGuid(), *second->GetGuid());
    EXPECT_TRUE(field->MoveItemDown(object, 0));
    EXPECT_EQ(show->m_Target[1].GetGuid(), *second->GetGuid());
    EXPECT_TRUE(field->RemoveItem(object, 1));
    EXPECT_EQ(LinkRecords(*field, object), (std::vector<MORL_GUID>{b, GuidWithWord(*first->GetGuid(), 4)}));
    EXPECT_TRUE(log.Messages('w').empty());

    // A single link set with "setp" takes the hierarchy's word too, not one
    // from the text.
    auto start = hierarchy.Add<CStartTimerAction>("Start");
    ASSERT_TRUE(start);
    exec::SetCurrentObject(start);
    LogCapture setp;
    CRttiCmdLine::ExecuteCommand("setp \"Target Timer\" " + firstText + ":9", nullptr);
    EXPECT_EQ(TimerLink(*start).GetGuid(), *first->GetGuid());
    EXPECT_EQ(TimerLink(*start).lock(), first);
    EXPECT_TRUE(setp.Has('m', "setp: Old value = '" + std::string(kNullText) + "'"));
    EXPECT_TRUE(setp.Has('m', "setp: New value = '" + firstText + "'"));
    exec::SetCurrentObject(nullptr);
}

}  // namespace
}  // namespace gamelinks
