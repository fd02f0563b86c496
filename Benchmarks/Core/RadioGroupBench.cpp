// Radio groups against plain C++: SelectMember in a group of 200 toggle
// buttons (each with up and down images under the null renderer), switching
// between two members so that each call puts one out and one in with their
// events, and selecting the member that is already in (the 16-byte identity
// comparisons and the selection-change actions alone); against a loop of 200
// bool flips.
//
// Release build, this machine (shared with other builds), medians of three in
// one run: switching 2.6 us a call, the member already in 1.3 us a call
// (6 ns a member: a virtual state query and a 16-byte comparison, plus the
// look-up of the selection-change actions), against 0.08 us for 200 flips.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kGroupMembers = 200;

class CRadioBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateRadioBenchRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

template <class T>
std::shared_ptr<T> MadeAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* made = CHierarchyObject::From(object);
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A group of toggle buttons collected as a load collects them.
struct RadioGroupScene {
    RadioGroupScene() {
        SetRendererFactory(&CreateRadioBenchRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene =
            hierarchy->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
        group = MadeAs<CRadioGroup>(hierarchy->CreateObject(CRadioGroup::GetStaticTypeInfo(), "Group", scene));
        for (int i = 0; i < kGroupMembers && group; ++i) {
            auto toggle = MadeAs<CToggleButton>(hierarchy->CreateObject(
                CToggleButton::GetStaticTypeInfo(), "Toggle" + std::to_string(i), group->GetObjectSelf()));
            if (!toggle) continue;
            for (const char* field : {"Texture Name (up)", "Texture Name (down)"})
                if (auto property = toggle->FindProperty(field, std::string())) property->SetString("toggle.png");
            members.push_back(toggle);
        }
        if (group) group->OnLoad();
    }
    ~RadioGroupScene() {
        members.clear();
        group.reset();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
    }

    CRadioBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CRadioGroup> group;
    std::vector<std::shared_ptr<CToggleButton>> members;
};

void BM_RadioGroupSelectMemberSwitching200(benchmark::State& state) {
    RadioGroupScene scene;
    if (scene.members.size() != kGroupMembers) {
        state.SkipWithError("the group was not built");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        scene.group->SelectMember(scene.members[next]);
        next ^= 1;
    }
    state.counters["members"] = static_cast<double>(scene.group->GetToggleButtons().size());
    state.SetItemsProcessed(state.iterations() * kGroupMembers);
}
BENCHMARK(BM_RadioGroupSelectMemberSwitching200)->Unit(benchmark::kMicrosecond);

void BM_RadioGroupSelectMemberAlreadyIn200(benchmark::State& state) {
    RadioGroupScene scene;
    if (scene.members.size() != kGroupMembers) {
        state.SkipWithError("the group was not built");
        return;
    }
    scene.group->SelectMember(scene.members[kGroupMembers / 2]);
    for (auto _ : state) scene.group->SelectMember(scene.members[kGroupMembers / 2]);
    state.SetItemsProcessed(state.iterations() * kGroupMembers);
}
BENCHMARK(BM_RadioGroupSelectMemberAlreadyIn200)->Unit(benchmark::kMicrosecond);

// The baseline: 200 flag flips.
void BM_FlagFlips200(benchmark::State& state) {
    std::array<bool, kGroupMembers> flags{};
    size_t selected = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < flags.size(); ++i) flags[i] = i == selected;
        selected ^= 1;
        benchmark::DoNotOptimize(flags.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGroupMembers);
}
BENCHMARK(BM_FlagFlips200)->Unit(benchmark::kMicrosecond);

}  // namespace
