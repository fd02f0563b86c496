// A minor comment from firing to its first drawn frame, against plain C++:
// the invoke-comment action fired on a loaded map (its conditions, the
// comment box of the kind found in the live list, the preset's style on the
// label, the caption, the show events) and then the frame's pre-render of
// the box, against setting the same label's caption directly and the same
// pre-render. The benchmark has no sound manager, so neither side plays a
// voice-over.
//
// Release build, this machine (shared with other builds), medians of three:
// 2.64 us from firing to the pre-rendered box against 0.28 us for the two
// caption sets and the pre-render. The comment pays for its conditions, the
// hide and show event lists of the box (looked up by name), the preset
// look-up and restoring the label's style: once per remark the player
// triggers, far below a frame.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Widgets/Label.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace zk;
using benchguard::BenchExpect;

void CbcSet(const HierarchyObjectPtr& made, const std::string& field, const std::string& text) {
    CHierarchyObject* object = CHierarchyObject::From(made);
    if (FieldPtr found = object ? object->GetClassTypeInfo()->FindField(field) : nullptr)
        found->FromString(object, text, 0);
}

template <class T>
std::shared_ptr<T> CbcFind(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    std::vector<HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object); held && held->GetName() == name)
            return rtti_pointer_cast<T>(held->GetSelf());
    return nullptr;
}

// A scene with a "Minor" comment box, its label and an invoke action, saved
// and loaded so that the box joins the live comments as a game's would.
struct CommentScene {
    CommentScene() {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        const std::string file =
            (std::filesystem::temp_directory_path() / ("zarnel-comment-bench-" + std::to_string(getpid()) + ".morlmap"))
                .string();
        std::shared_ptr<CHierarchy> built = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene = built->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", built->GetRoot());
        HierarchyObjectPtr box = built->CreateObject("CComment", "Box", scene);
        HierarchyObjectPtr label = built->CreateObject("CLabel", "BoxText", box);
        CbcSet(box, "Comment Text Label", MORL_GUID::ToString(*label->GetGuid()));
        HierarchyObjectPtr action = built->CreateObject("CInvokeCommentAction", "Invoke", scene);
        CbcSet(action, "Comment", "A_LINE_OF_TEXT");
        CbcSet(action, "Play voiceover", "0");
        const bool saved = built->Save(file, "");
        built->Finalize();
        map = root.CreateHierarchy(false, false);
        loaded = saved && map->Load(file, true);
        std::filesystem::remove(file);
        comment = CbcFind<CComment>(map, "Box");
        text = CbcFind<CLabel>(map, "BoxText");
        invoke = CbcFind<CActionLogic>(map, "Invoke");
    }
    ~CommentScene() {
        comment.reset();
        text.reset();
        invoke.reset();
        map->Finalize();
        map.reset();
        ReleaseRenderer();
    }
    bool Ready() const { return loaded && comment && text && invoke; }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> map;
    bool loaded = false;
    std::shared_ptr<CComment> comment;
    std::shared_ptr<CLabel> text;
    std::shared_ptr<CActionLogic> invoke;
};

void BM_CommentFiredToFirstFrame(benchmark::State& state) {
    CommentScene scene;
    if (!BenchExpect(state, scene.Ready(), "the comment map did not load")) return;
    if (!BenchExpect(state, scene.invoke->FireAction() && scene.comment->IsShown(), "the comment was not shown"))
        return;
    for (auto _ : state) {
        scene.invoke->FireAction();
        scene.comment->PreRender();
    }
    BenchExpect(state, scene.text->GetCaption() == "A_LINE_OF_TEXT", "the caption is not the comment's");
}
BENCHMARK(BM_CommentFiredToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_CommentBaselineSetCaption(benchmark::State& state) {
    CommentScene scene;
    if (!BenchExpect(state, scene.Ready(), "the comment map did not load")) return;
    for (auto _ : state) {
        // Another text first, so each set is a change, as each comment is.
        scene.text->SetCaption("");
        scene.text->SetCaption("A_LINE_OF_TEXT");
        scene.comment->PreRender();
    }
    BenchExpect(state, scene.text->GetCaption() == "A_LINE_OF_TEXT", "the caption was not set");
}
BENCHMARK(BM_CommentBaselineSetCaption)->Unit(benchmark::kMicrosecond);

}  // namespace
