#include "Tests/Core/Widgets/Slider/SliderGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <fstream>

namespace slidertest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSLRecordAction, CActionLogic, 0)

namespace {

class SliderWindowHost : public IHost {
public:
    int GetClientWidth() override { return 1280; }
    int GetClientHeight() override { return 768; }
};

SliderWindowHost& SliderHost() {
    static SliderWindowHost host;
    return host;
}

void WriteSliderBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SliderPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// A mono 16-bit square wave of the length.
std::vector<uint8_t> SliderTone(float seconds) {
    audiotest::Bytes pcm;
    for (uint32_t i = 0; i < uint32_t(seconds * 44100.0f); ++i) {
        const int16_t value = (i / 40) % 2 ? 9000 : -9000;
        pcm.push_back(uint8_t(value & 0xFF));
        pcm.push_back(uint8_t((value >> 8) & 0xFF));
    }
    audiotest::WaveSpec format;
    format.channels = 1;
    return audiotest::MakeWave(pcm, format);
}

void SetSliderField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

void AddSlider(projecttest::FileBuilder& menu, const SSliderSpec& spec) {
    auto slider = menu.Add<CSlider>(spec.name);
    ASSERT_TRUE(slider) << spec.name;
    slider->SetPosition({spec.x, kSliderTop});
    slider->SetWidth(kSliderWidth);
    slider->SetHeight(std::string(spec.name) == "Flat" ? 0.0f : kSliderHeight);
    SetSliderField(*slider, "Texture Name", "track.png");
    SetSliderField(*slider, "Slider type", std::to_string(spec.type));
    SetSliderField(*slider, "States count", std::to_string(spec.states));
    SetSliderField(*slider, "Slider radius", std::to_string(spec.radius));
    SetSliderField(*slider, "Slider speed", std::to_string(kSliderSpeed));
    SetSliderField(*slider, "Set sound", kSetSound);
    if (std::string(spec.name) == "Half") SetSliderField(*slider, "Current state", "1");
    auto knob = menu.Add<CSliderElement>(std::string(spec.name) + "Knob", slider);
    ASSERT_TRUE(knob);
    knob->SetWidth(kKnobSize);
    knob->SetHeight(kKnobSize);
    SetSliderField(*knob, "Texture Name", "knob.png");
    SetSliderField(*knob, "Use Widget Highlighter", std::string(spec.name) == "Straight" ? "1" : "0");
    SetSliderField(*slider, "Slider panel", MORL_GUID::ToString(*knob->GetGuid()));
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

const SSliderSpec& Spec(const std::string& name) {
    for (const SSliderSpec& spec : kSliders)
        if (name == spec.name) return spec;
    ADD_FAILURE() << "no slider " << name;
    return kSliders[0];
}

void SliderGame::WriteFiles() {
    const std::string game = world.Game();
    WriteSliderBytes(game + "/track.png", SliderPng(10, 40, 0xFF404040u));
    WriteSliderBytes(game + "/knob.png", SliderPng(12, 12, 0xFF00C0FFu));
    WriteSliderBytes(game + "/slide.wav", SliderTone(0.15f));
    std::ofstream(game + "/" + kSetSound, std::ios::binary)
        << "<Sound><CSample><CSampleFile FileName=\"slide.wav\"/></CSample></Sound>";
    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    for (const SSliderSpec& spec : kSliders) AddSlider(menu, spec);
    // The binary twin beside the map file: the game loads the twin.
    menu.Save(game, "menu.morlmap", true);
    file.SaveProject(game);
}

SliderGame::SliderGame() {
    Journal().clear();
    WriteFiles();
    world.Start();
    ReleaseRenderer();
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(CreateRenderer(&SliderHost(), CMorl::Instance()));
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    world.input->SetLowLevelInputSource(m_Source);
    project = LoadProjectFile("project.morlproject", false, false);
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    Frames(1);
    Journal().clear();
}

SliderGame::~SliderGame() {
    if (project) project->Close(true);
    project.reset();
}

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
