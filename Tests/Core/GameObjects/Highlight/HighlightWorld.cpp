// The highlight tests' world: the map laid out, saved and loaded back, its
// frames with the queued input, and the overlay read back from the null
// back end.

#include "Tests/Core/GameObjects/Highlight/HighlightWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"

namespace highlighttest {

namespace {

void PlaceAt(const HierarchyObjectPtr& object, const vec2& position) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    auto placed = held ? rtti_pointer_cast<CHierarchyObject2D>(held->GetSelf()) : nullptr;
    ASSERT_TRUE(placed);
    placed->SetPosition(position);
}

}  // namespace

void HighlightWorld::TearDown() {
    if (world.Project().input) world.Project().input->SetLowLevelInputSource(nullptr);
}

void HighlightWorld::Load(const SHighlightSetup& setup, const std::function<void(std::string&)>& edit) {
    auto sceneObject = world.Add("CBaseScene2D", "Scene");
    HierarchyObjectPtr targetObject;
    if (setup.withTarget) {
        targetObject = world.Add("CWidget", "Target", sceneObject);
        PlaceAt(targetObject, vec2{300, 200});
        ASSERT_TRUE(world.Set(targetObject, "Width", "40"));
        ASSERT_TRUE(world.Set(targetObject, "Height", "40"));
    }
    HierarchyObjectPtr labelObject;
    if (setup.withLabel) {
        labelObject = world.Add("CLabel", "Text", sceneObject);
        ASSERT_TRUE(world.Set(labelObject, "Caption", setup.caption));
        PlaceAt(labelObject, vec2{100, 600});
    }
    auto hlObject = world.Add("CHighLight", "HL", sceneObject);
    ASSERT_TRUE(hlObject);
    if (targetObject) ASSERT_TRUE(world.Link(hlObject, "Target", targetObject));
    if (labelObject) ASSERT_TRUE(world.Link(hlObject, "Label", labelObject));
    for (const auto& [field, text] : setup.fields) ASSERT_TRUE(world.Set(hlObject, field, text)) << field;
    for (const char* event : {"DoFlashlightDrop", "OnShow", "OnHLFinished", "OnDropFlashlight",
                              "OnFlashlightReachTarget", "OnFlashlightTargetOutOfReach"}) {
        auto logger = world.Add("CLogDebugInfoAction", std::string(event) + "_Log", hlObject);
        ASSERT_TRUE(world.Set(logger, "Log text", std::string("heard ") + event));
    }
    if (setup.withSpot) {
        auto spot = world.Add("CHierarchyObject2D", "Spot", sceneObject);
        ASSERT_TRUE(world.Link(hlObject, "Flashlight Spot", spot));
    }
    if (setup.withHud) {
        auto hud = world.Add("CHUD", "HUD");
        auto parent = world.Add("CWidget", "HLParent", setup.hudParentInsideHighlight ? hlObject : hud);
        PlaceAt(parent, vec2{50, 0});
        ASSERT_TRUE(world.Link(hud, "Highlight parent", parent));
    }
    if (setup.withVoice) {
        ZarnelTest::WriteFileBytes(world.Game() + "/highlight_voice.wav", audiotest::SquareWave(2.0f, 50, 9000));
        ZarnelTest::WriteFileBytes(world.Game() + "/" + setup.caption + ".snd",
                                   "<Sound><CSample><CSampleFile FileName=\"highlight_voice.wav\"/></CSample></Sound>");
        world.Project().fileSystem->Rescan(nullptr);
        ASSERT_TRUE(audio.Open(world.Project().fileSystem));
    }
    map = world.SaveAndLoad("highlight.morlmap", edit);
    ASSERT_TRUE(map);
    scene = world.FindAs<CBaseScene2D>("Scene");
    hl = world.FindAs<CHighLight>("HL");
    target = world.FindAs<CWidget>("Target");
    label = world.FindAs<CLabel>("Text");
    ASSERT_TRUE(scene && hl);
    ASSERT_TRUE(world.Project().input);
    world.Project().input->SetLowLevelInputSource(source);
    log.Clear();
}

void HighlightWorld::Frame(float dt) {
    world.Project().input->ProcessQueuedEvents(map);
    map->Update(dt);
}

void HighlightWorld::Frames(float dt, int count) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

size_t HighlightWorld::Heard(const std::string& event) const { return log.Count('m', "heard " + event); }

std::vector<CGfxCustom2D::SVertex> HighlightWorld::OverlayVertices() const {
    auto* mesh = dynamic_cast<CGfxCustom2D*>(hl->GetOverlay().get());
    if (!mesh || !mesh->PrepareRender(CGfxRenderer::GetLowLevelRenderer())) return {};
    const CGfxBufferHandle& range = mesh->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return {};
    const auto* data = static_cast<const CGfxCustom2D::SVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    std::vector<CGfxCustom2D::SVertex> out(data, data + range.GetCount());
    buffer->Unlock();
    return out;
}

std::vector<uint16_t> HighlightWorld::OverlayIndices() const {
    auto* mesh = dynamic_cast<CGfxCustom2D*>(hl->GetOverlay().get());
    if (!mesh || !mesh->PrepareRender(CGfxRenderer::GetLowLevelRenderer())) return {};
    const CGfxBufferHandle& range = mesh->GetIndexRange();
    auto buffer = range.GetIndexBuffer();
    if (!buffer) return {};
    const uint16_t* data = buffer->Lock16(range.GetOffset(), range.GetCount());
    std::vector<uint16_t> out;
    const int base = mesh->GetVertexRange().GetOffset();
    for (int i = 0; i < range.GetCount(); ++i) out.push_back(static_cast<uint16_t>(data[i] - base));
    buffer->Unlock();
    return out;
}

}  // namespace highlighttest
