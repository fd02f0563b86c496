// The parallax widget on the menu the project loads. Without head tracking
// (this engine's feature pack has none) no listener is registered, the
// offset stays (0, 0) and every application puts the layers' containers at
// (0, 0). With a stand-in pack offering head tracking, the widget registers
// at load and at creation and leaves at uninitialisation, and each head
// position moves every layer: the direction -x/z, y/z clamped to [-1, 1],
// corrected for the scene's aspect, times "Effect Scale", the layer's
// "Scale Factor" and, for distance-using layers, "Distance" over "Maximum
// Distance". The editor's two commands set the maximum from the layers and
// sort them, farthest first.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Layout/LayoutGame.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace layouttest {
namespace {

const char* const kPictures[] = {"FarPicture", "HalfPicture", "FlatPicture", "NearPicture"};

vec2 At(const LayoutGame& game, const std::string& name) { return game.Widget(name)->GetPosition(); }

SHeadTrackingInfo Head(float x, float y, float z, bool valid = true) { return SHeadTrackingInfo{x, y, z, valid}; }

void ExpectNear(const vec2& got, const vec2& expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
}

TEST(LTParallaxAlone, WithoutHeadTrackingTheLayersSitAtTheOrigin) {
    LayoutGame game;
    ASSERT_TRUE(game.Menu());
    std::shared_ptr<CParallaxWidget> depth = game.Find<CParallaxWidget>("Depth");
    ASSERT_TRUE(depth);
    EXPECT_FALSE(depth->GetListener()) << "no service, no listener";
    EXPECT_EQ(depth->GetOffset(), (vec2{0, 0}));
    // Loading applies nothing: the pictures stay where the file put them.
    for (const char* picture : kPictures) EXPECT_EQ(At(game, picture), (vec2{40, 30})) << picture;
    EditField(*depth, "Effect Scale", "250");
    for (const char* picture : kPictures) EXPECT_EQ(At(game, picture), (vec2{0, 0})) << picture;
    EXPECT_EQ(At(game, "WidePicture"), (vec2{40, 30})) << "another widget's layer";
    EditField(*game.Find<CParallaxWidget>("WideDepth"), "Maximum Distance", "3");
    EXPECT_EQ(At(game, "WidePicture"), (vec2{0, 0}));
}

class LTParallax : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        service = game.HeadTracking();
        ASSERT_TRUE(service);
        depth = game.Find<CParallaxWidget>("Depth");
        ASSERT_TRUE(depth);
    }

    LayoutGame game{true};
    std::shared_ptr<HeadTrackingStandIn> service;
    std::shared_ptr<CParallaxWidget> depth;
};

TEST_F(LTParallax, EachWidgetRegistersOneListenerAtLoad) {
    EXPECT_EQ(service->listeners.size(), 3u) << "Depth, Sortable and WideDepth";
    ASSERT_TRUE(depth->GetListener());
    EXPECT_EQ(depth->GetListener()->GetWidget(), depth.get());
    EXPECT_TRUE(depth->GetListener()->IsListening()) << "visible, in the current map";
}

struct LTHeadCase {
    SHeadTrackingInfo head;
    vec2 far, half, flat, near, wide;
};

TEST_F(LTParallax, AHeadPositionMovesEveryLayerByItsShare) {
    // "Effect Scale" 100 and "Maximum Distance" 4 on the square scene: Far
    // moves by the whole offset, Half by a half, Flat (no distance) by the
    // whole, Near (distance 1, "Scale Factor" 2) by a half. The wide scene
    // (16:9) scales x by 1.7778, with "Effect Scale" 1.
    const float aspect = 1920.0f / 1080.0f;
    const LTHeadCase cases[] = {
        {Head(10, -5, 50), {-20, -10}, {-10, -5}, {-20, -10}, {-10, -5}, {-0.2f * aspect, -0.1f}},
        {Head(-25, 40, 100), {25, 40}, {12.5f, 20}, {25, 40}, {12.5f, 20}, {0.25f * aspect, 0.4f}},
        // Far to the side: clamped to 1 before the aspect correction.
        {Head(300, 80, 50), {-100, 100}, {-50, 50}, {-100, 100}, {-50, 50}, {-aspect, 1}},
        {Head(0, 0, 10), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const LTHeadCase& c : cases) {
        const std::string what = std::to_string(c.head.x) + "," + std::to_string(c.head.y);
        service->Deliver(c.head);
        ExpectNear(At(game, "FarPicture"), c.far, what + " far");
        ExpectNear(At(game, "HalfPicture"), c.half, what + " half");
        ExpectNear(At(game, "FlatPicture"), c.flat, what + " flat");
        ExpectNear(At(game, "NearPicture"), c.near, what + " near");
        ExpectNear(At(game, "WidePicture"), c.wide, what + " wide");
    }
}

TEST_F(LTParallax, InvalidRecordsAndZeroDepthChangeNothing) {
    service->Deliver(Head(10, -5, 50));
    const vec2 offset = depth->GetOffset();
    for (const SHeadTrackingInfo& head :
         {Head(30, 30, 50, false), Head(30, 30, 0), Head(NAN, 1, 50), Head(1, INFINITY, 50), Head(1, 1, NAN)}) {
        service->Deliver(head);
        EXPECT_EQ(depth->GetOffset(), offset);
        EXPECT_EQ(At(game, "FarPicture"), (vec2{-20, -10}));
    }
}

TEST_F(LTParallax, AHiddenWidgetDoesNotListen) {
    depth->Hide();
    EXPECT_FALSE(depth->GetListener()->IsListening());
    service->Deliver(Head(10, -5, 50));
    EXPECT_EQ(At(game, "FarPicture"), (vec2{40, 30})) << "untouched";
    ExpectNear(At(game, "WidePicture"), {-0.2f * 1920.0f / 1080.0f, -0.1f}, "the other widget heard it");
    depth->Show();
    EXPECT_TRUE(depth->GetListener()->IsListening());
}

TEST_F(LTParallax, AMaximumDistanceOfZeroStopsTheLayersThatUseTheirDistance) {
    service->Deliver(Head(10, -5, 50));
    EditField(*depth, "Maximum Distance", "0");
    EXPECT_EQ(At(game, "FarPicture"), (vec2{0, 0}));
    EXPECT_EQ(At(game, "HalfPicture"), (vec2{0, 0}));
    EXPECT_EQ(At(game, "NearPicture"), (vec2{0, 0}));
    ExpectNear(At(game, "FlatPicture"), {-20, -10}, "no distance: still moves");
    EditField(*depth, "Maximum Distance", "-2");
    EXPECT_EQ(At(game, "FarPicture"), (vec2{0, 0}));
}

TEST_F(LTParallax, ALayersChangeAppliesTheCurrentOffsetToItAlone) {
    service->Deliver(Head(10, -5, 50));
    std::shared_ptr<CParallaxWidgetLayer> half = game.Find<CParallaxWidgetLayer>("Layers_Half");
    ASSERT_TRUE(half);
    ASSERT_EQ(half->FindParallaxWidget(), depth);
    ASSERT_EQ(game.Find<CParallaxWidgetLayer>("Near")->FindParallaxWidget(), depth) << "found through its group";
    game.Widget("FarPicture")->SetPosition({7, 7});
    EditField(*half, "Scale Factor", "3");
    ExpectNear(At(game, "HalfPicture"), {-30, -15}, "the changed layer");
    EXPECT_EQ(At(game, "FarPicture"), (vec2{7, 7})) << "the others stay";
    EditField(*half, "Use Distance", "0");
    ExpectNear(At(game, "HalfPicture"), {-60, -30}, "without its distance");
}

TEST_F(LTParallax, TheEditorCommandsTakeTheMaximumAndSortTheLayersFarthestFirst) {
    std::shared_ptr<CParallaxWidget> sortable = game.Find<CParallaxWidget>("Sortable");
    ASSERT_TRUE(sortable);
    EXPECT_EQ(sortable->GetMaxLayerDistance(), 7.0f);
    // As the editor presses its commands: the fields' changes, reported.
    sortable->OnPropertyChange(sortable->GetClassTypeInfo()->FindField("Get Maximum Distance from Layers"));
    EXPECT_EQ(sortable->GetMaximumDistance(), 7.0f);
    EXPECT_EQ(ZarnelTest::ChildNames(sortable->GetObjectSelf()),
              (std::vector<std::string>{"Layers_A", "Layers_B", "Layers_C"}));
    sortable->OnPropertyChange(sortable->GetClassTypeInfo()->FindField("Sort Layers"));
    EXPECT_EQ(ZarnelTest::ChildNames(sortable->GetObjectSelf()),
              (std::vector<std::string>{"Layers_B", "Layers_C", "Layers_A"}));
    // Depth's layers live under two parents (the widget and its group):
    // sorted Far, Half, Near, Flat. Near is its group's only child and
    // cannot reach place 2; the sort goes on and ends, Flat moving to 3.
    depth->SortLayers();
    EXPECT_EQ(ZarnelTest::ChildNames(depth->GetObjectSelf()),
              (std::vector<std::string>{"Layers_Far", "Layers_Half", "Layers", "Layers_Flat"}));
    EXPECT_EQ(depth->GetMaxLayerDistance(), 4.0f);
}

TEST_F(LTParallax, AWidgetCreatedInTheRunningMapRegistersAndUninitialisingLeaves) {
    const size_t before = service->listeners.size();
    HierarchyObjectPtr made = game.Menu()->CreateObject("CParallaxWidget", "Made", game.Menu()->GetRoot());
    std::shared_ptr<CParallaxWidget> created = game.Find<CParallaxWidget>("Made");
    ASSERT_TRUE(created);
    ASSERT_TRUE(created->GetListener());
    EXPECT_EQ(service->listeners.size(), before + 1);
    const std::shared_ptr<CParallaxWidget::CParallaxWidgetListener> listener = created->GetListener();
    created->Uninitialize();
    EXPECT_FALSE(created->GetListener());
    EXPECT_EQ(service->listeners.size(), before);
    EXPECT_EQ(listener->GetWidget(), nullptr) << "a copy kept elsewhere reaches nothing";
    EXPECT_FALSE(listener->IsListening());
    listener->OnHeadPositionChanged(Head(1, 1, 1));
}

TEST_F(LTParallax, ClosingTheGameTakesEveryListenerOffTheService) {
    std::vector<std::shared_ptr<IHeadTrackingListener>> kept = service->listeners;
    const int removed = service->removed;
    game.project->Close(true);
    game.project.reset();
    EXPECT_TRUE(service->listeners.empty());
    EXPECT_EQ(service->removed - removed, 3);
    for (const auto& listener : kept) EXPECT_FALSE(listener->IsListening());
}

TEST(LTParallaxDeclaration, TheWidgetAndTheLayerDeclareTheirFields) {
    const ClassTypeInfoPtr widget = CParallaxWidget::GetStaticTypeInfo();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetBaseClass(), CWidget::GetStaticTypeInfo());
    const struct {
        const char* name;
        uint32_t flags;
        const char* description;
    } widgetRows[] = {
        {"Layers", kFieldDropDown | kFieldNotStored, "List of layers."},
        {"Effect Scale", 0, "Parallax effect scale."},
        {"Maximum Distance", 0, "Maximum distance at which parallax effect work."},
        {"Get Maximum Distance from Layers", kFieldCommandButton | kFieldNotStored,
         "Set maximum distance to match further layer distance."},
        {"Sort Layers", kFieldCommandButton | kFieldNotStored, "Sorts layers based on distance."},
    };
    const auto& own = widget->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(widgetRows));
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->GetFullName(), widgetRows[i].name);
        EXPECT_EQ(own[i]->GetFlags() & widgetRows[i].flags, widgetRows[i].flags) << widgetRows[i].name;
        EXPECT_EQ(own[i]->GetDescription(), widgetRows[i].description);
        EXPECT_EQ(own[i]->GetCategory(), "");
    }
    ASSERT_TRUE(own[0]->GetDropDownProvider());
    const std::shared_ptr<CDropDownList> offered = own[0]->GetDropDownProvider()();
    ASSERT_TRUE(offered);
    std::vector<std::string> names;
    for (int32_t i = 0; i < offered->GetCount(); ++i) names.push_back(offered->GetLabel(i));
    EXPECT_EQ(names, (std::vector<std::string>{"...", "CParallaxWidgetLayer"}));
    EXPECT_TRUE(widget->GetOwnFunctions().empty());
    EXPECT_TRUE(widget->GetOwnTriggers().empty());
    CParallaxWidget fresh;
    EXPECT_EQ(fresh.GetEffectScale(), 1.0f);
    EXPECT_EQ(fresh.GetMaximumDistance(), 1.0f);
    EXPECT_EQ(fresh.GetOffset(), (vec2{0, 0}));

    const ClassTypeInfoPtr layer = CParallaxWidgetLayer::GetStaticTypeInfo();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetBaseClass(), CHierarchyObject::GetStaticTypeInfo());
    EXPECT_EQ(layer->GetClassFlags(), 0x8u);
    const std::pair<const char*, const char*> layerRows[] = {
        {"Use Distance", "If selected parallax effect is faded with distance."},
        {"Distance", "Distance from observer. Greater distance give weaker effect."},
        {"Scale Factor", "Parallx offset is scalled by this factor."},
        {"Container", "Object position of which is controlled by parallax effect."},
    };
    const auto& layerFields = layer->GetOwnFields();
    ASSERT_EQ(layerFields.size(), std::size(layerRows));
    for (size_t i = 0; i < layerFields.size(); ++i) {
        EXPECT_EQ(layerFields[i]->GetFullName(), layerRows[i].first);
        EXPECT_EQ(layerFields[i]->GetDescription(), layerRows[i].second);
    }
    CParallaxWidgetLayer plain;
    EXPECT_TRUE(plain.UsesDistance());
    EXPECT_EQ(plain.GetDistance(), 0.0f);
    EXPECT_EQ(plain.GetScaleFactor(), 1.0f);
    EXPECT_FALSE(plain.GetContainer());
    EXPECT_FALSE(plain.FindParallaxWidget());
}

}  // namespace
}  // namespace layouttest
