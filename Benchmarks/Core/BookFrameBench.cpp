// One frame of a book of 200 pages with one leaf turning (the book's slide
// check, every page's flip and drag state, the turning leaf's squeeze)
// against one frame of a panel holding 200 plain panels.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr int kBookBenchPages = 200;
constexpr float kBookBenchFrame = 1.0f / 60.0f;
// Long enough that the turn never ends while the benchmark runs.
constexpr float kBookBenchFlipTime = 1.0e6f;

template <class T>
std::shared_ptr<T> MakeBookBenchObject(CHierarchy& hierarchy, const std::string& name,
                                       const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot()));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

struct BookBenchScene {
    BookBenchScene() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->CreateObject("CHierarchyRoot", "Root", {});
    }
    ~BookBenchScene() { hierarchy->Finalize(); }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
};

void BM_BookFrameWithOneLeafTurning(benchmark::State& state) {
    BookBenchScene scene;
    auto book = MakeBookBenchObject<CBook>(*scene.hierarchy, "Book", nullptr);
    if (!book) {
        state.SkipWithError("the book could not be made");
        return;
    }
    for (int i = 0; i < kBookBenchPages; ++i) {
        auto page = MakeBookBenchObject<CBookPage>(*scene.hierarchy, "Page" + std::to_string(i), book->GetObjectSelf());
        if (page) book->m_Pages.emplace_back(page->GetSelf());
    }
    book->m_PageFlipTime = kBookBenchFlipTime;
    book->m_CurrentPageNumber = kBookBenchPages / 2 - 1;
    book->OnLoad();
    if (book->GetPageCount() != kBookBenchPages || !book->FlipForward()) {
        state.SkipWithError("the leaf did not start turning");
        return;
    }
    for (auto _ : state) book->Update(kBookBenchFrame);
    if (!book->IsAnyPageFlippingLeft()) state.SkipWithError("the leaf stopped turning");
    state.SetItemsProcessed(state.iterations() * kBookBenchPages);
}
BENCHMARK(BM_BookFrameWithOneLeafTurning)->Unit(benchmark::kMicrosecond);

// Baseline: the same number of panels under one panel, nothing turning.
void BM_BookPlainPanelsFrame(benchmark::State& state) {
    BookBenchScene scene;
    auto holder = MakeBookBenchObject<CPanel>(*scene.hierarchy, "Holder", nullptr);
    if (!holder) {
        state.SkipWithError("the panel could not be made");
        return;
    }
    for (int i = 0; i < kBookBenchPages; ++i)
        MakeBookBenchObject<CPanel>(*scene.hierarchy, "Panel" + std::to_string(i), holder->GetObjectSelf());
    for (auto _ : state) holder->Update(kBookBenchFrame);
    state.SetItemsProcessed(state.iterations() * kBookBenchPages);
}
BENCHMARK(BM_BookPlainPanelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
