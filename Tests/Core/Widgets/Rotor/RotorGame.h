#pragma once
// Classes: CRTRecordAction, CRTFlagCondition
// The rotor tests' game: a project whose main menu (written by the engine's
// writer with its binary twin, which the project loads) holds rotors straight
// under the root, so that menu and screen coordinates agree. "Ring" (400 by
// 300 at (100, 100), no automatic turning) has the elements A, B, C and a
// hidden H, a title label, a next button and a starting-animation action
// aimed at it; "Auto" turns by itself; "Empty" has no element; "Flat" has
// width 0; "Huge" asks for 10^9 side rows. The renderer is the null back end
// reading the game's PNG files; the pointer goes through the real input stack.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CLowLevelInput;
}

namespace rotortest {

using namespace zk;

// What the recording actions heard: "<element> <action>".
std::vector<std::string>& RotorJournal();

class CRTRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CRTRecordAction)

protected:
    bool DoFireAction() override;
};

// A condition that holds by its "Holds" field.
class CRTFlagCondition : public CCondition {
    ZK_RTTI_CLASS(CRTFlagCondition)

public:
    bool IsFulfilled() override { return m_Holds; }

private:
    bool m_Holds = false;
};

inline constexpr float kRingX = 100.0f;
inline constexpr float kRingY = 100.0f;
inline constexpr float kRingWidth = 400.0f;
inline constexpr float kRingHeight = 300.0f;
inline constexpr float kRotorFrame = 1.0f / 60.0f;
// A drag begins once the pointer has left a press's tolerance.
inline constexpr float kRotorDragStart = 25.0f;

class RotorGame : public projecttest::ProjectGame {
public:
    RotorGame();
    ~RotorGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    std::shared_ptr<CRotor> Rotor(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const;
    void Frames(int count);
    // Frames of a 60th of a second until the seconds have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    CLowLevelInput& Low();
    void Click(const vec2& at, int button = 0);
    projecttest::LogCapture log;

private:
    void WriteFiles();

    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1280, 768});
};

// The four corners (0,0), (1,0), (0,1), (1,1) of a picture's unit quad, in
// the rotor's frame, as the null back end holds its transform.
struct SRTQuad {
    vec2 corner[4];
};
SRTQuad DrawnQuad(const std::shared_ptr<IGfxImage2D>& image);

}  // namespace rotortest
