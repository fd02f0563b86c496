#pragma once
// Classes: CSLRecordAction
// The slider tests' game: a project whose main menu (written by the engine's
// writer with its binary twin, which the project loads) holds sliders with
// their knobs, straight under the root so that menu and screen coordinates
// agree. The
// game folder has real PNG textures for tracks and knobs, a generated WAV
// file and the sound script "slide.snd" that plays it, heard on SDL's audio
// device (the dummy driver under the tests' environment). The renderer is
// the null back end reading the game's files; the pointer goes through the
// real input stack.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Slider.h"
#include "Core/Source/Widgets/SliderElement.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CLowLevelInput;
}

namespace slidertest {

using namespace zk;

// Everything the recording actions heard, in order: "Straight OnSliderValueChanged_1".
std::vector<std::string>& Journal();

// An event-list action that notes its owner and name when fired.
class CSLRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CSLRecordAction)

protected:
    bool DoFireAction() override;
};

// The sliders of the menu: each 100 wide and 400 high (but "Flat", 0 high),
// its top-left corner at (x, 100), its knob a 30 by 30 child named
// <slider>Knob. "Half" is saved on state 1; the others on state 0.
struct SSliderSetup {
    const char* name;
    float x;
    int32_t type;
    int32_t states;
    float radius;
};
inline constexpr SSliderSetup kSliders[] = {
    {"Straight", 100, CSlider::kStraightPath, 3, 1.0f}, {"Half", 300, CSlider::kHalfSinePath, 5, 50.0f},
    {"Wave", 500, CSlider::kFullSinePath, 5, 30.0f},    {"Odd", 700, 3, 3, 1.0f},
    {"Single", 900, CSlider::kStraightPath, 1, 1.0f},   {"Flat", 1100, CSlider::kStraightPath, 3, 1.0f},
};
inline constexpr float kSliderTop = 100.0f;
inline constexpr float kSliderWidth = 100.0f;
inline constexpr float kSliderHeight = 400.0f;
inline constexpr float kKnobSize = 30.0f;
// A drag begins once the pointer has left a press's tolerance (half a
// centimetre, 19 pixels at 96 dpi).
inline constexpr float kDragStartMove = 25.0f;
// Value units a second: a glide over the whole track takes 33 1/3 frames.
inline constexpr float kSliderSpeed = 1.8f;
inline constexpr float kFrame = 1.0f / 60.0f;
inline const char* kSetSound = "slide.snd";

class SliderGame : private ZarnelTest::GameAudioDevice, public projecttest::ProjectGame {
public:
    SliderGame();
    ~SliderGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    std::shared_ptr<CSlider> Slider(const std::string& name) const;
    std::shared_ptr<CSliderElement> Knob(const std::string& slider) const;
    // Project frames of a 60th of a second (input, then updates).
    void Frames(int count);
    CLowLevelInput& Low();
    // A press and release at the point, then a frame.
    void Click(const vec2& at);
    // A press at `from`, a move of kDragStartMove down to start the drag
    // (from should be near the knob's top), moves through
    // the points (a frame each) and the release at the last one.
    void Drag(const vec2& from, const std::vector<vec2>& through);
    // Where the knob's image is drawn: the translation of its final
    // transform in the null renderer.
    vec2 DrawnKnob(const std::string& slider) const;

    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }

private:
    void WriteFiles();

    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1280, 768});
};

// The point of a slider at the travel parameter t (0 top, 1 bottom), at a
// distance from its left edge.
inline vec2 SliderPoint(const SSliderSetup& setup, float t, float fromLeft = 95.0f) {
    return vec2{setup.x + fromLeft, kSliderTop + t * kSliderHeight};
}
const SSliderSetup& SliderSetup(const std::string& name);

}  // namespace slidertest
