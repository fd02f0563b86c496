// A binary save of a hierarchy holding playing scenarios, run on a task
// thread while the main thread keeps updating another hierarchy (as a game
// saves its maps while a cut-scene plays): the save builds and writes the
// key stores, the key objects stay until the main thread's dispatch pass
// removes them, and the bytes are those of the same save on the main
// thread. Also run under ThreadSanitizer.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenariothreadtest {
namespace {

using namespace zk;

constexpr int kTracks = 3;
constexpr int kKeys = 4;

template <class T>
std::shared_ptr<T> Make(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* object = CHierarchyObject::From(map.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// Scenarios of float tracks on 2D objects, playing.
void Populate(CHierarchy& map, int scenarios) {
    for (int s = 0; s < scenarios; ++s) {
        auto sprite = Make<CHierarchyObject2D>(map, "Sprite" + std::to_string(s), map.GetRoot());
        auto scenario = Make<CScenario>(map, "Scenario" + std::to_string(s), map.GetRoot());
        scenario->SetLooped(s % 2 == 0);
        for (int t = 0; t < kTracks; ++t) {
            auto track = Make<CTrack>(map, "Track" + std::to_string(t), scenario->GetObjectSelf());
            track->SetObject(*sprite->GetGuid());
            track->SetProperty(t == 0 ? "Width" : t == 1 ? "Height" : "Rotation", t == 2 ? "Transformation" : "");
            for (int k = 0; k < kKeys; ++k) {
                auto key = Make<CKeyFloat>(map, "Key" + std::to_string(k), track->GetObjectSelf());
                key->SetTimeOffset(0.5f * k);
                key->SetValue(10.0f * k + t);
            }
        }
        scenario->Play();
    }
}

size_t KeyObjects(CHierarchy& map) {
    size_t count = 0;
    std::vector<std::shared_ptr<CKey>> keys;
    CHierarchyObject::From(map.GetRoot())->CollectDescendants(keys);
    count = keys.size();
    return count;
}

size_t KeyStores(CHierarchy& map) {
    std::vector<std::shared_ptr<CTrack>> tracks;
    CHierarchyObject::From(map.GetRoot())->CollectDescendants(tracks);
    size_t stores = 0;
    for (const auto& track : tracks) stores += track->GetKeyData() ? 1 : 0;
    return stores;
}

std::string SaveBinary(CHierarchy& map) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("twin");
    EXPECT_TRUE(map.SaveToStream(StreamWriter::Create(stream, false)));
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

// The map read again into the same hierarchy: the same identities, tags
// included, each time.
void Reload(CHierarchy& map, const std::string& file) { EXPECT_TRUE(map.Load(file, true)); }

TEST(ScenarioSaveThread, ABinarySaveOffTheMainThreadLeavesTheKeysToTheMainThreadAndWritesTheSameBytes) {
    constexpr int kScenarios = 8;
    ZarnelTest::TempFolder folder;
    const std::string file = folder / "scenarios.morlmap";
    {
        std::shared_ptr<CHierarchy> source = ZarnelTest::MakeHierarchy("Scenarios");
        Populate(*source, kScenarios);
        ASSERT_TRUE(source->Save(file, ""));
        source->Finalize();
    }
    const size_t keys = static_cast<size_t>(kScenarios) * kTracks * kKeys;

    // The reference: the same map saved on the main thread, which deletes
    // the key objects at once.
    std::shared_ptr<CHierarchy> copy = CMorl::Morl()->CreateHierarchy(false, false);
    Reload(*copy, file);
    ASSERT_EQ(KeyObjects(*copy), keys);
    const std::string onMain = SaveBinary(*copy);
    EXPECT_EQ(KeyObjects(*copy), 0u);
    EXPECT_EQ(KeyStores(*copy), static_cast<size_t>(kScenarios) * kTracks);

    std::shared_ptr<CHierarchy> stage = ZarnelTest::MakeHierarchy("Stage");
    Populate(*stage, 4);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Reload(*copy, file);
        ASSERT_EQ(KeyObjects(*copy), keys);
        std::string onTask;
        std::shared_ptr<AsyncTask> task = AsyncTask::Create();
        task->SetTask([&](std::shared_ptr<IAsyncTask>) { onTask = SaveBinary(*copy); });
        ASSERT_TRUE(task->RunAsync(nullptr));
        // The main thread plays on meanwhile.
        int frames = 0;
        while (task->IsRunning() || frames < 3) {
            stage->Update(1.0f / 60.0f);
            ++frames;
        }
        task->WaitAndComplete();
        EXPECT_EQ(onTask, onMain) << "the same bytes as the save on the main thread";
        EXPECT_EQ(KeyStores(*copy), static_cast<size_t>(kScenarios) * kTracks);
        EXPECT_EQ(KeyObjects(*copy), keys) << "the key objects wait for the main thread";
        DispatchPendingEvents();
        EXPECT_EQ(KeyObjects(*copy), 0u) << "removed in the main thread's dispatch pass";
    }
    stage->Finalize();
    copy->Finalize();
}

}  // namespace
}  // namespace scenariothreadtest
