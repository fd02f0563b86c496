// The font texts of a chat of 2,000 states (each state leads to the next and
// back to the one at half its index, so the walk meets every state several
// times): the chat's GatherFontTexts against a plain depth-first walk of the
// same links over index arrays, which gathers the same distinct texts.

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatOption.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zk;

constexpr int kChatBenchStates = 2000;

template <class T>
std::shared_ptr<CRttiClass> MakeChatBenchObject(CHierarchy& hierarchy, const std::string& name,
                                                const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : hierarchy.GetRoot()));
    return made ? made->GetSelf() : nullptr;
}

bool SetChatBenchField(const std::shared_ptr<CRttiClass>& object, const char* field, const std::string& text) {
    std::shared_ptr<IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool LinkChatBench(const std::shared_ptr<CRttiClass>& object, const char* field, const std::shared_ptr<CRttiClass>& target,
                   bool list) {
    std::shared_ptr<IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    if (!property || !target) return false;
    if (list) return property->InsertItemGuid(property->GetCount(), *target->GetGuid());
    return property->SetString(MORL_GUID::ToString(*target->GetGuid()));
}

// The links of state i: to i + 1 (none for the last) and to i / 2.
int ChatBenchNext(int state, int option) {
    if (option == 0) return state + 1 < kChatBenchStates ? state + 1 : -1;
    return state / 2;
}

std::string ChatBenchHeader(int state) { return "header." + std::to_string(state); }
std::string ChatBenchText(int state, int option) {
    return "option." + std::to_string(state % 500) + "." + std::to_string(option);
}

struct ChatBenchScene {
    ChatBenchScene() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->CreateObject("CHierarchyRoot", "Root", {});
        auto panel = MakeChatBenchObject<CChatPanel>(*hierarchy, "Panel", nullptr);
        auto header = MakeChatBenchObject<CLabel>(*hierarchy, "Header", nullptr);
        bool made = SetChatBenchField(header, "Font Name", "DejaVuSans-Bold") &&
                    LinkChatBench(panel, "Header Label", header, false);
        for (const char* font : {"DejaVuSans", "DejaVuSerif"}) {
            auto label = MakeChatBenchObject<CLabel>(*hierarchy, font, nullptr);
            made = made && SetChatBenchField(label, "Font Name", font) && LinkChatBench(panel, "Option Labels", label, true);
        }
        rtti_pointer_cast<CChatPanel>(panel)->OnLoad();
        chat = rtti_pointer_cast<CChat>(MakeChatBenchObject<CChat>(*hierarchy, "Chat", nullptr));
        std::vector<std::shared_ptr<CRttiClass>> states;
        for (int i = 0; i < kChatBenchStates; ++i) {
            states.push_back(MakeChatBenchObject<CChatState>(*hierarchy, "S" + std::to_string(i), chat->GetObjectSelf()));
            made = made && SetChatBenchField(states.back(), "Header Text", ChatBenchHeader(i));
        }
        links.resize(kChatBenchStates);
        for (int i = 0; i < kChatBenchStates; ++i) {
            for (int o = 0; o < 2; ++o) {
                auto option = MakeChatBenchObject<CChatOption>(*hierarchy, "O" + std::to_string(i) + "_" + std::to_string(o),
                                                  chat->GetObjectSelf());
                made = made && SetChatBenchField(option, "Text", ChatBenchText(i, o)) &&
                       LinkChatBench(states[static_cast<size_t>(i)], "Options", option, true);
                const int next = ChatBenchNext(i, o);
                if (next >= 0) made = made && LinkChatBench(option, "Next State", states[static_cast<size_t>(next)], false);
                links[static_cast<size_t>(i)].push_back(next);
            }
        }
        ready = made && LinkChatBench(chat, "Starting State", states.front(), false);
    }
    ~ChatBenchScene() { hierarchy->Finalize(); }

    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CChat> chat;
    std::vector<std::vector<int>> links;
    bool ready = false;
};

// Two fonts for options: each distinct option text twice, each header once.
size_t ExpectedChatBenchPairs() {
    std::set<std::string> texts;
    for (int i = 0; i < kChatBenchStates; ++i)
        for (int o = 0; o < 2; ++o) texts.insert(ChatBenchText(i, o));
    return kChatBenchStates + 2 * texts.size();
}

void BM_ChatGatherFontTexts(benchmark::State& state) {
    ChatBenchScene scene;
    if (!scene.ready) {
        state.SkipWithError("the chat could not be built");
        return;
    }
    size_t gathered = 0;
    for (auto _ : state) {
        std::vector<std::pair<std::string, std::string>> out;
        scene.chat->GatherFontTexts(out);
        gathered = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    if (gathered != ExpectedChatBenchPairs()) state.SkipWithError("the chat gathered other texts");
    state.SetItemsProcessed(state.iterations() * kChatBenchStates);
}
BENCHMARK(BM_ChatGatherFontTexts)->Unit(benchmark::kMicrosecond);

// Baseline: the same links as index arrays, a visited vector and the same
// distinct-text sets, without objects, references or fonts.
void BM_ChatPlainDepthFirstWalk(benchmark::State& state) {
    ChatBenchScene scene;
    std::vector<std::string> headers(kChatBenchStates);
    std::vector<std::vector<std::string>> texts(kChatBenchStates);
    for (int i = 0; i < kChatBenchStates; ++i) {
        headers[static_cast<size_t>(i)] = ChatBenchHeader(i);
        for (int o = 0; o < 2; ++o) texts[static_cast<size_t>(i)].push_back(ChatBenchText(i, o));
    }
    size_t gathered = 0;
    for (auto _ : state) {
        std::set<std::string> seenHeaders, seenTexts;
        std::vector<bool> visited(kChatBenchStates, false);
        std::vector<int> stack{0};
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (at < 0 || visited[static_cast<size_t>(at)]) continue;
            visited[static_cast<size_t>(at)] = true;
            seenHeaders.insert(headers[static_cast<size_t>(at)]);
            for (size_t o = 0; o < scene.links[static_cast<size_t>(at)].size(); ++o) {
                seenTexts.insert(texts[static_cast<size_t>(at)][o]);
                stack.push_back(scene.links[static_cast<size_t>(at)][o]);
            }
        }
        gathered = seenHeaders.size() + 2 * seenTexts.size();
        benchmark::DoNotOptimize(gathered);
    }
    if (gathered != ExpectedChatBenchPairs()) state.SkipWithError("the walk gathered other texts");
    state.SetItemsProcessed(state.iterations() * kChatBenchStates);
}
BENCHMARK(BM_ChatPlainDepthFirstWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
