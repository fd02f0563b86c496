// The 168 classes of the action and object units after the engine's start:
// each is a row of the golden table and registers with that base and those
// flags; a new object of each carries the identity and name it was made
// with, one owner, its self-reference and the flags word of its
// constructors; placement construction counts nothing; empty and shared
// definitions; the class lists with their deprecated labels, the
// comment-definition list and the toggle action's operation names.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/InvokeCommentAction.h"
#include "Core/Source/GameObjects/Actions/ToggleButtonAction.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/RTTI/Registry/ActionObjectClassTable.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace actobjtest {
namespace {

using zk::ClassTypeInfoPtr;
using zk::CRTTISystem;

struct SActObjGoldenRow {
    std::string base;
    uint32_t flags = 0;
    std::string creatable;
};

std::map<std::string, SActObjGoldenRow> ReadActObjGoldenRows() {
    std::map<std::string, SActObjGoldenRow> rows;
    std::istringstream lines(ZarnelTest::ReadFileBytes(ACTOBJ_GOLDEN_TABLE));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string name, flags, word;
        SActObjGoldenRow row;
        if (!(fields >> name >> row.base >> flags >> row.creatable >> word)) continue;
        row.flags = static_cast<uint32_t>(std::strtoul(flags.c_str(), nullptr, 16));
        rows[name] = row;
    }
    return rows;
}

ClassTypeInfoPtr ActObjType(const std::string& name) { return CRTTISystem::FindType(name, false); }

template <class List>
std::vector<std::string> ActObjNames(const List& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->GetName());
    return names;
}

std::vector<std::string> ActObjFieldNames(const std::vector<zk::FieldPtr>& fields) {
    std::vector<std::string> names;
    for (const zk::FieldPtr& field : fields) names.push_back(field->GetFullName());
    return names;
}

// Value to label, and the values in list order after "...".
struct SActObjList {
    std::vector<std::string> values;
    std::map<std::string, std::string> labels;
    size_t repeated = 0;
};

SActObjList ReadActObjList(const std::shared_ptr<zk::CDropDownList>& list) {
    SActObjList read;
    EXPECT_TRUE(list);
    if (!list) return read;
    EXPECT_EQ(list->GetValueType(), zk::kValueString);
    EXPECT_GT(list->GetCount(), 0);
    if (list->GetCount() > 0) {
        EXPECT_EQ(list->GetText(0), "...");
        EXPECT_EQ(list->GetLabel(0), "...");
    }
    for (int32_t i = 1; i < list->GetCount(); ++i) {
        read.values.push_back(list->GetText(i));
        read.repeated += read.labels.count(list->GetText(i));
        read.labels[list->GetText(i)] = list->GetLabel(i);
    }
    return read;
}

TEST(ActObjClassTable, NamesEveryClassOfBothUnitsOnce) {
    std::set<std::string> names;
    size_t actions = 0;
    for (const SActObjRow& row : kActObjRows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        actions += row.unit == kActionsUnit;
    }
    EXPECT_EQ(kActObjRowCount, 168u);
    EXPECT_EQ(actions, 129u);
}

TEST(ActObjClassTable, EveryClassIsAGoldenRowAndRegistersWithThatBaseAndThoseFlags) {
    const std::map<std::string, SActObjGoldenRow> golden = ReadActObjGoldenRows();
    const ClassTypeInfoPtr action = ActObjType("CActionLogic");
    ASSERT_TRUE(action);
    for (const SActObjRow& row : kActObjRows) {
        SCOPED_TRACE(row.name);
        const auto found = golden.find(row.name);
        ASSERT_NE(found, golden.end()) << "no golden row";
        EXPECT_EQ(found->second.base, row.base);
        EXPECT_EQ(found->second.flags, row.flags);
        EXPECT_EQ(found->second.creatable, "yes");

        const ClassTypeInfoPtr type = zk::CMorl::Morl()->FindClassType(row.name);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetName(), row.name);
        EXPECT_TRUE(type->IsRegistered());
        EXPECT_TRUE(type->IsInitialized());
        EXPECT_EQ(type->GetClassFlags(), row.flags);
        EXPECT_TRUE(type->GetShortName().empty()) << "no console name";
        const ClassTypeInfoPtr base = type->GetBaseClass();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->GetName(), row.base);
        EXPECT_EQ(type->GetDepth(), base->GetDepth() + 1);
        const bool logicAction = row.creationWord == kAllConditions || std::string(row.name) == "CActionLogic";
        EXPECT_EQ(type->IsKindOf(action.get()), logicAction);
    }
}

TEST(ActObjCreation, EveryClassIsMadeWithItsIdentityNameOneOwnerAndItsFlagsWord) {
    uint32_t tag = 0xC1A55000u;
    for (const SActObjRow& row : kActObjRows) {
        SCOPED_TRACE(row.name);
        const ClassTypeInfoPtr type = ActObjType(row.name);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        const int32_t live = type->GetLiveCount();
        zk::MORL_GUID id = zk::NewGuid();
        id.tag = ++tag;
        const std::string name = std::string("Made") + row.name;
        std::shared_ptr<zk::CRttiClass> object;
        type->CreateInstance(object, id, name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object.use_count(), 1);
        EXPECT_EQ(object->GetSelf(), object);
        EXPECT_EQ(std::memcmp(object->GetGuid(), &id, sizeof(zk::MORL_GUID)), 0);
        EXPECT_EQ(object->GetName(), name);
        EXPECT_EQ(object->GetClassTypeInfo(), type);
        EXPECT_EQ(type->GetCreatedCount(), created + 1);
        EXPECT_EQ(type->GetLiveCount(), live + 1);
        if (row.unit == kObjectsUnit || row.creationWord != kAllConditions)
            EXPECT_EQ(object->GetBoolFields(), row.creationWord);
        else
            EXPECT_NE(object->GetBoolFields() & kAllConditions, 0u) << "All conditions must be true";
        // Detached: no parent, no hierarchy, not found by its identity.
        zk::CHierarchyObject* made = zk::rtti_pointer_cast<zk::CHierarchyObject>(object).get();
        ASSERT_TRUE(made);
        EXPECT_FALSE(made->GetParent());
        EXPECT_FALSE(made->GetOwnerHierarchy());
        EXPECT_FALSE(zk::CMorl::Morl()->FindObjectById(id));

        // The same identity again is another object; the null identity and
        // an empty name are taken as they are.
        std::shared_ptr<zk::CRttiClass> twin;
        type->CreateInstance(twin, id, name);
        ASSERT_TRUE(twin);
        EXPECT_NE(twin, object);
        EXPECT_EQ(*twin->GetGuid(), id);
        std::shared_ptr<zk::CRttiClass> blank;
        type->CreateInstance(blank, zk::MORL_GUID(), "");
        ASSERT_TRUE(blank);
        EXPECT_TRUE(blank->GetGuid()->IsNull());
        EXPECT_EQ(blank->GetGuid()->tag, 0u);
        EXPECT_EQ(blank->GetName(), "");

        const std::weak_ptr<zk::CRttiClass> watcher = object;
        object.reset();
        twin.reset();
        blank.reset();
        EXPECT_TRUE(watcher.expired());
        EXPECT_EQ(type->GetLiveCount(), live);
        EXPECT_EQ(type->GetCreatedCount(), created + 3);
    }
}

TEST(ActObjCreation, PlacementConstructionCountsNothingAndLeavesTheStorageWithTheCaller) {
    for (const SActObjRow& row : kActObjRows) {
        SCOPED_TRACE(row.name);
        const ClassTypeInfoPtr type = ActObjType(row.name);
        ASSERT_TRUE(type);
        const zk::PlacementConstructor construct = type->GetPlacementConstructor();
        ASSERT_TRUE(construct);
        EXPECT_EQ(construct(nullptr), nullptr);
        const int32_t created = type->GetCreatedCount();
        const int32_t live = type->GetLiveCount();
        // Heap storage is aligned for every class of the engine.
        std::vector<unsigned char> storage(type->GetSize());
        zk::CRttiClass* placed = construct(storage.data());
        ASSERT_EQ(static_cast<void*>(placed), static_cast<void*>(storage.data()));
        EXPECT_EQ(placed->GetClassTypeInfoRaw(), type.get());
        EXPECT_FALSE(placed->GetSelf());
        EXPECT_TRUE(placed->GetGuid()->IsNull());
        EXPECT_EQ(placed->GetName(), "");
        if (row.unit == kObjectsUnit || row.creationWord != kAllConditions)
            EXPECT_EQ(placed->GetBoolFields(), row.creationWord);
        placed->~CRttiClass();
        EXPECT_EQ(type->GetCreatedCount(), created);
        EXPECT_EQ(type->GetLiveCount(), live);
    }
}

TEST(ActObjDefinitions, EmptyDefinitionsCarryExactlyTheirBasesFieldsMethodsAndTriggers) {
    std::set<std::string> checked;
    for (const SActObjRow& row : kActObjRows) {
        if (!row.definition || *row.definition) continue;
        SCOPED_TRACE(row.name);
        const ClassTypeInfoPtr type = ActObjType(row.name);
        const ClassTypeInfoPtr base = ActObjType(row.base);
        ASSERT_TRUE(type && base);
        EXPECT_TRUE(type->GetOwnFields().empty());
        EXPECT_TRUE(type->GetOwnFunctions().empty());
        EXPECT_TRUE(type->GetOwnTriggers().empty());
        EXPECT_EQ(ActObjFieldNames(type->GetFields()), ActObjFieldNames(base->GetFields()));
        EXPECT_EQ(ActObjNames(type->GetFunctions()), ActObjNames(base->GetFunctions()));
        EXPECT_EQ(ActObjNames(type->GetTriggers()), ActObjNames(base->GetTriggers()));
        EXPECT_FALSE(type->GetFields().empty());
        checked.insert(row.name);
    }
    EXPECT_EQ(checked.size(), 13u);
    for (const char* name : {"CGroup", "CScenarioEx", "CStopSongAction"}) EXPECT_EQ(checked.count(name), 1u) << name;
}

TEST(ActObjDefinitions, ClassesOfOneDefinitionDeclareTheSameFieldsMethodsAndTriggers) {
    size_t pairs = 0;
    for (const SActObjRow& row : kActObjRows) {
        if (!row.definition || !*row.definition) continue;
        SCOPED_TRACE(std::string(row.name) + " and " + row.definition);
        const ClassTypeInfoPtr type = ActObjType(row.name);
        const ClassTypeInfoPtr other = ActObjType(row.definition);
        ASSERT_TRUE(type && other);
        EXPECT_FALSE(type->GetOwnFields().empty());
        EXPECT_EQ(ActObjFieldNames(type->GetOwnFields()), ActObjFieldNames(other->GetOwnFields()));
        EXPECT_EQ(ActObjNames(type->GetOwnFunctions()), ActObjNames(other->GetOwnFunctions()));
        EXPECT_EQ(ActObjNames(type->GetOwnTriggers()), ActObjNames(other->GetOwnTriggers()));
        ++pairs;
    }
    EXPECT_EQ(pairs, 6u);
}

TEST(ActObjClassLists, TheActionListOffersEveryLogicActionAndLabelsTheDeprecatedOnes) {
    const SActObjList list = ReadActObjList(zk::ActionClassDropDownProvider());
    EXPECT_EQ(list.repeated, 0u);
    ASSERT_FALSE(list.values.empty());
    // Not abstract: the base heads its own list.
    EXPECT_EQ(list.values.front(), "CActionLogic");
    const std::set<std::string> deprecated = {"CForcePlaylistAction", "CSwapLocationPlaylistAction"};
    const ClassTypeInfoPtr action = ActObjType("CActionLogic");
    for (const SActObjRow& row : kActObjRows) {
        SCOPED_TRACE(row.name);
        const auto found = list.labels.find(row.name);
        if (!ActObjType(row.name)->IsKindOf(action.get())) {
            EXPECT_EQ(found, list.labels.end());
            continue;
        }
        ASSERT_NE(found, list.labels.end());
        EXPECT_EQ(found->second, deprecated.count(row.name) ? std::string(row.name) + " [DEPRECATED]" : row.name);
    }
    for (const std::string& name : deprecated) {
        EXPECT_EQ(ActObjType(name)->GetClassFlags(), zk::kClassDeprecated);
        EXPECT_EQ(ActObjType(name)->GetDeprecationNote(), "Use RefreshLocationPlaylistAction instead.");
    }
}

// The registered classes below the base (the base included) that are not
// abstract.
std::set<std::string> ActObjConcreteBelow(const std::string& baseName) {
    const ClassTypeInfoPtr base = ActObjType(baseName);
    std::set<std::string> found;
    for (size_t i = 0; base && i < CRTTISystem::GetTypeCount(); ++i) {
        const std::shared_ptr<zk::CTypeInfo> type = CRTTISystem::GetTypeAt(i);
        if (!type || !type->IsClass()) continue;
        const auto* classType = static_cast<const zk::CClassTypeInfo*>(type.get());
        if (classType->IsKindOf(base.get()) && !classType->HasClassFlags(zk::kClassAbstract))
            found.insert(classType->GetName());
    }
    return found;
}

TEST(ActObjClassLists, AbstractClassesAreLeftOutAndTheirDescendantsListed) {
    const struct {
        const char* base;
        std::multiset<std::string> listed;
    } cases[] = {
        {"CMultiFlight", {"CCurveCircleMultiFlight", "CCurveScenarioMultiFlight"}},
        {"CCurveMultiFlight", {"CCurveCircleMultiFlight", "CCurveScenarioMultiFlight"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const SActObjList list = ReadActObjList(zk::CreateClassDropDownList(c.base));
        EXPECT_EQ(std::multiset<std::string>(list.values.begin(), list.values.end()), c.listed);
        for (const auto& [value, label] : list.labels) EXPECT_EQ(label, value);
    }
    // The scene base: both scenes of the unit and the game's own scenes,
    // never the base.
    const SActObjList scenes = ReadActObjList(zk::CreateClassDropDownList("CBaseScene2D"));
    const std::set<std::string> listed(scenes.values.begin(), scenes.values.end());
    EXPECT_EQ(listed, ActObjConcreteBelow("CBaseScene2D"));
    EXPECT_EQ(listed.count("CNonWideScene2D") + listed.count("CWideScene2D"), 2u);
    EXPECT_EQ(listed.count("CBaseScene2D"), 0u);
}

TEST(ActObjClassLists, TheCommentListOffersTheDefinitionAndItsConcreteDescendants) {
    const zk::FieldPtr field = zk::CInvokeCommentByQualityAction::GetStaticTypeInfo()->FindOwnField("Comment List");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetDescription(), "List of comments, from the best quality to the worst (1.0 - 0.0)");
    EXPECT_NE(field->GetFlags() & zk::kFieldDropDown, 0u);
    EXPECT_EQ(field->GetDropDownProvider(), &zk::CommentDefinitionClassDropDownProvider);

    const SActObjList list = ReadActObjList(field->GetDropDownProvider()());
    ASSERT_FALSE(list.values.empty());
    EXPECT_EQ(list.values.front(), "CCommentDefinition");
    EXPECT_EQ(list.repeated, 0u);
    // Exactly the registered classes below the definition that are not
    // abstract, the definition itself first.
    const std::set<std::string> expected = ActObjConcreteBelow("CCommentDefinition");
    EXPECT_EQ(std::set<std::string>(list.values.begin(), list.values.end()), expected);
}

TEST(ActObjNames, TheToggleActionNamesItsOperationTypesInValueOrder) {
    const std::vector<std::string>& names = zk::CToggleButtonAction::GetOperationTypeNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[zk::CToggleButtonAction::kToggle], "Switch");
    EXPECT_EQ(names[zk::CToggleButtonAction::kSwitchOn], "Turn on");
    EXPECT_EQ(names[zk::CToggleButtonAction::kSwitchOff], "Turn off");
    // One list for the whole program.
    EXPECT_EQ(&names, &zk::CToggleButtonAction::GetOperationTypeNames());
}

}  // namespace
}  // namespace actobjtest
