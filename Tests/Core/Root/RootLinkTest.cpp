// What code below the root is handed instead of looking the root up: the
// links to a root and its roles, hierarchies that reach the root that made
// them, services that use the services handed to them with no service table
// behind them, and the services the root owns and publishes.

#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/HandedServices.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Tests/Core/HierarchyAndObjects/EditorRecorder.h"
#include "Tests/Support/Core/WindowlessRoot.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A second root beside the fixture's: made like the first but never
// installed in the service table.
class TwoRoots : public WindowlessRoot {
protected:
    TwoRoots() {
        LogCapture log;
        other = std::make_unique<CMorl>();
        EXPECT_TRUE(log.Has('e', "A second engine root is ignored"));
    }

    std::unique_ptr<CMorl> other;
};

TEST_F(TwoRoots, AHierarchyReachesTheRootThatMadeItAndNotAnother) {
    ASSERT_EQ(GetEngineRoot(), &Root());
    std::shared_ptr<CHierarchy> theirs = other->CreateHierarchy(true, false);
    std::shared_ptr<CHierarchy> ours = Root().CreateHierarchy(true, false);
    EXPECT_EQ(theirs->GetCore(), other.get());
    EXPECT_EQ(ours->GetCore(), &Root());

    // Editors listening to either root hear only the objects of the
    // hierarchies that root made.
    auto theirEditor = std::make_shared<scenetest::EditorRecorder>();
    auto ourEditor = std::make_shared<scenetest::EditorRecorder>();
    other->AddEditorModeListener(theirEditor);
    Root().AddEditorModeListener(ourEditor);
    HierarchyObjectPtr system = theirs->CreateObject("CParticleSystem", "theirs", {});
    ASSERT_TRUE(system);
    ours->CreateObject("CParticleSystem", "ours", {});
    EXPECT_EQ(theirEditor->events, std::vector<std::string>{"created theirs"});
    EXPECT_EQ(ourEditor->events, std::vector<std::string>{"created ours"});

    // The objects reach the root through their hierarchy: its own state,
    // not the installed root's.
    CHierarchyObject* object = CHierarchyObject::From(system);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetCore(), other.get());
    ASSERT_TRUE(other->AddFont("onlytheirs", SFontDescription()));
    EXPECT_TRUE(Contains(object->GetCore()->GetFontNames(), "onlytheirs"));
    EXPECT_FALSE(Contains(Root().GetFontNames(), "onlytheirs"));

    // Once that root is gone, its hierarchy and objects reach none.
    other.reset();
    EXPECT_EQ(theirs->GetCore(), nullptr);
    EXPECT_EQ(object->GetCore(), nullptr);
    EXPECT_EQ(ours->GetCore(), &Root());
    theirs->Finalize();
    ours->Finalize();
    EXPECT_EQ(ours->GetCore(), nullptr);
}

TEST_F(TwoRoots, ALinkNarrowsToARoleAndAnswersNullOnceTheRootIsGone) {
    const TRootLink<IMorl> link = other->Link();
    const TRootLink<IRootFonts> fonts = link;
    const TRootLink<IRootParticleEffects> effects = link;
    EXPECT_EQ(link.Get(), other.get());
    EXPECT_EQ(fonts.Get(), static_cast<IRootFonts*>(other.get()));
    EXPECT_EQ(effects.Get(), static_cast<IRootParticleEffects*>(other.get()));
    EXPECT_NE(Root().Link().Get(), link.Get());
    EXPECT_TRUE(fonts.IsSet());
    other.reset();
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(fonts.Get(), nullptr);
    EXPECT_FALSE(effects.IsSet());
    EXPECT_EQ(TRootLink<IRootFonts>().Get(), nullptr);
}

// The particle role alone, recording what the effect registry asks of it.
class RecordingEffects : public IRootParticleEffects {
public:
    std::shared_ptr<CHierarchy> CreateParticleEffect(const std::string&, const std::string&, int32_t) override {
        return nullptr;
    }
    std::shared_ptr<CHierarchy> LoadParticleEffectFromStream(const std::shared_ptr<IStreamReader>&, int32_t,
                                                             bool) override {
        return nullptr;
    }
    std::shared_ptr<CHierarchy> LoadParticleEffect(const std::string& fileName, int32_t, bool) override {
        loaded.push_back(fileName);
        return nullptr;
    }
    void SaveParticleEffectToStream(const std::shared_ptr<CHierarchy>&,
                                    const std::shared_ptr<IStreamWriter>&) override {}
    void SaveParticleEffect(const std::shared_ptr<CHierarchy>&, const std::string&, const std::string&) override {}

    std::vector<std::string> loaded;
};

TEST(HandedServices, TheEffectRegistryReadsThroughTheRoleItWasHandedWithNoRootAtAll) {
    ASSERT_EQ(GetEngineRoot(), nullptr);
    auto effects = std::make_shared<RecordingEffects>();
    CEffectManager registry{TRootLink<IRootParticleEffects>(effects)};
    EXPECT_EQ(registry.GetEffectInstance2D("fx/Fire.morl_effect", true), nullptr);
    EXPECT_EQ(effects->loaded, std::vector<std::string>{"fx/Fire.morl_effect"});
    // Without loading, an empty description is made and kept.
    std::shared_ptr<CEffectInstance2D> made = registry.GetEffectInstance2D("fx/smoke.morl_effect", false);
    ASSERT_TRUE(made);
    EXPECT_EQ(registry.GetEffectInstance2D("FX/SMOKE.morl_effect", true), made);
    EXPECT_EQ(effects->loaded.size(), 1u);
    // A registry whose role is gone reads nothing.
    std::weak_ptr<RecordingEffects> gone = effects;
    effects.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(registry.GetEffectInstance2D("fx/other.morl_effect", true), nullptr);
}

// The service table emptied of the data services for one test.
class EmptyServiceTable : public ::testing::Test {
protected:
    EmptyServiceTable() { Empty(); }
    ~EmptyServiceTable() override { Empty(); }
    static void Empty() {
        SetDataServices(nullptr, nullptr);
        SetJSONManager(nullptr);
        SetBuildServices(nullptr, nullptr);
    }

    std::shared_ptr<CConfig> NewConfig(const std::string& name) {
        return std::make_shared<CConfig>(folder.Path(name).c_str());
    }

    ZarnelTest::TempFolder folder;
};

TEST_F(EmptyServiceTable, ServicesUseWhatTheyWereHandedNotTheTable) {
    std::shared_ptr<CConfig> handedConfig = NewConfig("handed");
    SHandedServices handed;
    handed.config = handedConfig;
    handed.handed = true;
    EXPECT_EQ(handed.Config(), handedConfig);
    EXPECT_EQ(handed.FileSystem(), nullptr);

    // The atlas manager writes the missing option into the store it was
    // handed, with no store in the table.
    bool useAtlas = true;
    CMorlAtlasManager atlases(handed);
    atlases.Initialize();
    ASSERT_TRUE(handedConfig->GetBool("UseAtlas", useAtlas));
    EXPECT_FALSE(useAtlas);

    // A store in the table changes nothing for it; a manager made with
    // nothing handed in writes into the table's.
    std::shared_ptr<CConfig> tableConfig = NewConfig("table");
    SetDataServices(tableConfig, nullptr);
    std::shared_ptr<CConfig> secondHanded = NewConfig("second");
    handed.config = secondHanded;
    CMorlAtlasManager(handed).Initialize();
    EXPECT_TRUE(secondHanded->GetBool("UseAtlas", useAtlas));
    EXPECT_FALSE(tableConfig->GetBool("UseAtlas", useAtlas));
    CMorlAtlasManager().Initialize();
    EXPECT_TRUE(tableConfig->GetBool("UseAtlas", useAtlas));

    // Handed services are held weakly: the root decides how long they live.
    secondHanded.reset();
    EXPECT_EQ(handed.Config(), nullptr);
}

TEST_F(EmptyServiceTable, TheCursorTakesTheStoreItWasHanded) {
    auto json = std::make_shared<CJSONManager>();
    json->InsertJsonData("{\"streaming\": \"true\"}");
    ASSERT_EQ(GetJSONManager(), nullptr);
    CCursor handed(TRootLink<IMorl>(), nullptr, json);
    EXPECT_TRUE(handed.IsStreamingMode());
    // Made with nothing handed in, it reads the (empty) table.
    CCursor loose;
    EXPECT_FALSE(loose.IsStreamingMode());
}

TEST_F(TwoRoots, TheEffectRegistryIsTheInstalledRootsAndPublished) {
    std::shared_ptr<CEffectManager> ours = Root().GetEffectManager();
    ASSERT_TRUE(ours);
    EXPECT_EQ(Root().GetEffectManager(), ours);
    EXPECT_EQ(CEffectManager::GetInstance(), ours);
    // The other root keeps its own and publishes nothing.
    std::shared_ptr<CEffectManager> theirs = other->GetEffectManager();
    ASSERT_TRUE(theirs);
    EXPECT_NE(theirs, ours);
    EXPECT_EQ(CEffectManager::GetInstance(), ours);
    other.reset();
    EXPECT_EQ(CEffectManager::GetInstance(), ours);
    engine.reset();
    EXPECT_EQ(CEffectManager::GetInstance(), nullptr);
}

TEST_F(WindowlessRoot, ThePortingManagerLivesInTheServiceTable) {
    std::shared_ptr<CPortingManager> first = GetPortingManager();
    ASSERT_TRUE(first);
    EXPECT_EQ(Root().GetPortingManager(), first);
    EXPECT_EQ(ReadService(&SServiceTable::portingManager), first);
    ReleasePortingManager();
    EXPECT_EQ(ReadService(&SServiceTable::portingManager), nullptr);
    std::shared_ptr<CPortingManager> second = GetPortingManager();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Root().GetPortingManager(), second);
    EXPECT_TRUE(second->GetDeviceTypeInfoByName("windows"));
}

}  // namespace
}  // namespace roottest
