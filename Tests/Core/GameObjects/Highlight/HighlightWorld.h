#pragma once
// The world of the highlight tests: a map written by the engine's writer and
// loaded back, with a 2D scene "Scene" holding the target widget "Target"
// (40 x 40 at (300, 200)), the label "Text" and the highlight "HL" whose
// event lists each log "heard <event>"; optionally a HUD "HUD" with its
// highlight parent "HLParent" at (50, 0) and a flashlight spot "Spot". The
// game's input gets a pointer source, so low-level events run through the
// real input stack.

#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Widgets/Label.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/GameAudioDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace highlighttest {

using namespace zk;

struct SHighlightSetup {
    // Fields of the highlight, by name, as text.
    std::map<std::string, std::string> fields;
    std::string caption = "Hello";
    bool withLabel = true;
    bool withTarget = true;
    bool withHud = false;
    bool withSpot = false;
    // The HUD's highlight parent is a child of the highlight itself, where
    // the highlight cannot move.
    bool hudParentInsideHighlight = false;
    // The game folder gets the voice-over "<caption>.snd", a sound script
    // of a generated WAV, and the audio device is opened.
    bool withVoice = false;
};

class HighlightWorld : public ::testing::Test {
protected:
    void TearDown() override;
    // Lays out, saves and loads the map; edit may change the file's text.
    void Load(const SHighlightSetup& setup, const std::function<void(std::string&)>& edit = {});
    // One frame of the map (and of the queued input before it).
    void Frame(float dt);
    void Frames(float dt, int count);
    // The times "heard <event>" was logged since the last Clear.
    size_t Heard(const std::string& event) const;
    // The overlay's vertices as uploaded to the null back end, and its
    // indices relative to its first vertex.
    std::vector<CGfxCustom2D::SVertex> OverlayVertices() const;
    std::vector<uint16_t> OverlayIndices() const;
    CLowLevelInput& Low() { return *world.Project().input->GetLowLevelInput(); }

    // Declared first: the device outlives the game's sound manager.
    ZarnelTest::GameAudioDevice audio;
    actiontest::ActionWorld world;
    actiontest::LogLines log;
    std::shared_ptr<ZarnelTest::PointerInputSource> source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1024, 768});
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
    std::shared_ptr<CHighLight> hl;
    std::shared_ptr<CWidget> target;
    std::shared_ptr<CLabel> label;
};

}  // namespace highlighttest
