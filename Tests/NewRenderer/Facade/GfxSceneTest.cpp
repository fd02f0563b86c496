// Drawables, scenes and render lists: the key word, loading, scene
// membership, sub-scenes, gathering filters, sorting and the passes over every
// drawable.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <string>

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

class CountingScene : public zk::CGfxScene2D {
public:
    bool OnCapacityGrown() override {
        ++grown;
        return true;
    }
    int grown = 0;
};

// A scene-graph object whose transformation the drawables multiply by.
class OwnerNode : public zk::CRttiClass {
public:
    const zk::matrix4& GetTransformation() override { return transformation; }
    zk::matrix4 transformation;
};

std::vector<std::string> GatheredNames(const zk::CGfxRenderList& list) {
    std::vector<zk::CGfxObject*> objects;
    for (const zk::CGfxRenderList::Entry& entry : list.GetEntries()) objects.push_back(entry.object);
    return ListNames(objects);
}

TEST(GfxObject, KeyWordAndDefaults) {
    std::vector<DrawRecord> log;
    RecordingDrawable drawable("a", &log);
    EXPECT_TRUE(drawable.IsVisible());
    EXPECT_FALSE(drawable.IsLoaded());
    EXPECT_EQ(drawable.GetRenderGroup(), 7u);
    EXPECT_EQ(drawable.GetOrder(), 0u);
    EXPECT_EQ(drawable.GetRenderChannels(), 0xFFFF);
    EXPECT_FALSE(drawable.GetOwner());
    EXPECT_EQ(drawable.GetScene(), nullptr);
    drawable.SetOrder(0x123456);
    EXPECT_EQ(drawable.GetOrder(), 0x23456u);
    drawable.SetRenderGroup(18);
    EXPECT_EQ(drawable.GetRenderGroup(), 2u);
    EXPECT_EQ(drawable.GetOrder(), 0x23456u);
    drawable.SetOrder(5);
    EXPECT_EQ(drawable.GetOrderKey(), 0x200005u);
    EXPECT_FALSE(drawable.PassToSource(nullptr));
}

TEST(GfxObject, LoadAndUnloadToggleOnceEachWay) {
    std::vector<DrawRecord> log;
    RecordingDrawable drawable("a", &log);
    EXPECT_FALSE(drawable.UnloadResources());
    EXPECT_TRUE(drawable.LoadResources());
    EXPECT_FALSE(drawable.LoadResources());
    EXPECT_TRUE(drawable.IsLoaded());
    EXPECT_TRUE(drawable.UnloadResources());
    EXPECT_FALSE(drawable.IsLoaded());
    EXPECT_EQ(drawable.loadHooks, 1);
    EXPECT_EQ(drawable.unloadHooks, 1);
}

TEST(GfxObject, FinalTransformFollowsTheOwnerUnlessAbsolute) {
    std::vector<DrawRecord> log;
    RecordingDrawable drawable("a", &log);
    zk::matrix4 local;
    local.m[0] = 2.0f;   // scale x by 2
    local.m[12] = 1.0f;  // then move by 1
    drawable.SetTransform(local);
    auto owner = std::make_shared<OwnerNode>();
    owner->transformation.m[12] = 10.0f;
    owner->transformation.m[13] = 20.0f;
    drawable.SetOwner(owner);
    const zk::matrix4* final = drawable.GetFinalTransform();
    EXPECT_EQ(final->m[0], 2.0f);
    EXPECT_EQ(final->m[12], 11.0f);
    EXPECT_EQ(final->m[13], 20.0f);
    drawable.SetAbsoluteTransform(local);
    EXPECT_EQ(drawable.GetFinalTransform()->m[12], 1.0f);
    drawable.SetTransform(local);
    owner.reset();  // expired owner: the local matrix alone
    EXPECT_EQ(drawable.GetFinalTransform()->m[12], 1.0f);
    EXPECT_EQ(drawable.GetFinalTransform(), drawable.GetTransform());
}

TEST(GfxScene, MembershipMovesAndDestructionClearsLinks) {
    std::vector<DrawRecord> log;
    auto a = MakeDrawable("a", 1, 7, &log);
    auto b = MakeDrawable("b", 2, 7, &log);
    auto c = MakeDrawable("c", 3, 7, &log);
    auto sceneA = std::make_shared<zk::CGfxScene2D>();
    auto sceneB = std::make_shared<zk::CGfxScene2D>();
    EXPECT_TRUE(sceneA->AddObject(std::static_pointer_cast<zk::IGfxObject>(a)));
    EXPECT_TRUE(sceneA->AddObject(std::static_pointer_cast<zk::IGfxObject>(b)));
    EXPECT_TRUE(sceneA->AddObject(std::static_pointer_cast<zk::IGfxObject>(a)));  // again: to the end
    EXPECT_EQ(sceneA->GetObjects(), (std::vector<zk::CGfxObject*>{b.get(), a.get()}));
    EXPECT_TRUE(sceneB->AddObject(std::static_pointer_cast<zk::IGfxObject>(b)));  // leaves A
    EXPECT_EQ(sceneA->GetObjects(), (std::vector<zk::CGfxObject*>{a.get()}));
    EXPECT_EQ(b->GetScene(), sceneB.get());
    EXPECT_FALSE(sceneA->RemoveObject(std::static_pointer_cast<zk::IGfxObject>(c)));
    EXPECT_FALSE(sceneA->AddObject(std::shared_ptr<zk::IGfxObject>()));
    sceneA->AddObject(std::static_pointer_cast<zk::IGfxObject>(c));
    c.reset();  // a destroyed drawable leaves its scene
    EXPECT_EQ(sceneA->GetObjects(), (std::vector<zk::CGfxObject*>{a.get()}));

    LogCapture capture;
    sceneB->AddObject(std::static_pointer_cast<zk::IGfxObject>(a));
    sceneB.reset();
    EXPECT_EQ(capture.Messages('w'), std::vector<std::string>{"Scene still have 2 objects !"});
    EXPECT_EQ(a->GetScene(), nullptr);
    EXPECT_EQ(b->GetScene(), nullptr);
    EXPECT_TRUE(sceneA->GetObjects().empty());
}

// Drawables leave a large scene in any order - by removal or by being
// destroyed - and the scene keeps listing and gathering the others in the
// order they were added; one added afterwards goes to the end.
TEST(GfxScene, DrawablesLeaveInAnyOrderAndTheRestKeepTheirOrder) {
    constexpr int kCount = 3000;
    struct Pattern {
        const char* name;
        bool destroy;  // destroyed rather than removed
        std::vector<int> (*leaving)(int count);
    };
    const Pattern patterns[] = {
        {"front to back", false,
         [](int count) {
             std::vector<int> order;
             for (int i = 0; i < count - 10; ++i) order.push_back(i);
             return order;
         }},
        {"back to front", true,
         [](int count) {
             std::vector<int> order;
             for (int i = count - 1; i >= 10; --i) order.push_back(i);
             return order;
         }},
        {"every other", false,
         [](int count) {
             std::vector<int> order;
             for (int i = 1; i < count; i += 2) order.push_back(i);
             return order;
         }},
        {"seeded shuffle", true,
         [](int count) {
             std::vector<int> order;
             for (int i = 0; i < count; ++i) order.push_back(i);
             zk::Random random(86);
             for (int i = count - 1; i > 0; --i) std::swap(order[i], order[random.Next() % (i + 1)]);
             order.resize(static_cast<size_t>(count) * 2 / 3);
             return order;
         }},
    };
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        std::vector<DrawRecord> log;
        auto scene = std::make_shared<zk::CGfxScene2D>();
        std::vector<std::shared_ptr<RecordingDrawable>> drawables;
        for (int i = 0; i < kCount; ++i) {
            drawables.push_back(MakeDrawable("d" + std::to_string(i), static_cast<uint32_t>(kCount - i), 7, &log));
            scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(drawables.back()));
        }
        std::vector<bool> gone(kCount, false);
        std::vector<zk::CGfxObject*> removed;
        for (int index : pattern.leaving(kCount)) {
            gone[static_cast<size_t>(index)] = true;
            if (pattern.destroy) {
                drawables[static_cast<size_t>(index)].reset();
            } else {
                EXPECT_TRUE(scene->RemoveObject(std::static_pointer_cast<zk::IGfxObject>(drawables[index])));
                EXPECT_FALSE(scene->RemoveObject(std::static_pointer_cast<zk::IGfxObject>(drawables[index])));
                removed.push_back(drawables[static_cast<size_t>(index)].get());
            }
        }
        std::vector<zk::CGfxObject*> expected;
        for (int i = 0; i < kCount; ++i)
            if (!gone[static_cast<size_t>(i)]) expected.push_back(drawables[static_cast<size_t>(i)].get());
        EXPECT_EQ(scene->GetObjectCount(), expected.size());
        EXPECT_EQ(scene->GetObjects(), expected);
        for (zk::CGfxObject* object : removed) EXPECT_EQ(object->GetScene(), nullptr);
        for (zk::CGfxObject* object : expected) ASSERT_EQ(object->GetScene(), scene.get());

        // The gathered list holds exactly the drawables still listed, sorted.
        zk::CGfxRenderList list;
        scene->GatherObjects(list);
        list.Sort();
        ASSERT_EQ(list.GetEntries().size(), expected.size());
        EXPECT_EQ(list.GetEntries().front().object, expected.back());  // the last added has the lowest order
        EXPECT_EQ(list.GetEntries().back().object, expected.front());

        // Leaving again after the gaps closed, and an arrival goes last.
        auto late = MakeDrawable("late", 1, 7, &log);
        scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(late));
        const size_t firstKept = static_cast<size_t>(std::find(gone.begin(), gone.end(), false) - gone.begin());
        EXPECT_TRUE(scene->RemoveObject(std::static_pointer_cast<zk::IGfxObject>(drawables[firstKept])));
        expected.erase(expected.begin());
        expected.push_back(late.get());
        EXPECT_EQ(scene->GetObjects(), expected);
        scene->RemoveAllObjects();
        EXPECT_EQ(scene->GetObjectCount(), 0u);
        EXPECT_EQ(late->GetScene(), nullptr);
    }
}

TEST(GfxScene, GrowthThresholdRisesOnceAt2049) {
    std::vector<DrawRecord> log;
    CountingScene scene;
    std::vector<std::shared_ptr<RecordingDrawable>> drawables;
    for (int i = 0; i < 2049; ++i) {
        drawables.push_back(std::make_shared<RecordingDrawable>("d", &log));
        scene.AddObject(std::static_pointer_cast<zk::IGfxObject>(drawables.back()));
        if (i == 2047) {
            EXPECT_EQ(scene.grown, 0);
        }
    }
    EXPECT_EQ(scene.grown, 1);
    EXPECT_EQ(scene.GetGrowthThreshold(), 3072u);
    scene.RemoveAllObjects();
    EXPECT_EQ(drawables.front()->GetScene(), nullptr);
}

TEST(GfxScene, SubScenesCollectPruneAndRefuseCycles) {
    std::vector<DrawRecord> log;
    auto root = std::make_shared<zk::CGfxScene2D>();
    auto first = std::make_shared<zk::CGfxScene2D>();
    auto second = std::make_shared<zk::CGfxScene2D>();
    auto third = std::make_shared<zk::CGfxScene2D>();
    auto nested = std::make_shared<zk::CGfxScene2D>();
    EXPECT_TRUE(root->AddScene(first));
    EXPECT_TRUE(root->AddScene(second));
    EXPECT_TRUE(root->AddScene(third));
    EXPECT_FALSE(root->AddScene(second));  // already there
    EXPECT_TRUE(first->AddScene(nested));
    std::vector<std::shared_ptr<zk::CGfxScene>> collected;
    root->CollectScenes(collected);
    EXPECT_EQ(collected, (std::vector<std::shared_ptr<zk::CGfxScene>>{first, nested, second, third}));

    // A scene that leads back to the root would make every walk endless.
    LogCapture capture;
    EXPECT_FALSE(nested->AddScene(root));
    EXPECT_FALSE(root->AddScene(root));
    EXPECT_EQ(capture.Messages('e').size(), 2u);

    auto inThird = MakeDrawable("third", 1, 7, &log);
    auto inNested = MakeDrawable("nested", 2, 7, &log);
    third->AddObject(std::static_pointer_cast<zk::IGfxObject>(inThird));
    nested->AddObject(std::static_pointer_cast<zk::IGfxObject>(inNested));
    second.reset();
    zk::CGfxRenderList list;
    root->GatherObjects(list);
    ASSERT_EQ(list.GetEntries().size(), 2u);
    EXPECT_EQ(list.GetEntries()[0].object, inNested.get());
    EXPECT_EQ(list.GetEntries()[1].object, inThird.get());
    collected.clear();
    root->CollectScenes(collected);
    EXPECT_EQ(collected.size(), 3u);  // the expired entry was pruned
    EXPECT_TRUE(root->RemoveScene(first));
    EXPECT_FALSE(root->RemoveScene(first));
}

TEST(GfxRenderList, GatherFiltersByKeyRangeChannelsAndRenderability) {
    std::vector<DrawRecord> log;
    auto scene = std::make_shared<zk::CGfxScene2D>();
    struct Item {
        const char* name;
        uint32_t order, group;
        uint16_t channels;
        bool loaded, visible;
    };
    const Item items[] = {
        {"low", 1, 5, 0xFFFF, true, true},       {"mid", 2, 6, 0x0001, true, true},
        {"high", 3, 7, 0x0002, true, true},      {"silent", 4, 6, 0x0000, true, true},
        {"unloaded", 5, 6, 0xFFFF, false, true}, {"hidden", 6, 6, 0xFFFF, true, false},
    };
    std::vector<std::shared_ptr<RecordingDrawable>> drawables;
    for (const Item& item : items) {
        auto drawable = std::make_shared<RecordingDrawable>(item.name, &log);
        drawable->SetOrder(item.order);
        drawable->SetRenderGroup(item.group);
        drawable->SetRenderChannels(item.channels);
        if (item.loaded) drawable->LoadResources();
        drawable->SetVisible(item.visible);
        scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(drawable));
        drawables.push_back(drawable);
    }
    struct Case {
        uint32_t listMin, minKey, maxKey;
        uint16_t mask;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, 0, 0xFFFFFFFF, 0xFFFF, {"low", "mid", "high"}},
        {0, zk::MakeGfxOrderKey(0, 6), 0xFFFFFFFF, 0xFFFF, {"mid", "high"}},
        {zk::MakeGfxOrderKey(0, 7), 0, 0xFFFFFFFF, 0xFFFF, {"high"}},  // the list's own minimum wins
        {0, 0, zk::MakeGfxOrderKey(2, 6), 0xFFFF, {"low", "mid"}},
        {0, 0, 0xFFFFFFFF, 0x0002, {"low", "high"}},
        {0, 0, 0xFFFFFFFF, 0x0000, {}},
    };
    for (const Case& c : cases) {
        zk::CGfxRenderList list(c.listMin);
        scene->GatherOwnObjects(list, c.minKey, c.maxKey, c.mask, 1);
        for (const auto& entry : list.GetEntries()) EXPECT_EQ(entry.channelIndex, 1u);
        const std::vector<std::string> names = GatheredNames(list);
        EXPECT_EQ(names, c.expected) << c.minKey << " " << c.maxKey << " " << c.mask;
    }
}

// The scene gathers from what it keeps of each drawable: every change made
// while the drawable is listed - shown, loaded, faded, its channels, order
// or group, its place after others left - shows in the next gathering just
// as the drawable itself answers.
TEST(GfxRenderList, GatherFollowsChangesMadeWhileListed) {
    using Drawables = std::vector<std::shared_ptr<RecordingDrawable>>;
    struct Case {
        const char* name;
        void (*change)(zk::CGfxScene2D& scene, const Drawables& d);  // d: a, b, c (orders 1, 2, 3)
        std::vector<std::string> expected;                            // sorted by key
    };
    const auto gather = [](zk::CGfxScene2D& scene, zk::CGfxRenderList& list) {
        list.Clear();
        scene.GatherObjects(list, zk::MakeGfxOrderKey(0, 6), zk::MakeGfxOrderKey(5, 7), 0x0001, 0);
        list.Sort();
    };
    const Case cases[] = {
        {"untouched", [](zk::CGfxScene2D&, const Drawables&) {}, {"a", "b", "c"}},
        {"hidden", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetVisible(false); }, {"a", "c"}},
        {"hidden and shown",
         [](zk::CGfxScene2D&, const Drawables& d) {
             d[1]->SetVisible(false);
             d[1]->SetVisible(true);
         },
         {"a", "b", "c"}},
        {"unloaded", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->UnloadResources(); }, {"a", "c"}},
        {"faded out blended", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetColor({1, 1, 1, 0.005f}); },
         {"a", "c"}},
        {"faded out opaque",
         [](zk::CGfxScene2D&, const Drawables& d) {
             d[1]->SetAlphaMode(zk::kAlphaOpaque);
             d[1]->SetColor({1, 1, 1, 0.0f});
         },
         {"a", "b", "c"}},
        {"faded opaque turned additive",
         [](zk::CGfxScene2D&, const Drawables& d) {
             d[1]->SetAlphaMode(zk::kAlphaOpaque);
             d[1]->SetColor({1, 1, 1, 0.0f});
             d[1]->SetAlphaMode(zk::kAlphaAdditive);
         },
         {"a", "c"}},
        {"channels off the mask", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetRenderChannels(0x0002); },
         {"a", "c"}},
        {"order past the range", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetOrder(9); }, {"a", "c"}},
        {"group below the range", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetRenderGroup(5); }, {"a", "c"}},
        {"moved to the front", [](zk::CGfxScene2D&, const Drawables& d) { d[1]->SetOrder(0); }, {"b", "a", "c"}},
        {"left and came back, then hidden",
         [](zk::CGfxScene2D& scene, const Drawables& d) {
             scene.RemoveObject(std::static_pointer_cast<zk::IGfxObject>(d[1]));
             scene.AddObject(std::static_pointer_cast<zk::IGfxObject>(d[1]));
             d[1]->SetOrder(4);
             d[2]->SetVisible(false);
         },
         {"a", "b"}},
        {"hidden behind a gap",
         [](zk::CGfxScene2D& scene, const Drawables& d) {
             scene.RemoveObject(std::static_pointer_cast<zk::IGfxObject>(d[0]));
             d[1]->SetVisible(false);
         },
         {"c"}},
        {"hidden after the gap closed",
         [](zk::CGfxScene2D& scene, const Drawables& d) {
             scene.RemoveObject(std::static_pointer_cast<zk::IGfxObject>(d[0]));
             EXPECT_EQ(scene.GetObjects().size(), 2u);  // closes the gap: b and c move up
             d[2]->SetVisible(false);
             d[1]->SetOrder(5);
         },
         {"b"}},
        {"moved to another scene",
         [](zk::CGfxScene2D&, const Drawables& d) {
             auto other = std::make_shared<zk::CGfxScene2D>();
             other->AddObject(std::static_pointer_cast<zk::IGfxObject>(d[1]));
             d[1]->SetVisible(false);
             d[1]->SetVisible(true);
             EXPECT_EQ(other->GetDrawStates().size(), 1u);
             EXPECT_TRUE(other->GetDrawStates()[0].renderable);
             other->RemoveObject(std::static_pointer_cast<zk::IGfxObject>(d[1]));
         },
         {"a", "c"}},
    };
    std::vector<DrawRecord> log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = std::make_shared<zk::CGfxScene2D>();
        Drawables drawables;
        for (const char* name : {"a", "b", "c"}) {
            drawables.push_back(MakeDrawable(name, static_cast<uint32_t>(drawables.size() + 1), 7, &log));
            scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(drawables.back()));
        }
        zk::CGfxRenderList list;
        gather(*scene, list);  // a frame before the change
        c.change(*scene, drawables);
        gather(*scene, list);
        EXPECT_EQ(GatheredNames(list), c.expected);
        // Each gathered entry as the drawable answers now.
        size_t answered = 0;
        for (zk::CGfxObject* object : scene->GetObjects()) {
            const uint32_t key = object->GetOrderKey();
            if (object->IsRenderable() && key >= zk::MakeGfxOrderKey(0, 6) && key <= zk::MakeGfxOrderKey(5, 7) &&
                (object->GetRenderChannels() & 0x0001) != 0)
                ++answered;
        }
        EXPECT_EQ(answered, list.GetEntries().size());
        for (const zk::CGfxRenderList::Entry& entry : list.GetEntries())
            EXPECT_EQ(entry.key, entry.object->GetOrderKey());
    }
}

// Sorting is skipped only for a list gathered in key order: any drawable
// out of order - within one scene or across two gathered one after the
// other, and after a clear - still gets the list sorted.
TEST(GfxRenderList, SortsWheneverTheGatheredKeysAreOutOfOrder) {
    struct Case {
        const char* name;
        std::vector<uint32_t> firstScene, secondScene;  // orders, group 7
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"in order", {1, 2, 3}, {4, 5}, {1, 2, 3, 4, 5}},        {"equal keys", {1, 1, 2}, {2, 3}, {1, 1, 2, 2, 3}},
        {"out of order in one scene", {1, 3, 2}, {}, {1, 2, 3}}, {"second scene lower", {4, 5}, {1, 2}, {1, 2, 4, 5}},
        {"last one lowest", {2, 3, 4}, {5, 1}, {1, 2, 3, 4, 5}},
    };
    std::vector<DrawRecord> log;
    zk::CGfxRenderList list;
    for (int round = 0; round < 2; ++round) {  // the second round reuses the cleared list
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto first = std::make_shared<zk::CGfxScene2D>();
            auto second = std::make_shared<zk::CGfxScene2D>();
            std::vector<std::shared_ptr<RecordingDrawable>> drawables;
            for (const auto* orders : {&c.firstScene, &c.secondScene}) {
                for (uint32_t order : *orders) {
                    drawables.push_back(MakeDrawable("o" + std::to_string(order), order, 7, &log));
                    (orders == &c.firstScene ? first : second)
                        ->AddObject(std::static_pointer_cast<zk::IGfxObject>(drawables.back()));
                }
            }
            list.Clear();
            first->GatherObjects(list);
            second->GatherObjects(list);
            list.Sort();
            std::vector<uint32_t> orders;
            for (const zk::CGfxRenderList::Entry& entry : list.GetEntries()) {
                EXPECT_EQ(entry.key, entry.object->GetOrderKey());
                orders.push_back(entry.object->GetOrder());
            }
            EXPECT_EQ(orders, c.expected);
        }
    }
}

TEST_F(RendererTest, SortedListDrawsByGroupThenOrderWithChannelMasks) {
    std::vector<DrawRecord> log;
    auto scene = std::make_shared<zk::CGfxScene2D>();
    auto late = MakeDrawable("group7", 1, 7, &log);
    auto early = MakeDrawable("group6", 900, 6, &log);
    auto middle = MakeDrawable("group6b", 901, 6, &log);
    auto second = MakeDrawable("channel2", 2, 7, &log);
    second->SetRenderChannels(0x0002);
    for (auto& d : {late, early, middle}) d->SetRenderChannels(0x0001);
    for (auto& d : {late, early, middle, second}) scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(d));
    m_Renderer->SetRenderChannelMask(1, 0x0002);
    zk::CGfxRenderList list;
    scene->GatherOwnObjects(list, 0, 0xFFFFFFFF, 0xFFFF, 1);
    list.Sort();
    zk::IRenderer* renderer = zk::CGfxRenderer::GetLowLevelRenderer();
    renderer->SetRenderChannel(3);
    EXPECT_TRUE(list.Prepare(renderer));
    EXPECT_TRUE(list.Draw(renderer));
    EXPECT_EQ(Names(log), (std::vector<std::string>{"group6", "group6b", "group7", "channel2"}));
    // The mask of index 1 meets only the drawable of channel 2; the others
    // draw with index 0.
    EXPECT_EQ(log[0].channel, 0);
    EXPECT_EQ(log[3].channel, 1);
    EXPECT_EQ(renderer->GetRenderChannel(), 3);  // restored
    EXPECT_EQ(late->prepared, 1);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(GfxObject, PassesOverEveryDrawable) {
    std::vector<DrawRecord> log;
    auto loaded = MakeDrawable("loaded", 1, 7, &log);
    auto idle = std::make_shared<RecordingDrawable>("idle", &log);
    LogCapture capture;
    EXPECT_TRUE(zk::CGfxObject::ForceReloadVB());
    zk::CGfxObject::ReleaseAllBuffers();
    zk::CGfxObject::RebuildAllBuffers();
    zk::CGfxObject::NotifyImageChanged(nullptr);
    EXPECT_EQ(loaded->reloaded, 1);
    EXPECT_EQ(loaded->released, 1);
    EXPECT_EQ(loaded->rebuilt, 1);
    EXPECT_EQ(loaded->imageChanges, 1);
    EXPECT_EQ(idle->reloaded + idle->released + idle->rebuilt, 0);
    EXPECT_EQ(idle->imageChanges, 1);  // loaded or not
    const std::string expected = "Renderer: Forcing reload vertex and index data for " +
                                 std::to_string(zk::CGfxObject::GetLiveCount()) + " objects";
    EXPECT_EQ(capture.Messages('t'), std::vector<std::string>{expected});
}

}  // namespace
}  // namespace rendertest
