// Morphing-object managers on map files loaded through the real loader: the
// count of a group across two loaded scenes (objects of another group left
// out), the three label styles with and without prefixes (the caption text,
// the setter that took it and what the label shows through the dictionary),
// the events, effect copies and group achievement of each collection, the
// same count whether the manager loads before or after its objects (objects
// collected, or listed by an achievement, counted and hidden at load), two
// managers of one group, the glyphs the labels need, and "Collected" kept by
// a real saved game.

#include "Tests/Core/GameObjects/MorphingObjects/MorphingWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/AchievementsProject.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace morphingtest {
namespace {

using Texts = std::vector<std::string>;

const std::string kMmtReef = "reef.morlmap";
const std::string kMmtCove = "cove.morlmap";
const std::string kMmtHud = "hud.morlmap";
const std::string kMmtHud2 = "hud2.morlmap";
constexpr float kMmtLong = 1000.0f;
// Shown at once and for good: no hidden time.
const SMorphingTimes kMmtStaysShown{0.0f, 0.0f, kMmtLong, kMmtLong, 1.0f};

// The game.json of worlds that open a project.
constexpr const char* kMmtProjectJson = R"({"SALES_MODEL": "Full"})";

const ZarnelTest::DictionaryRows kMmtWords = {
    {"MO_ALL", "Shells:"}, {"MO_FOUND", "Found:"}, {"MO_RATIO", "Ratio:"}, {"/", "of"}};

// The reef: Shell and Pearl of the group, and Crab of another group; the
// cove: Coral of the group.
void MmtWriteScenes(MorphingWorld& world, int32_t group,
                    const std::function<void(FileBuilder&, const std::string&, zk::CMorphingObject&)>& adjust = {}) {
    world.Write(kMmtReef, [&](FileBuilder& map) {
        zk::HierarchyObjectPtr board = AddBoard(map);
        auto shell = AddMorphing(map, "Shell", board, group, {100, 100}, kMmtStaysShown);
        auto pearl = AddMorphing(map, "Pearl", board, group, {300, 100}, kMmtStaysShown);
        auto crab = AddMorphing(map, "Crab", board, group + 1, {500, 100}, kMmtStaysShown);
        for (const auto& object : {shell, pearl})
            AddHeard(map, object->GetObjectSelf(), "OnCollect", object->GetName() + " OnCollect");
        for (const auto& object : {shell, pearl, crab})
            if (adjust) adjust(map, kMmtReef, *object);
    });
    world.Write(kMmtCove, [&](FileBuilder& map) {
        auto coral = AddMorphing(map, "Coral", AddBoard(map), group, {700, 300}, kMmtStaysShown);
        AddHeard(map, coral->GetObjectSelf(), "OnCollect", "Coral OnCollect");
        if (adjust) adjust(map, kMmtCove, *coral);
    });
}

struct SMmtHudOptions {
    int32_t group = 0;
    bool prefixes = true;
    std::string keeper = "Keeper";
    bool effect = false;
    bool gameRoot = true;
    // The identity of a group achievement kept by a project's achievements;
    // without one the HUD keeps its own container and achievement.
    std::string achievement;
};

// The project's achievements with the group's achievement
// "GroupAchievement" of the count; its identity as reference text.
std::string MmtGroupAchievement(projecttest::AchievementsLayout& layout, int32_t count, bool unique = true) {
    auto all = layout.map.Add<zk::CEventAchievement>("GroupAchievement", layout.container->GetObjectSelf());
    all->m_Count = count;
    all->m_Unique = unique;
    return zk::MORL_GUID::ToString(*all->GetGuid());
}

// The HUD: labels All0/All1, Found0/Found1 and Ratio0/Ratio1 in the
// manager's three lists (one prefix per list when asked for, so that the
// second label of each shows the bare form), the group's achievement and,
// when asked, the collect effect.
void MmtWriteHud(MorphingWorld& world, const std::string& file, const SMmtHudOptions& options) {
    world.Write(file, [&](FileBuilder& map) {
        if (!options.gameRoot)
            if (auto first = zk::CHierarchyObject::From(map.Root())->FindProperty("FirstEnter", ""))
                first->SetBool(false);
        zk::HierarchyObjectPtr hud = AddBoard(map, "Hud");
        auto keeper = map.Add<zk::CMorphingObjectsManager>(options.keeper);
        keeper->m_GroupID = options.group;
        const auto labels = [&](const char* stem, std::vector<zk::reference_ptr<zk::CLabel>>& list) {
            for (int i = 0; i < 2; ++i) {
                auto label = map.Add<zk::CLabel>(stem + std::to_string(i), hud);
                label->SetFont("Sans");
                label->SetTranslatedCaption("untouched");
                list.emplace_back(label->GetSelf());
            }
        };
        labels("All", keeper->m_AllMOCountLabels);
        labels("Found", keeper->m_CollectedMOCountLabels);
        labels("Ratio", keeper->m_CollectedAllMOCountLabels);
        if (options.prefixes) {
            keeper->m_AllMOCountLabelPrefix = {"MO_ALL"};
            keeper->m_CollectedMOCountLabelPrefix = {"MO_FOUND"};
            keeper->m_CollectedAllMOCountLabelPrefix = {"MO_RATIO"};
        }
        AddHeard(map, keeper->GetObjectSelf(), "OnCollect", options.keeper + " OnCollect");
        AddHeard(map, keeper->GetObjectSelf(), "OnCollectAll", options.keeper + " OnCollectAll");
        if (!options.achievement.empty()) {
            keeper->m_AllMOAchievement.FromString(options.achievement);
        } else {
            auto container = map.Add<zk::CAchievementContainer>("Achievements");
            auto all = map.Add<zk::CEventAchievement>("GroupAchievement", container->GetObjectSelf());
            all->m_Count = 3;
            keeper->m_AllMOAchievement = all->GetSelf();
        }
        if (options.effect) {
            auto effect = map.Add<zk::CParticleEffect2D>("Sparkle", hud);
            effect->SetEffectFile("sparkle.zarneleffect");
            keeper->m_CollectFX = effect->GetSelf();
        }
    });
}

TEST(MorphingManagerDeclaration, TheFieldsAndEventsAreRegisteredInOrderWithTheirDefaults) {
    using zk::kFieldDisplayedText;
    using zk::kFieldDropDown;
    using zk::kFieldFlag1;
    actiontest::ExpectDeclaredFields({{"CMorphingObjectsManager",
                                       {{"All MO count labels", 0, ""},
                                        {"Collected MO count labels", 0, ""},
                                        {"Collected/All MO count labels", 0, ""},
                                        {"All MO count label prefix", kFieldDisplayedText, ""},
                                        {"Collected MO count label prefix", kFieldDisplayedText, ""},
                                        {"Collected/All MO count label prefix", kFieldDisplayedText, ""},
                                        {"Separator", kFieldDisplayedText, ""},
                                        {"Collect FX", 0, ""},
                                        {"Group ID", 0, ""},
                                        {"All MO Achievement", 0, ""},
                                        {"Collected MO count", kFieldFlag1, ""},
                                        {"Events.OnCollect", kFieldDropDown, ""},
                                        {"Events.OnCollectAll", kFieldDropDown, ""}}}},
                                     kFieldFlag1 | kFieldDisplayedText | kFieldDropDown);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMorphingObjectsManager", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject");
    for (const char* event : {"Events.OnCollect", "Events.OnCollectAll"}) {
        const zk::FieldPtr entry = type->FindField(event);
        ASSERT_TRUE(entry) << event;
        EXPECT_EQ(entry->GetCategory(), "Events");
        EXPECT_EQ(entry->GetDropDownProvider(), &zk::ActionClassDropDownProvider);
    }
    const zk::CMorphingObjectsManager fresh;
    EXPECT_EQ(fresh.m_Separator, "/");
    EXPECT_EQ(fresh.m_GroupID, 0);
    EXPECT_EQ(fresh.m_CollectedMOCount, 0);
    EXPECT_TRUE(fresh.m_AllMOCountLabels.empty() && fresh.m_AllMOCountLabelPrefix.empty());
}

TEST(MorphingManagerAchievement, AUniqueAchievementTakesEachObjectOnceAndListsIt) {
    const struct {
        bool unique;
        int counted;
        bool listed;
    } rows[] = {{true, 1, true}, {false, 2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unique ? "unique" : "not unique");
        MorphingWorld world({}, kMmtProjectJson);
        projecttest::AchievementsProject achievements(world.project, [&](projecttest::AchievementsLayout& layout) {
            MmtGroupAchievement(layout, 5, row.unique);
        });
        ASSERT_TRUE(achievements.Ready());
        achievements.Play("Content_SE");
        world.Write(kMmtReef, [&](FileBuilder& map) { AddMorphing(map, "Shell", AddBoard(map), 36, {0, 0}); });
        ASSERT_TRUE(world.Load(kMmtReef));
        auto shell = world.Find<zk::CMorphingObject>(kMmtReef, "Shell");
        auto all = achievements.Get<zk::CEventAchievement>("GroupAchievement");
        ASSERT_TRUE(shell && all);
        EXPECT_FALSE(all->IsObjectListed(shell->GetObjectSelf()));
        // Each contribution is counted when the project delivers it.
        for (int i = 0; i < 2; ++i) {
            all->Collect(shell->GetObjectSelf());
            achievements.Deliver();
        }
        EXPECT_EQ(all->m_RepetitionCount, row.counted);
        EXPECT_EQ(all->IsObjectListed(shell->GetObjectSelf()), row.listed);
        EXPECT_FALSE(all->IsObjectListed(all->GetObjectSelf())) << "another identity";
        EXPECT_FALSE(all->IsObjectListed(nullptr));
    }
}

struct SMmtLabel {
    std::string caption;
    bool translated;  // SetCaption: the caption is a key or holds references
    std::string shown;
};

SMmtLabel MmtRead(MorphingWorld& world, const std::string& name) {
    auto label = world.Find<zk::CLabel>(kMmtHud, name);
    if (!label) return {"(missing)", false, ""};
    return {label->GetCaption(), label->IsTranslateText(), label->BuildDisplayText()};
}

void MmtExpectLabel(MorphingWorld& world, const std::string& name, const SMmtLabel& expected) {
    SCOPED_TRACE(name);
    const SMmtLabel read = MmtRead(world, name);
    EXPECT_EQ(read.caption, expected.caption);
    EXPECT_EQ(read.translated, expected.translated);
    EXPECT_EQ(read.shown, expected.shown);
}

void MmtLoadAll(MorphingWorld& world) {
    for (const std::string& file : {kMmtReef, kMmtCove, kMmtHud}) ASSERT_TRUE(world.Load(file)) << file;
}

// Every phase starts shown after this seed (u > 0).
void MmtEnter(MorphingWorld& world, const std::string& file) {
    zk::SRand(12345);
    ASSERT_GT(SeededFraction(12345, 0), 0.0f);
    world.Map(file)->EnterLocation();
}

struct SMmtLabelCase {
    const char* what;
    bool prefixes;
    SMmtLabel all0, all1, found0, found1, ratio0, ratio1;
};

TEST(MorphingManagerLabels, TheThreeStylesReadTheGroupsCountsAcrossScenesWithTheRightSetter) {
    const SMmtLabelCase cases[] = {
        {"with a prefix for the first label of each list",
         true,
         {"$(MO_ALL)3", true, "Shells:3"},
         {"3", false, "3"},
         {"$(MO_FOUND)0", true, "Found:0"},
         {"0", false, "0"},
         {"$(MO_RATIO)0$(/)3", true, "Ratio:0of3"},
         {"0$(/)3", true, "0of3"}},
        {"without prefixes",
         false,
         {"3", false, "3"},
         {"3", false, "3"},
         {"0", false, "0"},
         {"0", false, "0"},
         {"0$(/)3", true, "0of3"},
         {"0$(/)3", true, "0of3"}},
    };
    for (const SMmtLabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        MorphingWorld world(kMmtWords);
        MmtWriteScenes(world, 20);
        MmtWriteHud(world, kMmtHud, {20, c.prefixes});
        MmtLoadAll(world);
        EXPECT_EQ(zk::GetGroupObjectCount(20), 3) << "two in the reef, one in the cove";
        EXPECT_EQ(zk::GetGroupObjectCount(21), 1) << "the crab counts in its own group";
        MmtEnter(world, kMmtHud);
        MmtExpectLabel(world, "All0", c.all0);
        MmtExpectLabel(world, "All1", c.all1);
        MmtExpectLabel(world, "Found0", c.found0);
        MmtExpectLabel(world, "Found1", c.found1);
        MmtExpectLabel(world, "Ratio0", c.ratio0);
        MmtExpectLabel(world, "Ratio1", c.ratio1);
    }
}

TEST(MorphingManagerLabels, OutsideAGameRootOnlyTheCollectedLabelsAreWritten) {
    MorphingWorld world(kMmtWords);
    MmtWriteScenes(world, 22);
    SMmtHudOptions options{22, false};
    options.gameRoot = false;
    MmtWriteHud(world, kMmtHud, options);
    MmtLoadAll(world);
    MmtEnter(world, kMmtHud);
    MmtExpectLabel(world, "All0", {"untouched", false, "untouched"});
    MmtExpectLabel(world, "Found0", {"0", false, "0"});
    MmtExpectLabel(world, "Ratio0", {"0$(/)3", true, "0of3"});
}

TEST(MorphingManagerCollect, EachCollectionCountsFiresTheEventsCopiesTheEffectAndFeedsTheGroupAchievement) {
    MorphingWorld world(kMmtWords, kMmtProjectJson);
    fxtest::SEffectFileContent sparkle;
    zk::SEmitter2DDesc emitter;
    emitter.particleFrequency = 40.0f;
    emitter.duration = 0.2f;
    emitter.lifeTime = {0.2f, 0.2f, 0.2f, false, false};
    sparkle.emitters = {emitter};
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Game() + "/sparkle.zarneleffect",
                                           fxtest::CEffectFileWriter::Write(sparkle, 3)));
    world.project.fileSystem->Rescan(nullptr);
    SMmtHudOptions options{24, false};
    projecttest::AchievementsProject achievements(world.project, [&options](projecttest::AchievementsLayout& layout) {
        options.achievement = MmtGroupAchievement(layout, 3);
    });
    ASSERT_TRUE(achievements.Ready());
    achievements.Play("Content_SE");
    MmtWriteScenes(world, 24);
    options.effect = true;
    MmtWriteHud(world, kMmtHud, options);
    MmtLoadAll(world);
    for (const std::string& file : {kMmtHud, kMmtReef, kMmtCove}) MmtEnter(world, file);
    world.Heard();
    auto keeper = world.Find<zk::CMorphingObjectsManager>(kMmtHud, "Keeper");
    auto all = achievements.Get<zk::CEventAchievement>("GroupAchievement");
    ASSERT_TRUE(keeper && all);
    ASSERT_TRUE(world.Find<zk::CParticleEffect2D>(kMmtHud, "Sparkle")->GetEffectInstance()) << "a real effect";

    const struct {
        std::string file;
        std::string object;
        zk::vec2 at;
        Texts heard;
    } steps[] = {
        {kMmtReef, "Pearl", {350, 150}, {"Keeper OnCollect", "Pearl OnCollect"}},
        {kMmtCove, "Coral", {750, 350}, {"Keeper OnCollect", "Coral OnCollect"}},
        {kMmtReef, "Shell", {150, 150}, {"Keeper OnCollect", "Keeper OnCollectAll", "Shell OnCollect"}},
    };
    int collected = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.object);
        auto object = world.Find<zk::CMorphingObject>(step.file, step.object);
        ASSERT_TRUE(object);
        world.Click(step.file, step.at, 0);
        ASSERT_TRUE(object->IsCollected());
        ++collected;
        // The manager hears it before the object's own event.
        EXPECT_EQ(world.Heard(), step.heard);
        EXPECT_EQ(keeper->m_CollectedMOCount, collected);
        const std::string count = std::to_string(collected);
        MmtExpectLabel(world, "Found0", {count, false, count});
        MmtExpectLabel(world, "Ratio0", {count + "$(/)3", true, count + "of3"});
        achievements.Deliver();
        EXPECT_EQ(all->m_RepetitionCount, collected) << "fed on every collection";
        EXPECT_TRUE(all->IsObjectListed(object->GetObjectSelf()));

        // A copy of the effect beside the object, where it stands.
        std::vector<std::shared_ptr<zk::CParticleEffect2D>> copies;
        zk::CHierarchyObject::From(object->GetParent())->CollectDescendants(copies);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0]->GetParent(), object->GetParent());
        EXPECT_FLOAT_EQ(copies[0]->GetPosition().x, object->GetPosition().x);
        EXPECT_FLOAT_EQ(copies[0]->GetPosition().y, object->GetPosition().y);
        EXPECT_TRUE(copies[0]->IsPlaying());
        EXPECT_NE(copies[0]->GetBoolFields() & zk::CParticleEffect2D::kAutoDeleteBit, 0u);
        // It ends and goes by itself.
        world.Frames(step.file, 20);
        copies.clear();
        zk::CHierarchyObject::From(object->GetParent())->CollectDescendants(copies);
        EXPECT_TRUE(copies.empty());
    }
    EXPECT_TRUE(world.Find<zk::CParticleEffect2D>(kMmtHud, "Sparkle")) << "the template stays";

    // The crab belongs to no manager: collected without a report.
    world.Click(kMmtReef, {550, 150}, 0);
    EXPECT_TRUE(world.Find<zk::CMorphingObject>(kMmtReef, "Crab")->IsCollected());
    EXPECT_EQ(keeper->m_CollectedMOCount, 3);
    achievements.Deliver();
    EXPECT_EQ(all->m_RepetitionCount, 3);
    EXPECT_TRUE(all->IsCompleted());
    EXPECT_TRUE(world.Heard().empty());
}

struct SMmtOrderCase {
    const char* what;
    bool managerFirst;
};

TEST(MorphingManagerLoad, CollectedAndListedObjectsCountTheSameWhetherTheManagerLoadsBeforeOrAfterThem) {
    const SMmtOrderCase cases[] = {{"manager loaded first", true}, {"manager loaded last", false}};
    for (const SMmtOrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        MorphingWorld world(kMmtWords);
        // Shell was collected; the group's achievement lists Pearl; Coral's
        // own achievement lists it; Crab (another group) is collected too.
        std::string pearlGuid;
        MmtWriteScenes(world, 26, [&](FileBuilder& map, const std::string& file, zk::CMorphingObject& object) {
            if (object.GetName() == "Shell" || object.GetName() == "Crab") object.SetCollected(true);
            if (object.GetName() == "Pearl") pearlGuid = zk::MORL_GUID::ToString(*object.GetGuid());
            if (file == kMmtCove) {
                auto own = map.Add<zk::CEventAchievement>("CoralAchievement");
                own->AddVisitedObject(object.GetObjectSelf());
                object.m_ThisMOAchievement = own->GetSelf();
            }
        });
        MmtWriteHud(world, kMmtHud, {26, false});
        {
            // The group's achievement as a saved game keeps it: Pearl visited.
            std::shared_ptr<zk::CHierarchy> hud = world.Load(kMmtHud);
            ASSERT_TRUE(hud);
            auto all = world.Find<zk::CEventAchievement>(kMmtHud, "GroupAchievement");
            ASSERT_TRUE(all);
            all->m_VisitedObjects.emplace_back();
            all->m_VisitedObjects.back().FromString(pearlGuid);
            ASSERT_TRUE(hud->Save(kMmtHud, world.Game()));
            world.Unload(kMmtHud);
        }
        const std::vector<std::string> order = c.managerFirst ? std::vector<std::string>{kMmtHud, kMmtReef, kMmtCove}
                                                              : std::vector<std::string>{kMmtReef, kMmtCove, kMmtHud};
        for (const std::string& file : order) ASSERT_TRUE(world.Load(file)) << file;
        auto keeper = world.Find<zk::CMorphingObjectsManager>(kMmtHud, "Keeper");
        ASSERT_TRUE(keeper);
        EXPECT_EQ(keeper->m_CollectedMOCount, 3);
        const struct {
            std::string file;
            const char* object;
            bool counted;
        } objects[] = {
            {kMmtReef, "Shell", true}, {kMmtReef, "Pearl", true}, {kMmtCove, "Coral", true}, {kMmtReef, "Crab", true}};
        for (const auto& row : objects) {
            SCOPED_TRACE(row.object);
            auto object = world.Find<zk::CMorphingObject>(row.file, row.object);
            ASSERT_TRUE(object);
            EXPECT_TRUE(object->IsCollected());
            if (std::string(row.object) == "Crab") {
                EXPECT_TRUE(object->IsVisibleLocal()) << "no manager of its group hid it";
                continue;
            }
            EXPECT_TRUE(object->IsNoInput());
            EXPECT_FALSE(object->IsVisibleLocal());
        }
        // Entering leaves them alone; the labels read the recount.
        MmtEnter(world, kMmtReef);
        EXPECT_TRUE(world.Find<zk::CMorphingObject>(kMmtReef, "Pearl")->IsNoInput());
        MmtEnter(world, kMmtHud);
        MmtExpectLabel(world, "Ratio0", {"3$(/)3", true, "3of3"});
    }
}

TEST(MorphingManagerLoad, AnAchievementWithoutItsListFlagListsNothing) {
    MorphingWorld world;
    MmtWriteScenes(world, 28, [](FileBuilder& map, const std::string&, zk::CMorphingObject& object) {
        auto own = map.Add<zk::CEventAchievement>(object.GetName() + "Achievement");
        own->AddVisitedObject(object.GetObjectSelf());
        // Without "Unique" the list is not kept, and not read.
        if (object.GetName() == "Pearl") own->m_Unique = false;
        object.m_ThisMOAchievement = own->GetSelf();
    });
    MmtWriteHud(world, kMmtHud, {28, false});
    MmtLoadAll(world);
    auto keeper = world.Find<zk::CMorphingObjectsManager>(kMmtHud, "Keeper");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->m_CollectedMOCount, 2) << "Shell and Coral";
    EXPECT_TRUE(world.Find<zk::CMorphingObject>(kMmtReef, "Shell")->IsCounted());
    EXPECT_FALSE(world.Find<zk::CMorphingObject>(kMmtReef, "Pearl")->IsCounted());
    EXPECT_FALSE(world.Find<zk::CMorphingObject>(kMmtReef, "Pearl")->IsCollected());
}

TEST(MorphingManagerLoad, TheLastManagerLoadedHearsTheGroupAndUnloadingTheFirstKeepsIt) {
    MorphingWorld world(kMmtWords);
    MmtWriteScenes(world, 30);
    MmtWriteHud(world, kMmtHud, {30, false, "First"});
    MmtWriteHud(world, kMmtHud2, {30, false, "Second"});
    for (const std::string& file : {kMmtReef, kMmtHud, kMmtHud2}) ASSERT_TRUE(world.Load(file));
    auto first = world.Find<zk::CMorphingObjectsManager>(kMmtHud, "First");
    auto second = world.Find<zk::CMorphingObjectsManager>(kMmtHud2, "Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(zk::FindGroupManager(30), second);
    MmtEnter(world, kMmtReef);
    world.Heard();

    world.Click(kMmtReef, {150, 150}, 0);
    EXPECT_EQ(world.Heard(), (Texts{"Second OnCollect", "Shell OnCollect"}));
    EXPECT_EQ(second->m_CollectedMOCount, 1);
    EXPECT_EQ(first->m_CollectedMOCount, 0);

    world.Unload(kMmtHud);
    EXPECT_EQ(zk::FindGroupManager(30), second) << "the first leaves the second's entry alone";
    world.Unload(kMmtHud2);
    EXPECT_FALSE(zk::FindGroupManager(30));
    // Without a manager the collection goes unreported.
    world.Click(kMmtReef, {350, 150}, 0);
    EXPECT_TRUE(world.Find<zk::CMorphingObject>(kMmtReef, "Pearl")->IsCollected());
    EXPECT_EQ(world.Heard(), Texts{"Pearl OnCollect"});
    second.reset();
    first.reset();
    // A loaded manager again: it recounts what is loaded.
    ASSERT_TRUE(world.Load(kMmtHud));
    EXPECT_EQ(world.Find<zk::CMorphingObjectsManager>(kMmtHud, "First")->m_CollectedMOCount, 2);
}

TEST(MorphingManagerLoad, UnloadingAScenePutsItsObjectsOutOfTheCount) {
    MorphingWorld world(kMmtWords);
    MmtWriteScenes(world, 32);
    MmtWriteHud(world, kMmtHud, {32, false});
    MmtLoadAll(world);
    EXPECT_EQ(zk::GetGroupObjectCount(32), 3);
    world.Unload(kMmtCove);
    EXPECT_EQ(zk::GetGroupObjectCount(32), 2);
    MmtEnter(world, kMmtHud);
    MmtExpectLabel(world, "All0", {"2", false, "2"});
    MmtExpectLabel(world, "Ratio0", {"0$(/)2", true, "0of2"});
    world.Map(kMmtHud)->LeaveLocation();
    ASSERT_TRUE(world.Load(kMmtCove));
    EXPECT_EQ(zk::GetGroupObjectCount(32), 3);
    MmtEnter(world, kMmtHud);
    MmtExpectLabel(world, "Ratio0", {"0$(/)3", true, "0of3"});
}

TEST(MorphingManagerFonts, EachResolvedLabelAsksForTheDigitsItsPrefixAndTheSeparator) {
    MorphingWorld world;
    world.Write(kMmtHud, [](FileBuilder& map) {
        zk::HierarchyObjectPtr hud = AddBoard(map, "Hud");
        auto keeper = map.Add<zk::CMorphingObjectsManager>("Keeper");
        const auto label = [&](const char* name, const char* font) {
            auto made = map.Add<zk::CLabel>(name, hud);
            made->SetFont(font);
            return zk::reference_ptr<zk::CLabel>(made->GetSelf());
        };
        zk::reference_ptr<zk::CLabel> gone;
        gone.FromString("1:2:3:4:5:6:7:8:9:10:11");
        keeper->m_AllMOCountLabels = {label("AllA", "Sans"), gone, label("AllB", "Mono")};
        keeper->m_AllMOCountLabelPrefix = {"MO_ALL", "MO_NEVER_READ"};
        keeper->m_CollectedMOCountLabels = {label("FoundA", "Mono")};
        keeper->m_CollectedAllMOCountLabels = {label("RatioA", "Sans"), label("RatioB", "Mono")};
        keeper->m_CollectedAllMOCountLabelPrefix = {"MO_RATIO"};
        keeper->m_Separator = "MO_OF";
    });
    ASSERT_TRUE(world.Load(kMmtHud));
    auto keeper = world.Find<zk::CMorphingObjectsManager>(kMmtHud, "Keeper");
    ASSERT_TRUE(keeper);
    std::vector<std::pair<std::string, std::string>> texts;
    keeper->GatherFontTexts(texts);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Sans", "0123456789"}, {"Sans", "MO_ALL"},     {"Mono", "0123456789"},
        {"Mono", "0123456789"}, {"Sans", "0123456789"}, {"Sans", "MO_OF"},
        {"Sans", "MO_RATIO"},   {"Mono", "0123456789"}, {"Mono", "MO_OF"},
    };
    EXPECT_EQ(texts, expected);
}

TEST(MorphingManagerSave, CollectedIsKeptByASavedGameAndTheCountIsMadeAgainAtLoad) {
    projecttest::GameContentWorld game;
    {
        FileBuilder garden;
        zk::HierarchyObjectPtr board = AddBoard(garden);
        AddMorphing(garden, "Shell", board, 34, {100, 100}, kMmtStaysShown);
        AddMorphing(garden, "Pearl", board, 34, {300, 100}, kMmtStaysShown);
        garden.Add<zk::CMorphingObjectsManager>("Keeper")->m_GroupID = 34;
        garden.Save(game.world.Game(), "garden.morlmap");
        FileBuilder pond;
        AddMorphing(pond, "Coral", AddBoard(pond), 34, {100, 100}, kMmtStaysShown);
        pond.Save(game.world.Game(), "pond.morlmap");
    }
    game.Open();
    ASSERT_TRUE(game.content);
    game.content->LoadGame(true);
    auto garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden && game.Map("pond.morlmap"));
    auto shell = projecttest::FindAs<zk::CMorphingObject>(garden, "Shell");
    auto keeper = projecttest::FindAs<zk::CMorphingObjectsManager>(garden, "Keeper");
    ASSERT_TRUE(shell && keeper);
    EXPECT_EQ(zk::GetGroupObjectCount(34), 3);
    // Collected as a click collects it; the saved count is made wrong on
    // purpose: the load does not trust it.
    shell->Collect();
    EXPECT_EQ(keeper->m_CollectedMOCount, 1);
    keeper->m_CollectedMOCount = 99;
    shell.reset();
    keeper.reset();
    garden.reset();
    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    game.Close();
    EXPECT_EQ(zk::GetGroupObjectCount(34), 0) << "the closed game's objects are gone";

    game.Open();
    ASSERT_TRUE(game.content);
    game.content->LoadGame(true);
    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    shell = projecttest::FindAs<zk::CMorphingObject>(garden, "Shell");
    auto pearl = projecttest::FindAs<zk::CMorphingObject>(garden, "Pearl");
    keeper = projecttest::FindAs<zk::CMorphingObjectsManager>(garden, "Keeper");
    ASSERT_TRUE(shell && pearl && keeper);
    EXPECT_TRUE(shell->IsCollected());
    EXPECT_TRUE(shell->IsNoInput());
    EXPECT_FALSE(shell->IsVisibleLocal());
    EXPECT_FALSE(pearl->IsCollected());
    EXPECT_EQ(keeper->m_CollectedMOCount, 1);
}

}  // namespace
}  // namespace morphingtest
