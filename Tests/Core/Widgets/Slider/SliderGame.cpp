#include "Tests/Core/Widgets/Slider/SliderGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace slidertest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSLRecordAction, CActionLogic, 0)

namespace {

using ZarnelTest::SetField;

void AddSlider(projecttest::FileBuilder& menu, const SSliderSetup& setup) {
    auto slider = menu.Add<CSlider>(setup.name);
    ASSERT_TRUE(slider) << setup.name;
    slider->SetPosition({setup.x, kSliderTop});
    slider->SetWidth(kSliderWidth);
    slider->SetHeight(std::string(setup.name) == "Flat" ? 0.0f : kSliderHeight);
    SetField(*slider, "Texture Name", "track.png");
    SetField(*slider, "Slider type", std::to_string(setup.type));
    SetField(*slider, "States count", std::to_string(setup.states));
    SetField(*slider, "Slider radius", std::to_string(setup.radius));
    SetField(*slider, "Slider speed", std::to_string(kSliderSpeed));
    SetField(*slider, "Set sound", kSetSound);
    if (std::string(setup.name) == "Half") SetField(*slider, "Current state", "1");
    auto knob = menu.Add<CSliderElement>(std::string(setup.name) + "Knob", slider);
    ASSERT_TRUE(knob);
    knob->SetWidth(kKnobSize);
    knob->SetHeight(kKnobSize);
    SetField(*knob, "Texture Name", "knob.png");
    SetField(*knob, "Use Widget Highlighter", std::string(setup.name) == "Straight" ? "1" : "0");
    SetField(*slider, "Slider panel", MORL_GUID::ToString(*knob->GetGuid()));
    menu.Add<CSLRecordAction>("OnSliderValueChanged_1", slider);
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CSLRecordAction::DoFireAction() {
    const CHierarchyObject* owner = GetParentRaw();
    Journal().push_back((owner ? owner->GetName() : std::string("?")) + " " + GetName());
    return true;
}

const SSliderSetup& SliderSetup(const std::string& name) {
    for (const SSliderSetup& setup : kSliders)
        if (name == setup.name) return setup;
    ADD_FAILURE() << "no slider " << name;
    return kSliders[0];
}

void SliderGame::WriteFiles() {
    using ZarnelTest::WriteFileBytes;
    const std::string game = world.Game();
    WriteFileBytes(game + "/track.png", ZarnelTest::SolidPng(10, 40, 0xFF404040u));
    WriteFileBytes(game + "/knob.png", ZarnelTest::SolidPng(12, 12, 0xFF00C0FFu));
    WriteFileBytes(game + "/slide.wav", audiotest::SquareWave(0.15f, 40, 9000));
    WriteFileBytes(game + "/" + kSetSound, "<Sound><CSample><CSampleFile FileName=\"slide.wav\"/></CSample></Sound>");
    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    for (const SSliderSetup& setup : kSliders) AddSlider(menu, setup);
    // The binary twin beside the map file: the game loads the twin.
    menu.Save(game, "menu.morlmap", true);
    file.SaveProject(game);
}

SliderGame::SliderGame() {
    Journal().clear();
    WriteFiles();
    world.Start();
    EXPECT_TRUE(UseFileRenderer(1280, 768));
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    world.input->SetLowLevelInputSource(m_Source);
    if (!EnterStartUp()) return;
    Frames(1);
    Journal().clear();
}

SliderGame::~SliderGame() { Close(); }

std::shared_ptr<CSlider> SliderGame::Slider(const std::string& name) const {
    return projecttest::FindAs<CSlider>(Menu(), name);
}

std::shared_ptr<CSliderElement> SliderGame::Knob(const std::string& slider) const {
    return projecttest::FindAs<CSliderElement>(Menu(), slider + "Knob");
}

void SliderGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(kFrame);
}

CLowLevelInput& SliderGame::Low() { return *world.input->GetLowLevelInput(); }

void SliderGame::Click(const vec2& at) {
    Low().MouseMove(at, 0);
    Low().MouseDown(at, 0, 0);
    Low().MouseUp(at, 0, 0);
    Frames(1);
}

void SliderGame::Drag(const vec2& from, const std::vector<vec2>& through) {
    Low().MouseMove(from, 0);
    Low().MouseDown(from, 0, 0);
    Frames(1);
    // Past the press's tolerance, still on the knob: the drag begins.
    Low().MouseMove(vec2{from.x, from.y + kDragStartMove}, 0);
    Frames(1);
    for (const vec2& point : through) {
        Low().MouseMove(point, 0);
        Frames(1);
    }
    Low().MouseUp(through.empty() ? from : through.back(), 0, 0);
    Frames(1);
}

vec2 SliderGame::DrawnKnob(const std::string& slider) const {
    const std::shared_ptr<CSliderElement> knob = Knob(slider);
    const auto* drawn = knob && knob->GetImage() ? dynamic_cast<const CGfxObject*>(knob->GetImage().get()) : nullptr;
    const matrix4* transform = drawn ? drawn->GetFinalTransform() : nullptr;
    if (!transform) return vec2{NAN, NAN};
    return vec2{transform->m[12], transform->m[13]};
}

}  // namespace slidertest
