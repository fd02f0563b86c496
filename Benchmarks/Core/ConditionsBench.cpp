// Conditions against plain C++: a list of ten conditions evaluated by the
// hierarchy's CheckConditions in "all" mode (ten fulfilled item conditions)
// and in "any" mode (ten unfulfilled ones), so that both walks ask every
// member, against ten direct virtual calls; a compare-flag condition against
// one std::map<std::string, std::string> look-up plus std::from_chars; and a
// global flag changed by the set-flag action with "Save after change" for
// ten player profiles against fwrite of the same files' bytes, the figure
// that tells designers whether saving on every click is affordable.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: the ten-condition list 610 ns in "all" mode and 751 ns in "any"
// mode (60 to 75 ns a member: collecting the list's members by name, the
// class test, the virtual IsFulfilled and the reference's resolution)
// against 7.3 ns for ten direct virtual calls; the compare-flag condition
// 73 ns against 15.5 ns for the map look-up and from_chars; a flag change
// saved for ten profiles 16.5 ms of wall time (6.5 ms of CPU) against
// 3.3 ms (1.4 ms of CPU) for writing the same 21 files (31 KB) with fwrite:
// the atomic save costs about five plain writes, too much to save on every
// click of a busy scene, fine for a flag set once in a while.

#include "Core/Source/GameObjects/Actions/GlobalPropertyAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Conditions/GlobalProperties.h"
#include "Core/Source/GameObjects/Conditions/GlobalPropertyCondition.h"
#include "Core/Source/GameObjects/Conditions/GroupCondition.h"
#include "Core/Source/GameObjects/Conditions/Scene/ItemConditions.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kListSize = 10;

std::shared_ptr<CRttiClass> CbHeld(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

void CbSet(const HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<CRttiClass> held = CbHeld(object);
    if (std::shared_ptr<IProperty> property = held ? held->FindProperty(field, "") : nullptr) property->SetString(text);
}

// Two group conditions, each with ten item-location conditions named
// "Conditions_<i>" on one item lying in its location: under "All" ten
// on-map tests (all fulfilled), under "Any" ten used-up tests (none).
struct ConditionListScene {
    ConditionListScene() {
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
        HierarchyObjectPtr item = hierarchy->CreateObject(CItem::GetStaticTypeInfo(), "Item", top);
        const std::string guid = MORL_GUID::ToString(*CbHeld(item)->GetGuid());
        for (const char* name : {"All", "Any"}) {
            HierarchyObjectPtr group = hierarchy->CreateObject(CGroupCondition::GetStaticTypeInfo(), name, top);
            const ClassTypeInfoPtr type = std::string(name) == "All" ? CItemOnMapCondition::GetStaticTypeInfo()
                                                                     : CItemUsedUpCondition::GetStaticTypeInfo();
            for (int i = 0; i < kListSize; ++i)
                CbSet(hierarchy->CreateObject(type, "Conditions_" + std::to_string(i), group), "Item", guid);
            (std::string(name) == "All" ? all : any) = CbHeld(group);
        }
    }
    ~ConditionListScene() {
        all.reset();
        any.reset();
        hierarchy->Finalize();
    }
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CRttiClass> all;
    std::shared_ptr<CRttiClass> any;
};

CHierarchyObject* CbObject(const std::shared_ptr<CRttiClass>& held) {
    return held ? dynamic_cast<CHierarchyObject*>(held.get()) : nullptr;
}

void BM_ConditionListAllMode10(benchmark::State& state) {
    ConditionListScene scene;
    CHierarchyObject* group = CbObject(scene.all);
    if (!group || !group->CheckConditions("Conditions", true)) {
        state.SkipWithError("the all-mode list is not fulfilled");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(group->CheckConditions("Conditions", true));
    state.SetItemsProcessed(state.iterations() * kListSize);
}
BENCHMARK(BM_ConditionListAllMode10);

void BM_ConditionListAnyMode10(benchmark::State& state) {
    ConditionListScene scene;
    CHierarchyObject* group = CbObject(scene.any);
    if (!group || group->CheckConditions("Conditions", false)) {
        state.SkipWithError("the any-mode list is fulfilled");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(group->CheckConditions("Conditions", false));
    state.SetItemsProcessed(state.iterations() * kListSize);
}
BENCHMARK(BM_ConditionListAnyMode10);

// Baseline: ten direct virtual calls on small polymorphic tests.
struct SCbTest {
    virtual ~SCbTest() = default;
    virtual bool Check() const = 0;
};
struct SCbStateTest : SCbTest {
    explicit SCbStateTest(const int* state) : m_State(state) {}
    bool Check() const override { return *m_State == 0; }
    const int* m_State;
};

void BM_ConditionListTenVirtualCalls(benchmark::State& state) {
    int itemState = 0;
    std::vector<std::unique_ptr<SCbTest>> tests;
    for (int i = 0; i < kListSize; ++i) tests.push_back(std::make_unique<SCbStateTest>(&itemState));
    for (auto _ : state) {
        bool result = true;
        for (const std::unique_ptr<SCbTest>& test : tests) result = test->Check() && result;
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kListSize);
}
BENCHMARK(BM_ConditionListTenVirtualCalls);

// A profile manager with ten players in a temporary data home, the flag
// "NewContentAvailable" stored as "1".
struct FlagWorld {
    FlagWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-flag-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) home = made;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        manager = CProfileManager::CreateInstance();
        project->AddGameContent(std::make_shared<CProject_GameContent>("Main"));
        manager->SetProject(project);
        manager->SetDataFolderName("bench");
        for (int i = 0; i < 10; ++i) manager->CreateNewProfile("Player " + std::to_string(i), false);
        manager->SetGlobalProperty(GetGlobalPropertyName(kNewContentAvailableProperty), "1");
        manager->SaveProfiles();
        folder = ResolvePath(manager->GetProfilesFolder()) + "/";
        hierarchy = root.CreateHierarchy(false, false);
        top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Top", nullptr);
    }
    ~FlagWorld() {
        hierarchy->Finalize();
        CProfileManager::DestroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    template <class T>
    std::shared_ptr<T> Make(const std::string& name, const std::map<std::string, std::string>& fields) {
        HierarchyObjectPtr made = hierarchy->CreateObject(T::GetStaticTypeInfo(), name, top);
        for (const auto& [field, text] : fields) CbSet(made, field, text);
        return rtti_pointer_cast<T>(CbHeld(made));
    }
    CMorl root;
    std::string home;
    std::string folder;
    std::shared_ptr<CProject> project = std::make_shared<CProject>();
    std::shared_ptr<CProfileManager> manager;
    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr top;
};

const std::string& CbFlagIdentifier() {
    static const std::string identifier = std::to_string(kNewContentAvailableProperty);
    return identifier;
}

void BM_CompareFlagCondition(benchmark::State& state) {
    FlagWorld world;
    auto condition = world.Make<CCompareGlobalPropertyCondition>(
        "Compare", {{"Property", CbFlagIdentifier()}, {"Comparer", "0"}, {"Value", "1"}});
    if (!condition || !condition->IsFulfilled()) {
        state.SkipWithError("the compare condition is not fulfilled");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(condition->IsFulfilled());
}
BENCHMARK(BM_CompareFlagCondition);

// Baseline: the stored text found in a map and read as a number.
void BM_CompareFlagMapLookupAndFromChars(benchmark::State& state) {
    std::map<std::string, std::string> store = {{"SaveIndicatorScreenShown", "0"}, {"NewContentAvailable", "1"}};
    const std::string name = "NewContentAvailable";
    for (auto _ : state) {
        bool equal = false;
        auto found = store.find(name);
        if (found != store.end()) {
            int value = 0;
            const std::string& text = found->second;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            equal = error == std::errc() && value == 1;
            benchmark::DoNotOptimize(end);
        }
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_CompareFlagMapLookupAndFromChars);

// Two set-flag actions with "Save after change", fired in turn so every
// firing is a real change followed by the save of the ten profiles.
void BM_SetFlagWithSaveAfterChange10Profiles(benchmark::State& state) {
    FlagWorld world;
    auto on = world.Make<CSetGlobalPropertyAction>(
        "On", {{"Property", CbFlagIdentifier()}, {"Value", "1"}, {"Save after change", "1"}});
    auto off = world.Make<CSetGlobalPropertyAction>(
        "Off", {{"Property", CbFlagIdentifier()}, {"Value", "0"}, {"Save after change", "1"}});
    if (!on || !off || !off->FireAction()) {
        state.SkipWithError("the set-flag actions did not fire");
        return;
    }
    bool flip = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize((flip ? on : off)->FireAction());
        flip = !flip;
    }
}
BENCHMARK(BM_SetFlagWithSaveAfterChange10Profiles)->Unit(benchmark::kMicrosecond);

// Baseline: the bytes of the files that save wrote, written again with
// fwrite.
void BM_SetFlagFwriteOfTheSameBytes(benchmark::State& state) {
    FlagWorld world;
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(world.folder, error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(world.folder + "copy-" + entry.path().filename().string(),
                           std::string(std::istreambuf_iterator<char>(in), {}));
    }
    if (files.empty()) {
        state.SkipWithError("the save wrote no files");
        return;
    }
    size_t bytes = 0;
    for (const auto& file : files) bytes += file.second.size();
    for (auto _ : state) {
        for (const auto& [path, text] : files) {
            std::FILE* out = std::fopen(path.c_str(), "wb");
            if (!out) continue;
            std::fwrite(text.data(), 1, text.size(), out);
            std::fclose(out);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SetFlagFwriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
