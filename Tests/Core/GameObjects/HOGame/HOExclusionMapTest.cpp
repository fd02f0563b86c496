// The exclusion map of an HO background: built at load by sampling the hit
// tests of the items (pixel-accurate through generated one-bit masks) and of
// their intersecting objects on a small screen, kept when a saved map comes
// with the scene in either stored form, skipped in a tools hierarchy, and
// queried. Bad input: too many items, dangling link bits, element indices
// past the list.

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/HOGame/HOExclusionWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace projecttest {
namespace {

using ExclEntries = std::vector<uint16_t>;

constexpr uint16_t kExclNext = zk::CHOItemExclusionMap::kJoinedNext;
constexpr uint16_t kExclPrev = zk::CHOItemExclusionMap::kJoinedPrevious;

struct SExclQuery {
    const char* item;
    const char* excluded;  // ExclNames of the answer
};

struct SExclBuildCase {
    const char* what;
    SExclScene scene;
    ExclEntries map;
    std::vector<SExclQuery> queries;
};

SExclBox ExclBox(const std::string& name, zk::vec2 at, zk::vec2 size, EExclMask mask = EExclMask::kFull) {
    return SExclBox{name, at, size, mask, {}, {}};
}

SExclBox ExclLinked(const std::string& name, zk::vec2 at, float size, std::vector<std::string> objects) {
    return SExclBox{name, at, {size, size}, EExclMask::kFull, std::move(objects), {}};
}

// Items 0 and 2 overlap around (25, 25); item 1 stands apart; the stray item
// over item 0 belongs to no background.
SExclScene ExclZeroAndTwo() {
    SExclScene scene;
    scene.items = ExclItems({{10, 10}, {60, 10}, {20, 20}}, 20);
    scene.strays = {ExclBox("Stray", {5, 5}, {30, 30})};
    return scene;
}

// Three pairs that overlap only on a border of the sampled area (x = 0,
// x = 160, y = 120) and one just past it (x from 162 to 166).
SExclScene ExclBorders() {
    SExclScene scene;
    scene.items = {ExclBox("I0", {-2, 48}, {4, 8}),  ExclBox("I1", {-1, 49}, {3, 6}),  ExclBox("I2", {158, 30}, {4, 8}),
                   ExclBox("I3", {159, 31}, {3, 6}), ExclBox("I4", {30, 118}, {8, 4}), ExclBox("I5", {31, 119}, {6, 3}),
                   ExclBox("I6", {162, 60}, {4, 8}), ExclBox("I7", {163, 61}, {3, 6})};
    return scene;
}

// Item 0 names the widget O, which lies over item 4 where item 0 is not.
SExclScene ExclLinkedScene() {
    SExclScene scene;
    scene.objects = {ExclBox("O", {100, 60}, {20, 20})};
    scene.items = {ExclLinked("I0", {10, 10}, 10, {"O"}), ExclBox("I1", {30, 10}, {10, 10}),
                   ExclBox("I2", {50, 10}, {10, 10}), ExclBox("I3", {70, 10}, {10, 10}),
                   ExclBox("I4", {105, 65}, {10, 10})};
    return scene;
}

std::vector<SExclBuildCase> ExclBuildCases() {
    std::vector<SExclBuildCase> cases;
    cases.push_back({"items 0 and 2 overlap",
                     ExclZeroAndTwo(),
                     {kExclNext | 0, kExclPrev | 2},
                     {{"I0", "I2"}, {"I2", "I0"}, {"I1", "-"}, {"Stray", "-"}}});
    SExclScene twin = ExclZeroAndTwo();
    twin.twin = true;
    cases.push_back({"items 0 and 2 overlap, loaded from the binary twin",
                     twin,
                     {kExclNext | 0, kExclPrev | 2},
                     {{"I0", "I2"}, {"I2", "I0"}, {"I1", "-"}}});
    SExclScene apart;
    apart.items = ExclItems({{10, 10}, {60, 10}, {110, 60}}, 20);
    cases.push_back({"no overlaps", apart, {0}, {{"I0", "-"}, {"I1", "-"}, {"I2", "-"}}});
    SExclScene triple;
    triple.items = {ExclBox("I0", {120, 90}, {10, 10}), ExclBox("I1", {10, 10}, {30, 10}),
                    ExclBox("I2", {10, 10}, {30, 10}), ExclBox("I3", {32, 12}, {10, 10})};
    cases.push_back({"the triple (1, 2, 3) absorbs the pair (1, 2)",
                     triple,
                     {kExclNext | 1, kExclNext | kExclPrev | 2, kExclPrev | 3},
                     {{"I1", "I2|I3"}, {"I2", "I1|I3"}, {"I3", "I1|I2"}, {"I0", "-"}}});
    cases.push_back({"item 0's intersecting object over item 4 pairs them as (4, 0)",
                     ExclLinkedScene(),
                     {kExclNext | 4, kExclPrev | 0},
                     {{"I0", "I4"}, {"I4", "I0"}, {"I1", "-"}}});
    SExclScene objects;
    objects.objects = {ExclBox("O1", {100, 60}, {20, 20}), ExclBox("O2", {110, 70}, {20, 20})};
    objects.items = {ExclLinked("I0", {10, 10}, 10, {"O1"}), ExclLinked("I1", {30, 10}, 10, {"O2"}),
                     ExclBox("I2", {50, 10}, {10, 10})};
    // O1 is named first, so it is visited first: at O2 the pair is (1, 0).
    cases.push_back({"two linked objects overlap where no item is hit",
                     objects,
                     {kExclNext | 1, kExclPrev | 0},
                     {{"I0", "I1"}, {"I1", "I0"}, {"I2", "-"}}});
    SExclScene masks;
    masks.items = {ExclBox("I0", {10, 10}, {20, 20}, EExclMask::kLeftHalf),
                   ExclBox("I1", {15, 10}, {20, 20}, EExclMask::kRightHalf)};
    cases.push_back({"rectangles overlap, their masks do not", masks, {0}, {{"I0", "-"}, {"I1", "-"}}});
    SExclScene full = masks;
    full.items[0].mask = full.items[1].mask = EExclMask::kFull;
    cases.push_back(
        {"the same rectangles with full masks", full, {kExclNext | 0, kExclPrev | 1}, {{"I0", "I1"}, {"I1", "I0"}}});
    cases.push_back({"both borders of the sampled area count, nothing past them",
                     ExclBorders(),
                     {kExclNext | 0, kExclPrev | 1, kExclNext | 2, kExclPrev | 3, kExclNext | 4, kExclPrev | 5},
                     {{"I0", "I1"}, {"I3", "I2"}, {"I5", "I4"}, {"I6", "-"}, {"I7", "-"}}});
    return cases;
}

TEST(HOExclusionMapBuild, TableOfScenes) {
    for (const SExclBuildCase& c : ExclBuildCases()) {
        SCOPED_TRACE(c.what);
        ExclusionGame game(c.scene);
        ASSERT_TRUE(game.Ready());
        EXPECT_EQ(game.Map(), c.map);
        for (const SExclQuery& query : c.queries) EXPECT_EQ(game.Excluded(query.item), query.excluded) << query.item;
        // Every item under the background has its position as "Backgr Idx".
        for (size_t i = 0; i < c.scene.items.size(); ++i) {
            auto item = game.Item(c.scene.items[i].name);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->m_BackgrIdx, static_cast<int32_t>(i)) << c.scene.items[i].name;
        }
        for (const SExclBox& stray : c.scene.strays) EXPECT_EQ(game.Item(stray.name)->m_BackgrIdx, -1);
        // The queries found the map built and did not change it.
        EXPECT_EQ(game.Map(), c.map);
    }
}

// Items are indexed depth first: an item under another item comes right
// after it, before the later siblings.
TEST(HOExclusionMapBuild, NestedItemsAreIndexedDepthFirst) {
    SExclScene scene;
    SExclBox inner = ExclBox("Inner", {12, 12}, {4, 4});
    inner.parent = "Outer";
    scene.items = {ExclBox("Outer", {10, 10}, {10, 10}), ExclBox("Later", {40, 10}, {10, 10}), inner};
    ExclusionGame game(scene);
    ASSERT_TRUE(game.Ready());
    EXPECT_EQ(game.Item("Outer")->m_BackgrIdx, 0);
    EXPECT_EQ(game.Item("Inner")->m_BackgrIdx, 1);
    EXPECT_EQ(game.Item("Later")->m_BackgrIdx, 2);
    EXPECT_EQ(ExclNames(game.Background()->GetItems()), "Outer|Inner|Later");
    EXPECT_EQ(game.Map(), (ExclEntries{kExclNext | 0, kExclPrev | 1}));
    EXPECT_EQ(game.Excluded("Inner"), "Outer");
}

// A rebuild of the same scene gives the same map, and it runs in its own
// profiler sample.
TEST(HOExclusionMapBuild, RebuildIsRepeatableAndProfiled) {
    ExclusionGame game(ExclLinkedScene());
    ASSERT_TRUE(game.Ready());
    const ExclEntries built = game.Map();
    ASSERT_EQ(built, (ExclEntries{kExclNext | 4, kExclPrev | 0}));
    auto background = game.Background();
    // Hits of the build's sample anywhere in this thread's call tree.
    using SampleNode = zk::Internal::ProfilerDetails::SampleNode;
    const auto hits = [] {
        uint32_t count = 0;
        std::function<void(const SampleNode*)> walk = [&](const SampleNode* node) {
            if (std::strcmp(node->name, "CHOItemExclusionMap::Build") == 0) count += node->hits;
            for (const SampleNode* child : node->children) walk(child);
        };
        walk(zk::Profiler::GetProfiler()->GetThreadRecord().root);
        return count;
    };
    const uint32_t before = hits();
    for (auto* item : {game.Item("I0").get(), game.Item("I4").get()}) item->m_BackgrIdx = 7;
    EXPECT_TRUE(zk::CHOItemExclusionMap(background->m_ExclusionMap).Build(*background, background->GetItems()));
    EXPECT_EQ(hits(), before + 1);
    EXPECT_EQ(background->m_ExclusionMap, built);
    EXPECT_EQ(game.Item("I0")->m_BackgrIdx, 0);
    EXPECT_EQ(game.Item("I4")->m_BackgrIdx, 4);
    // A query on a built map does not build again.
    EXPECT_EQ(game.Excluded("I4"), "I0");
    EXPECT_EQ(hits(), before + 1);
}

// A map saved with the scene is used as loaded, in either stored form, even
// where it no longer matches the items (here 0 and 2 overlap, the saved map
// pairs 1 and 2).
TEST(HOExclusionMapLoad, SavedMapIsNotRebuilt) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        SExclScene scene = ExclZeroAndTwo();
        scene.savedMap = {kExclNext | 1, kExclPrev | 2};
        scene.savedIndices = {0, 1, 2};
        scene.twin = twin;
        ExclusionGame game(scene);
        ASSERT_TRUE(game.Ready());
        EXPECT_EQ(game.Map(), (ExclEntries{kExclNext | 1, kExclPrev | 2}));
        EXPECT_EQ(game.Excluded("I1"), "I2");
        EXPECT_EQ(game.Excluded("I2"), "I1");
        EXPECT_EQ(game.Excluded("I0"), "-");
        EXPECT_EQ(ExclNames(game.Background()->GetItems()), "I0|I1|I2");
        // The map file holds the text form.
        const std::string text = ZarnelTest::ReadFileBytes(game.world.Game() + "/level1.morlmap");
        EXPECT_NE(text.find("4097|8194"), std::string::npos);
    }
}

// With the first construction flag and without the second the background
// neither collects its items nor builds; its query then does both.
TEST(HOExclusionMapLoad, ConstructionFlagsDecideTheBuildAtLoad) {
    struct SFlags {
        bool first;
        bool second;
        bool built;
    };
    SExclScene scene = ExclZeroAndTwo();
    scene.enter = false;
    ExclusionGame game(scene);
    ASSERT_TRUE(game.Ready());
    for (const SFlags& flags : {SFlags{false, false, true}, SFlags{true, false, false}, SFlags{true, true, true},
                                SFlags{false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "flags " << flags.first << flags.second);
        std::shared_ptr<zk::CHierarchy> map = game.LoadWithFlags(flags.first, flags.second);
        ASSERT_TRUE(map);
        auto background = FindAs<zk::CHOBackground>(map, "Background");
        auto item = FindAs<zk::CHOGameItem>(map, "I0");
        ASSERT_TRUE(background && item);
        const ExclEntries built{kExclNext | 0, kExclPrev | 2};
        EXPECT_EQ(background->m_ExclusionMap, flags.built ? built : ExclEntries{});
        EXPECT_EQ(ExclNames(background->GetItems()), flags.built ? "I0|I1|I2" : "-");
        EXPECT_EQ(item->m_BackgrIdx, flags.built ? 0 : -1);
        std::vector<std::shared_ptr<zk::CHOGameItem>> out;
        background->GetExcludedItems(item, out);
        EXPECT_EQ(ExclNames(out), "I2");
        EXPECT_EQ(background->m_ExclusionMap, built);
        map->Finalize();
    }
}

TEST(HOExclusionMapBadInput, TooManyItemsAreRefused) {
    SExclScene scene;
    scene.items = ExclItems({{10, 10}, {20, 20}}, 20);
    scene.fillers = 4998;
    ZK_NS::TestSupport::LogCapture log;
    ExclusionGame game(scene);
    ASSERT_TRUE(game.Ready());
    ASSERT_EQ(game.Background()->GetItems().size(), 5000u);
    EXPECT_EQ(game.Map(), ExclEntries{0});
    bool refused = false;
    for (const std::string& message : log.Messages('e'))
        refused = refused || (message.find("Background") != std::string::npos &&
                              message.find("5000 HO items") != std::string::npos);
    EXPECT_TRUE(refused);
    // Nothing was indexed, and the map counts as built: no query finds an
    // exclusion, none builds again.
    EXPECT_EQ(game.Item("I0")->m_BackgrIdx, -1);
    EXPECT_EQ(game.Excluded("I0"), "-");
    EXPECT_EQ(game.Map(), ExclEntries{0});
}

struct SExclDanglingCase {
    const char* what;
    ExclEntries map;
    int index;
    std::vector<int> excluded;
};

// Maps from data need not be well formed: links that lead past either end
// stop there.
TEST(HOExclusionMapBadInput, DanglingLinkBits) {
    const SExclDanglingCase cases[] = {
        {"a first entry joined to the previous", {kExclPrev | 3, kExclNext | 1, kExclPrev | 2}, 3, {}},
        {"the pair after it", {kExclPrev | 3, kExclNext | 1, kExclPrev | 2}, 2, {1}},
        {"a last entry joined to the next", {kExclNext | 1, kExclPrev | 2, kExclNext | 5}, 5, {}},
        {"an open group runs to the end", {kExclNext | 1, kExclNext | 2}, 1, {2}},
        {"the end of an open group", {kExclNext | 1, kExclNext | 2}, 2, {}},
        {"an index in two groups", {kExclNext | 1, kExclPrev | 2, kExclNext | 4, kExclPrev | 1}, 1, {2, 4}},
        {"the not-yet-indexed item", {kExclNext | 0, kExclPrev | 0x0FFF}, -1, {}},
        {"the index past 12 bits matches nothing", {kExclNext | 0, kExclPrev | 1}, 4096, {}},
        {"the built map without overlaps", {0}, 0, {}},
        {"the empty map", {}, 0, {}},
    };
    for (const SExclDanglingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExclEntries entries = c.map;
        zk::CHOItemExclusionMap map(entries);
        EXPECT_EQ(map.GetExcludedIndices(c.index), c.excluded);
        EXPECT_EQ(entries, c.map);
    }
}

// The item query answers only indices that name an item of the list.
TEST(HOExclusionMapBadInput, IndicesPastTheItemListAreSkipped) {
    ExclusionGame game(ExclZeroAndTwo());
    ASSERT_TRUE(game.Ready());
    auto background = game.Background();
    background->m_ExclusionMap = {kExclNext | 0, kExclNext | kExclPrev | 7, kExclPrev | 2};
    EXPECT_EQ(game.Excluded("I0"), "I2");
    EXPECT_EQ(game.Excluded("I2"), "I0");
}

TEST(HOExclusionMapEncode, GroupsAndLinkBits) {
    ExclEntries entries{9, 9};
    zk::CHOItemExclusionMap map(entries);
    map.Encode({{1, 2, 3}, {4095, 0}, {7}});
    // The lone index would dangle and is left out.
    EXPECT_EQ(entries, (ExclEntries{kExclNext | 1, kExclNext | kExclPrev | 2, kExclPrev | 3, kExclNext | 0x0FFF,
                                    kExclPrev | 0}));
    map.Encode({});
    EXPECT_EQ(entries, ExclEntries{0});
}

// The field "Exclusion map" as the editor and the loaders use it.
class HOExclusionMapField : public ::testing::Test {
protected:
    void SetUp() override {
        field = zk::CHOBackground::GetStaticTypeInfo()->FindField("Exclusion map");
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->IsVector());
        ASSERT_TRUE(game.Ready());
        background = game.Background();
    }
    std::string Text() {
        std::string text;
        EXPECT_TRUE(field->ToString(background.get(), text));
        return text;
    }

    ExclusionGame game{ExclZeroAndTwo()};
    zk::FieldPtr field;
    std::shared_ptr<zk::CHOBackground> background;
};

// A list of unsigned shorts, saved state (flag 1), without description or
// group.
TEST_F(HOExclusionMapField, Declaration) {
    EXPECT_EQ(field->GetValueType().modifier, zk::kTypeModList);
    EXPECT_EQ(field->GetValueType().type.lock(), zk::BasicTypeOf<uint16_t>());
    EXPECT_TRUE(field->HasFlags(zk::kFieldFlag1));
    EXPECT_EQ(field->GetDescription(), "");
    EXPECT_EQ(field->GetGroup(), "");
}

TEST_F(HOExclusionMapField, TextForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"1|5|7", "1|5|7"}, {"1||2", "1|2"}, {"70000", "4464"}, {"-1", "65535"}, {"", ""}, {"|", ""}, {"x|3", "0|3"},
    };
    for (const auto& [input, output] : cases) {
        SCOPED_TRACE(input);
        ASSERT_TRUE(field->FromString(background.get(), input, 0));
        EXPECT_EQ(Text(), output);
    }
    ASSERT_TRUE(field->FromString(background.get(), "1|5|7", 0));
    EXPECT_EQ(background->m_ExclusionMap, (ExclEntries{1, 5, 7}));
    EXPECT_FALSE(field->IsDefault(background.get()));
    ASSERT_TRUE(field->FromString(background.get(), "", 0));
    EXPECT_TRUE(background->m_ExclusionMap.empty());
    EXPECT_TRUE(field->IsDefault(background.get()));
}

TEST_F(HOExclusionMapField, ElementIndicesPastTheListAreRefused) {
    background->m_ExclusionMap = {4096, 8194};
    const ExclEntries before = background->m_ExclusionMap;
    ZK_NS::TestSupport::LogCapture log;
    const uint16_t value = 5;
    uint16_t out = 0;
    std::string text;
    EXPECT_FALSE(field->GetItem(background.get(), 2, &out));
    EXPECT_FALSE(field->SetItem(background.get(), 2, &value, 0));
    EXPECT_FALSE(field->GetItemAsString(background.get(), 2, text));
    EXPECT_FALSE(field->SetItemFromString(background.get(), 2, "5", 0));
    EXPECT_FALSE(field->InsertItem(background.get(), 3, &value, 0));
    EXPECT_FALSE(field->InsertItemFromString(background.get(), 3, "5", 0));
    EXPECT_FALSE(field->RemoveItem(background.get(), 2));
    EXPECT_FALSE(field->MoveItemUp(background.get(), 0));
    EXPECT_FALSE(field->MoveItemDown(background.get(), 1));
    EXPECT_FALSE(field->MoveItemUp(background.get(), 5));
    EXPECT_FALSE(field->MoveItemDown(background.get(), 5));
    EXPECT_EQ(background->m_ExclusionMap, before);
    EXPECT_FALSE(log.Messages('w').empty());
    background->m_ExclusionMap.clear();
    EXPECT_FALSE(field->RemoveLastItem(background.get()));
    EXPECT_TRUE(background->m_ExclusionMap.empty());
}

TEST_F(HOExclusionMapField, ElementOperations) {
    background->m_ExclusionMap = {1, 2};
    const uint16_t value = 9;
    uint16_t out = 0;
    std::string text;
    EXPECT_TRUE(field->InsertItemFromString(background.get(), 0, "70000", 0));  // 4464 before 1
    EXPECT_TRUE(field->InsertItem(background.get(), 3, &value, 0));             // at the end
    EXPECT_TRUE(field->AddItemFromString(background.get(), "-1", 0));
    EXPECT_EQ(Text(), "4464|1|2|9|65535");
    EXPECT_EQ(field->GetItemCount(background.get()), 5u);
    EXPECT_TRUE(field->GetItem(background.get(), 3, &out));
    EXPECT_EQ(out, 9);
    EXPECT_TRUE(field->GetItemAsString(background.get(), 4, text));
    EXPECT_EQ(text, "65535");
    EXPECT_TRUE(field->SetItemFromString(background.get(), 1, "8193", 0));
    EXPECT_TRUE(field->MoveItemUp(background.get(), 1));
    EXPECT_TRUE(field->MoveItemDown(background.get(), 2));
    EXPECT_EQ(Text(), "8193|4464|9|2|65535");
    EXPECT_TRUE(field->RemoveItem(background.get(), 0));
    EXPECT_TRUE(field->RemoveLastItem(background.get()));
    EXPECT_EQ(Text(), "4464|9|2");
    EXPECT_TRUE(field->Resize(background.get(), 1));
    EXPECT_EQ(Text(), "4464");
    // One element moves nowhere.
    EXPECT_FALSE(field->MoveItemUp(background.get(), 0));
    EXPECT_FALSE(field->MoveItemDown(background.get(), 0));
    EXPECT_EQ(Text(), "4464");
}

}  // namespace
}  // namespace projecttest
