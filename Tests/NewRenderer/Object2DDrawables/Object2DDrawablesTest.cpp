// Drawables of 2D objects made through the engine's renderer facade: owned by
// their object, registered in the renderer-side scene of the enclosing 2D
// scene, numbered in tree order before each frame, sorted by layer, clipped
// on request, and kept in step with visibility, colour, channels, resources,
// moves and class changes.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ObjectArena.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace drawtest {

// A 2D object that rearranges its own drawables, as widgets do.
class CRearrangingObject2D : public zk::CHierarchyObject2D {
    ZK_RTTI_CLASS(CRearrangingObject2D)

public:
    void ReverseGfx() {
        std::vector<std::shared_ptr<zk::IGfxObject2D>>& list = m_Gfx.Edit();
        std::reverse(list.begin(), list.end());
    }
    // From the first per-frame field to the end of the flight's pointer,
    // the last one the walks read.
    size_t WalkFieldsSpan() const {
        return static_cast<size_t>(reinterpret_cast<const char*>(&m_Flight) + sizeof(void*) -
                                   static_cast<const char*>(GetWalkFields()));
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CRearrangingObject2D, zk::CHierarchyObject2D, 0)

namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

using Object2DPtr = std::shared_ptr<CHierarchyObject2D>;
using GfxPtr = std::shared_ptr<IGfxObject2D>;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DrawablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.IsCreated());
        renderer = GetRenderer();
        map = MakeScene("Map", gfxScene);
        scene = As<CBaseScene2D>(map->FindObjectByPath("Map.Scene"));
    }
    void TearDown() override {
        for (auto& hierarchy : hierarchies)
            if (hierarchy->IsInitialized()) hierarchy->Finalize();
    }

    // A hierarchy with a 2D scene "Scene" under its root, linked to a new
    // renderer-side scene.
    std::shared_ptr<CHierarchy> MakeScene(const std::string& name, std::shared_ptr<IGfxScene2D>& sceneOut) {
        std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy(name);
        hierarchies.push_back(hierarchy);
        auto made = As<CBaseScene2D>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr));
        sceneOut = renderer->CreateScene2D();
        made->SetGfxScene(sceneOut);
        return hierarchy;
    }
    Object2DPtr Object(const std::string& name, const HierarchyObjectPtr& parent) {
        const HierarchyObjectPtr under = parent ? parent : HierarchyObjectPtr(scene);
        return As<CHierarchyObject2D>(
            CHierarchyObject::From(under)->GetOwnerHierarchy()->CreateObject("CHierarchyObject2D", name, under));
    }
    static bool Listed(const std::shared_ptr<IGfxScene2D>& in, const GfxPtr& gfx) {
        const auto& objects = dynamic_cast<CGfxScene&>(*in).GetObjects();
        return std::find(objects.begin(), objects.end(), dynamic_cast<CGfxObject*>(gfx.get())) != objects.end();
    }
    // One frame's numbering, as the hierarchy's render does it.
    void PreRenderFrame(const std::shared_ptr<CHierarchy>& hierarchy) {
        renderer->SetOrderNumber(1);
        hierarchy->PreRender();
    }

    // The names of the scene's drawables in the order a frame draws them.
    std::vector<std::string> DrawOrder(std::map<IGfxObject*, std::string>& names) {
        CGfxRenderList list;
        dynamic_cast<CGfxScene2D&>(*gfxScene).GatherObjects(list);
        list.Sort();
        std::vector<std::string> order;
        for (const CGfxRenderList::Entry& entry : list.GetEntries())
            order.push_back(names[dynamic_cast<IGfxObject*>(entry.object)]);
        return order;
    }

    CEngineRenderer engine;
    std::shared_ptr<IGfxRenderer> renderer;
    std::vector<std::shared_ptr<CHierarchy>> hierarchies;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<IGfxScene2D> gfxScene;
    std::shared_ptr<CBaseScene2D> scene;
};

TEST_F(DrawablesTest, CreatorsMakeOwnedRegisteredDrawables) {
    Object2DPtr lamp = Object("Lamp", nullptr);
    struct Case {
        const char* kind;
        std::function<GfxPtr()> create;
    };
    const std::vector<Case> cases = {
        {"AddGfx 0 (image)", [&] { return lamp->AddGfx(CHierarchyObject2D::kGfxImage, 0); }},
        {"AddGfx 1 (text)", [&] { return lamp->AddGfx(CHierarchyObject2D::kGfxText, 0); }},
        {"AddGfx 2 (custom)", [&] { return lamp->AddGfx(CHierarchyObject2D::kGfxCustom, 0); }},
        {"AddGfx 3 (particles)", [&] { return lamp->AddGfx(CHierarchyObject2D::kGfxParticleEmitter, 0); }},
        {"wide image", [&] { return GfxPtr(lamp->CreateWideImage2D()); }},
        {"animated custom", [&] { return GfxPtr(lamp->CreateAnimatedCustom2D()); }},
    };
    std::vector<std::weak_ptr<IGfxObject2D>> made;
    for (const Case& c : cases) {
        GfxPtr gfx = c.create();
        ASSERT_TRUE(gfx) << c.kind;
        EXPECT_EQ(lamp->GetGfx().back(), gfx) << c.kind;
        EXPECT_EQ(gfx->GetOwner(), lamp) << c.kind;
        EXPECT_TRUE(Listed(gfxScene, gfx)) << c.kind;
        EXPECT_EQ(gfx->GetRenderGroup(), 7u) << c.kind;
        EXPECT_EQ(gfx->GetRenderChannels(), 0x00FF) << c.kind;
        EXPECT_FALSE(gfx->IsLoaded()) << c.kind;  // the hierarchy's resources are not loaded
        made.push_back(gfx);
    }
    EXPECT_EQ(lamp->GetGfx().size(), cases.size());
    EXPECT_TRUE(dynamic_cast<CProbeImage2D*>(lamp->GetGfx()[0].get()));
    EXPECT_TRUE(dynamic_cast<CProbeText2D*>(lamp->GetGfx()[1].get()));

    LogCapture log;
    EXPECT_FALSE(lamp->AddGfx(4, 0));
    EXPECT_TRUE(Contains(log.Messages('w'), "Can't add gfx to this class (CHierarchyObject2D)"));
    EXPECT_EQ(lamp->GetGfx().size(), cases.size());

    // The object is the only owner: releasing its list frees the drawables,
    // which leave the scene.
    lamp->RemoveAllGfx();
    EXPECT_TRUE(lamp->GetGfx().empty());
    for (const auto& weak : made) EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(dynamic_cast<CGfxScene&>(*gfxScene).GetObjects().empty());
}

TEST_F(DrawablesTest, OutsideASceneDrawablesWaitForOneAndWithoutRendererNoneIsMade) {
    auto loose = As<CHierarchyObject2D>(map->CreateObject("CHierarchyObject2D", "Loose", nullptr));
    GfxPtr gfx = loose->CreateCustom2D();
    ASSERT_TRUE(gfx);
    EXPECT_FALSE(Listed(gfxScene, gfx));
    // Attached under the scene, the object hands its drawables over.
    ASSERT_TRUE(map->MoveObject(loose, scene, false));
    EXPECT_TRUE(Listed(gfxScene, gfx));
    EXPECT_EQ(loose->GetGfxScene(), gfxScene);

    ReleaseRenderer();
    Object2DPtr late = Object("Late", nullptr);
    EXPECT_FALSE(late->AddImage2D());
    EXPECT_FALSE(late->CreateText2D());
    EXPECT_FALSE(late->AddGfx(CHierarchyObject2D::kGfxCustom, 0));
    EXPECT_TRUE(late->GetGfx().empty());
}

TEST_F(DrawablesTest, ResourcesLoadWithTheHierarchy) {
    Object2DPtr lamp = Object("Lamp", nullptr);
    GfxPtr early = lamp->AddImage2D();
    EXPECT_FALSE(early->IsLoaded());
    map->LoadResources();
    EXPECT_TRUE(early->IsLoaded());
    GfxPtr late = lamp->CreateText2D();
    EXPECT_TRUE(late->IsLoaded());  // made while loaded: loaded at once
    map->UnloadResources();
    EXPECT_FALSE(early->IsLoaded());
    EXPECT_FALSE(late->IsLoaded());
}

TEST_F(DrawablesTest, PreRenderNumbersDrawablesInTreeOrderAndTheListSortsByLayer) {
    Object2DPtr a = Object("A", nullptr);
    Object2DPtr a1 = Object("A1", a);
    Object2DPtr b = Object("B", nullptr);
    std::map<IGfxObject*, std::string> names;
    auto add = [&](const Object2DPtr& object, const std::string& name) {
        GfxPtr gfx = object->CreateCustom2D();
        names[gfx.get()] = name;
        return gfx;
    };
    GfxPtr a_1 = add(a, "a.1");
    GfxPtr a_2 = add(a, "a.2");
    GfxPtr a1_1 = add(a1, "a1.1");
    GfxPtr b_1 = add(b, "b.1");
    GfxPtr b_2 = add(b, "b.2");
    map->LoadResources();

    PreRenderFrame(map);
    // The root and the scene are not 2D objects and take no numbers.
    EXPECT_EQ(a->GetRenderOrder(), 1);
    EXPECT_EQ(a_1->GetOrder(), 2u);
    EXPECT_EQ(a_2->GetOrder(), 3u);
    EXPECT_EQ(a1->GetRenderOrder(), 4);
    EXPECT_EQ(a1_1->GetOrder(), 5u);
    EXPECT_EQ(b->GetRenderOrder(), 6);
    EXPECT_EQ(b_1->GetOrder(), 7u);
    EXPECT_EQ(b_2->GetOrder(), 8u);

    auto drawOrder = [&] { return DrawOrder(names); };
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.1", "a.2", "a1.1", "b.1", "b.2"}));

    // A lower layer draws first whatever its place in the tree; the tree
    // decides within a layer. The numbering is rebuilt every frame.
    b->SetRenderLayer(3);
    ASSERT_TRUE(map->MoveObject(a1, b, false));
    PreRenderFrame(map);
    EXPECT_EQ(b_1->GetOrder(), 5u);
    EXPECT_EQ(a1_1->GetOrder(), 8u);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"b.1", "b.2", "a.1", "a.2", "a1.1"}));
    a1->SetRenderLayer(3);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"b.1", "b.2", "a1.1", "a.1", "a.2"}));
}

TEST_F(DrawablesTest, NumbersHoldOverFramesWhateverElseSetsADrawablesOrder) {
    Object2DPtr a = Object("A", nullptr);
    auto b = As<CRearrangingObject2D>(
        map->CreateObject(CRearrangingObject2D::GetStaticTypeInfo(), "B", HierarchyObjectPtr(scene)));
    ASSERT_TRUE(b);
    std::map<IGfxObject*, std::string> names;
    auto add = [&](GfxPtr gfx, const std::string& name) {
        names[gfx.get()] = name;
        return gfx;
    };
    GfxPtr a_1 = add(a->CreateCustom2D(), "a.1");
    GfxPtr b_1 = add(b->CreateCustom2D(), "b.1");
    GfxPtr b_2 = add(b->CreateText2D(), "b.2");
    map->LoadResources();
    auto drawOrder = [&] { return DrawOrder(names); };
    auto orders = [&] {
        return std::vector<uint32_t>{a_1->GetOrder(), b_1->GetOrder(), b_2->GetOrder()};
    };
    const std::vector<uint32_t> numbered{2u, 4u, 5u};
    for (int frame = 0; frame < 3; ++frame) {
        PreRenderFrame(map);
        EXPECT_EQ(orders(), numbered) << "frame " << frame;
    }
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.1", "b.1", "b.2"}));

    // An order set apart from the walk draws until the next frame's walk
    // gives the drawable its number again.
    b_2->SetOrder(1);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"b.2", "a.1", "b.1"}));
    PreRenderFrame(map);
    EXPECT_EQ(orders(), numbered);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.1", "b.1", "b.2"}));
    // So does one set to the number the drawable holds, and one set during
    // the walk's frame by the object's own order.
    a_1->SetOrder(2);
    b->SetRenderOrder(40);
    EXPECT_EQ(b_1->GetOrder(), 6u);
    EXPECT_EQ(b_2->GetOrder(), 7u);
    PreRenderFrame(map);
    EXPECT_EQ(orders(), numbered);

    // A list the object rearranges is numbered in its new order.
    b->ReverseGfx();
    PreRenderFrame(map);
    EXPECT_EQ(b_2->GetOrder(), 4u);
    EXPECT_EQ(b_1->GetOrder(), 5u);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.1", "b.2", "b.1"}));

    // A drawable that takes the place of a removed one takes its number.
    a->RemoveGfx(a_1);
    a_1.reset();
    GfxPtr a_2 = add(a->CreateCustom2D(), "a.2");
    a_2->LoadResources();
    PreRenderFrame(map);
    EXPECT_EQ(a_2->GetOrder(), 2u);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.2", "b.2", "b.1"}));

    // An object made earlier in the tree moves every later number on.
    Object2DPtr first = Object("First", nullptr);
    ASSERT_TRUE(map->MoveObject(first, a, false));
    GfxPtr first_1 = add(first->CreateCustom2D(), "first.1");
    first_1->LoadResources();
    PreRenderFrame(map);
    EXPECT_EQ(a_2->GetOrder(), 2u);
    EXPECT_EQ(first_1->GetOrder(), 4u);
    EXPECT_EQ(b_2->GetOrder(), 6u);
    EXPECT_EQ(b_1->GetOrder(), 7u);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a.2", "first.1", "b.2", "b.1"}));
    PreRenderFrame(map);
    EXPECT_EQ(b_1->GetOrder(), 7u);
}

TEST_F(DrawablesTest, TheFieldsEveryFrameReadsFillOneLineThatStartsALineInTheArena) {
    auto object = As<CRearrangingObject2D>(
        map->CreateObject(CRearrangingObject2D::GetStaticTypeInfo(), "Object", HierarchyObjectPtr(scene)));
    ASSERT_TRUE(object);
    EXPECT_LE(object->WalkFieldsSpan(), CHierarchyObject::kWalkFieldBytes);
    if (ReflectedObjectsInArena()) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(object.get()) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(object->GetWalkFields()) % 64, 0u);
    }
}

TEST_F(DrawablesTest, ClippingReachesTheObjectsOwnDrawablesOnly) {
    Object2DPtr window = Object("Window", nullptr);
    Object2DPtr inside = Object("Inside", window);
    Object2DPtr empty = Object("Empty", nullptr);
    GfxPtr frame = window->CreateCustom2D();
    GfxPtr glass = window->AddImage2D();
    GfxPtr content = inside->CreateText2D();
    const vec2 corners[4] = {{10, 10}, {110, 10}, {110, 60}, {10, 60}};

    window->EnableGfxClipping(corners, 4);
    empty->EnableGfxClipping(corners, 4);
    for (const GfxPtr& gfx : {frame, glass}) {
        ASSERT_TRUE(gfx->IsClipped());
        const auto& drawable = dynamic_cast<CGfxObject2D&>(*gfx);
        EXPECT_EQ(drawable.GetClipEdgeCount(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(drawable.GetClipQuad()[i].x, corners[i].x);
            EXPECT_EQ(drawable.GetClipQuad()[i].y, corners[i].y);
        }
    }
    EXPECT_FALSE(content->IsClipped());

    // A clipped drawable is cut again when its object moves; an unclipped
    // one has nothing to cut.
    auto& frameProbe = dynamic_cast<CProbeCustom2D&>(*frame);
    auto& contentProbe = dynamic_cast<CProbeText2D&>(*content);
    PreRenderFrame(map);
    const int frameBefore = frameProbe.geometryRebuilds;
    const int contentBefore = contentProbe.geometryRebuilds;
    window->SetPosition(vec2{40.0f, 25.0f});
    PreRenderFrame(map);
    EXPECT_GT(frameProbe.geometryRebuilds, frameBefore);
    EXPECT_EQ(contentProbe.geometryRebuilds, contentBefore);

    window->DisableGfxClipping();
    EXPECT_FALSE(frame->IsClipped());
    EXPECT_FALSE(glass->IsClipped());
}

TEST_F(DrawablesTest, ChannelOperationsTouchDrawablesOnlyWhenTheMaskChanges) {
    const uint16_t kUntouched = 0x1234;
    struct Case {
        const char* what;
        std::function<void(CHierarchyObject2D&)> apply;
        uint16_t objectMask;
        uint16_t drawableMask;
    };
    const std::vector<Case> cases = {
        {"enable bits already set", [](CHierarchyObject2D& o) { o.EnableRenderChannels(0x0011); }, 0x00FF, kUntouched},
        {"enable one new bit", [](CHierarchyObject2D& o) { o.EnableRenderChannels(0x0101); }, 0x01FF, 0x01FF},
        {"disable bits not set", [](CHierarchyObject2D& o) { o.DisableRenderChannels(0x0300); }, 0x00FF, kUntouched},
        {"disable set bits", [](CHierarchyObject2D& o) { o.DisableRenderChannels(0x0003); }, 0x00FC, 0x00FC},
        {"set the same mask", [](CHierarchyObject2D& o) { o.SetRenderChannels(0x00FF); }, 0x00FF, kUntouched},
        {"set another mask", [](CHierarchyObject2D& o) { o.SetRenderChannels(0x0F0F); }, 0x0F0F, 0x0F0F},
    };
    for (const Case& c : cases) {
        Object2DPtr object = Object("Channels", nullptr);
        EXPECT_EQ(object->GetRenderChannels(), 0x00FF) << c.what;
        EXPECT_EQ(object->GetRenderLayer(), 7) << c.what;
        GfxPtr gfx = object->CreateCustom2D();
        gfx->SetRenderChannels(kUntouched);
        c.apply(*object);
        EXPECT_EQ(object->GetRenderChannels(), c.objectMask) << c.what;
        EXPECT_EQ(gfx->GetRenderChannels(), c.drawableMask) << c.what;
        map->DestroyObject(object);
    }
}

TEST_F(DrawablesTest, TreeFormsReachTwoDObjectsThroughPlainObjects) {
    Object2DPtr top = Object("Top", nullptr);
    HierarchyObjectPtr plain = map->CreateObject("CHierarchyObject", "Plain", top);
    Object2DPtr deep = As<CHierarchyObject2D>(map->CreateObject("CHierarchyObject2D", "Deep", plain));
    GfxPtr topGfx = top->CreateCustom2D();
    GfxPtr deepGfx = deep->CreateCustom2D();

    top->SetTreeRenderLayer(2);
    top->DisableTreeRenderChannels(0x00F0);
    for (const auto& [object, gfx] : {std::pair{top, topGfx}, std::pair{deep, deepGfx}}) {
        EXPECT_EQ(object->GetRenderLayer(), 2) << object->GetName();
        EXPECT_EQ(gfx->GetRenderGroup(), 2u) << object->GetName();
        EXPECT_EQ(object->GetRenderChannels(), 0x000F) << object->GetName();
        EXPECT_EQ(gfx->GetRenderChannels(), 0x000F) << object->GetName();
    }
    deep->SetTreeRenderChannels(0x0001);
    EXPECT_EQ(deep->GetRenderChannels(), 0x0001);
    EXPECT_EQ(top->GetRenderChannels(), 0x000F);  // the tree below, not above
    top->EnableTreeRenderChannels(0x0100);
    EXPECT_EQ(deepGfx->GetRenderChannels(), 0x0101);
    EXPECT_EQ(topGfx->GetRenderChannels(), 0x010F);
}

TEST_F(DrawablesTest, SceneLinkChangesOnlyWhenTheSceneDiffers) {
    Object2DPtr parent = Object("Parent", nullptr);
    Object2DPtr child = Object("Child", parent);
    GfxPtr parentGfx = parent->CreateCustom2D();
    GfxPtr childGfx = child->CreateCustom2D();
    std::shared_ptr<IGfxScene2D> other = renderer->CreateScene2D();
    child->SetGfxScene(other, false);
    EXPECT_TRUE(Listed(other, childGfx));

    // Already in this scene: the children are not visited.
    parent->SetGfxScene(gfxScene, true);
    EXPECT_TRUE(Listed(other, childGfx));
    EXPECT_FALSE(Listed(gfxScene, childGfx));

    std::shared_ptr<IGfxScene2D> third = renderer->CreateScene2D();
    parent->SetGfxScene(third, true);
    EXPECT_TRUE(Listed(third, parentGfx));
    EXPECT_TRUE(Listed(third, childGfx));
    EXPECT_FALSE(Listed(gfxScene, parentGfx));
    EXPECT_FALSE(Listed(other, childGfx));
    EXPECT_EQ(child->GetGfxScene(), third);
}

TEST_F(DrawablesTest, VisibilityAndColourReachTheDrawables) {
    Object2DPtr parent = Object("Parent", nullptr);
    Object2DPtr child = Object("Child", parent);
    GfxPtr parentGfx = parent->CreateCustom2D();
    GfxPtr childGfx = child->CreateCustom2D();

    parent->Hide();
    EXPECT_FALSE(parentGfx->IsVisible());
    EXPECT_FALSE(childGfx->IsVisible());
    parent->Show();
    EXPECT_TRUE(parentGfx->IsVisible());
    EXPECT_TRUE(childGfx->IsVisible());

    child->SetColor(color{0.5f, 0.25f, 1.0f, 0.5f});
    PreRenderFrame(map);
    const color& tint = *childGfx->GetColor();
    const color& absolute = child->GetColorAbsolute();
    EXPECT_FLOAT_EQ(tint.r, absolute.r);
    EXPECT_FLOAT_EQ(tint.g, absolute.g);
    EXPECT_FLOAT_EQ(tint.b, absolute.b);
    EXPECT_FLOAT_EQ(tint.a, absolute.a);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
}

TEST_F(DrawablesTest, RemovingDrawablesAndDestroyingObjects) {
    Object2DPtr lamp = Object("Lamp", nullptr);
    GfxPtr first = lamp->CreateCustom2D();
    GfxPtr second = lamp->CreateText2D();
    GfxPtr third = lamp->AddImage2D();
    Object2DPtr other = Object("Other", nullptr);
    GfxPtr foreign = other->CreateCustom2D();

    lamp->RemoveImage2D(foreign);
    EXPECT_EQ(lamp->GetGfx(), (std::vector<GfxPtr>{first, second, third}));
    lamp->RemoveGfx(second);
    EXPECT_EQ(lamp->GetGfx(), (std::vector<GfxPtr>{first, third}));
    // Still held here, so still listed: removal only drops the ownership.
    EXPECT_TRUE(Listed(gfxScene, second));

    // Destroying an object takes its drawables out of the scene.
    map->DestroyObject(lamp);
    EXPECT_FALSE(Listed(gfxScene, first));
    EXPECT_FALSE(Listed(gfxScene, third));

    // Finalising the hierarchy leaves the renderer-side scene alone.
    map->Finalize();
    EXPECT_TRUE(Listed(gfxScene, foreign));
}

TEST_F(DrawablesTest, MovesKeepPlaceAndFollowTheTargetScene) {
    std::shared_ptr<IGfxScene2D> hudScene;
    std::shared_ptr<CHierarchy> hud = MakeScene("Hud", hudScene);
    auto hudSceneObject = As<CBaseScene2D>(hud->FindObjectByPath("Hud.Scene"));
    Object2DPtr panel = As<CHierarchyObject2D>(hud->CreateObject("CHierarchyObject2D", "Panel", hudSceneObject));
    panel->SetPosition(vec2{300.0f, 200.0f});

    Object2DPtr box = Object("Box", nullptr);
    box->SetPosition(vec2{50.0f, 40.0f});
    Object2DPtr lid = Object("Lid", box);
    GfxPtr boxGfx = box->CreateCustom2D();
    GfxPtr lidGfx = lid->CreateCustom2D();
    map->LoadResources();
    ASSERT_TRUE(boxGfx->IsLoaded());
    const vec2 before = box->GetPositionAbsolute();

    ASSERT_TRUE(map->MoveObject(box, panel, true));
    EXPECT_NEAR(box->GetPositionAbsolute().x, before.x, 1e-4);
    EXPECT_NEAR(box->GetPositionAbsolute().y, before.y, 1e-4);
    EXPECT_NEAR(box->GetPosition().x, -250.0f, 1e-4);
    EXPECT_NEAR(box->GetPosition().y, -160.0f, 1e-4);
    for (const GfxPtr& gfx : {boxGfx, lidGfx}) {
        EXPECT_TRUE(Listed(hudScene, gfx));
        EXPECT_FALSE(Listed(gfxScene, gfx));
        EXPECT_FALSE(gfx->IsLoaded());  // the target's resources are not loaded
    }
    EXPECT_EQ(hud->FindObjectByGuid(*lid->GetGuid()), lid);

    // Back again, into loaded resources; this time without keeping the place.
    ASSERT_TRUE(hud->MoveObject(box, scene, false));
    EXPECT_TRUE(boxGfx->IsLoaded());
    EXPECT_TRUE(lidGfx->IsLoaded());
    EXPECT_NEAR(box->GetPosition().x, -250.0f, 1e-4);
    EXPECT_NEAR(box->GetPositionAbsolute().x, -250.0f, 1e-4);
}

TEST_F(DrawablesTest, ChangingAVisibleObjectIntoATwoDObjectKeepsItsState) {
    Object2DPtr shelf = Object("Shelf", nullptr);
    Object("Before", shelf);
    HierarchyObjectPtr plain = map->CreateObject("CVisibleObject", "Jar", shelf);
    Object("After", shelf);
    Object2DPtr lidOfJar = As<CHierarchyObject2D>(map->CreateObject("CHierarchyObject2D", "Lid", plain));
    GfxPtr lidGfx = lidOfJar->CreateCustom2D();
    As<CVisibleObject>(plain)->SetVisible(false);
    const MORL_GUID guid = *plain->GetGuid();

    HierarchyObjectPtr changed = map->ChangeObjectClass(plain, "CHierarchyObject2D");
    auto jar = As<CHierarchyObject2D>(changed);
    ASSERT_TRUE(jar);
    EXPECT_EQ(*jar->GetGuid(), guid);
    EXPECT_EQ(jar->GetName(), "Jar");
    EXPECT_EQ(shelf->GetChildIndex(jar), 1);
    EXPECT_FALSE(jar->IsVisibleLocal());
    EXPECT_EQ(lidOfJar->GetParent(), jar);
    // The child's drawable follows its new ancestor's visibility.
    EXPECT_FALSE(lidGfx->IsVisible());
    jar->Show();
    EXPECT_TRUE(lidGfx->IsVisible());
}

TEST_F(DrawablesTest, TwoDLogLinesFollowTheVisibleObjectLines) {
    Object2DPtr lamp = Object("Lamp", nullptr);
    lamp->SetPosition(vec2{1.5f, -2.0f});
    lamp->SetColor(color{1.0f, 0.0f, 0.0f, 0.5f});
    lamp->SetWidth(64.0f);
    lamp->SetHeight(32.0f);
    LogCapture log;
    static_cast<CRttiClass&>(*lamp).log();
    const std::vector<std::string> lines = log.Messages('m');
    auto at = std::find(lines.begin(), lines.end(), "   IsVisibleLocal: 1");
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> tail(at + 1, lines.end());
    const std::vector<std::string> expected = {"   Position: 1.5:-2",
                                               "   Position abs: 1.5:-2",
                                               "   Pivot: 0:0",
                                               "   Scale: 1:1",
                                               "   Rotation: 0.000000",
                                               "   Rotation abs: 0.000000",
                                               "   Size: 64.000000x32.000000",
                                               "   Color: 0x7FFF0000",
                                               "   Color abs: 0x7FFF0000"};
    EXPECT_EQ(tail, expected);
}

}  // namespace
}  // namespace drawtest
