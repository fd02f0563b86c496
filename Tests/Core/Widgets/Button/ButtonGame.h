#pragma once
// Classes: CBTRecordAction, CBTDerivedButton
// The button tests' game: a project whose main menu (written by the engine's
// writer, loaded from disk by the project) holds buttons, a
// button inside a dialog and the HUD; the game folder has real PNG
// textures, DejaVu Sans declared in a font script and a dictionary. The
// renderer is the null back end reading the game's files and the root's
// fonts; the pointer goes through the real input stack; the cursor is the
// real cursor service; the project's mechanics-sound list names generated
// WAV files for "Button_Over" and "Button_Click", played on SDL's audio
// device (the dummy driver under the tests' environment).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Button.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class IAudioDevice;
class IFileSystem;
class CLowLevelInput;
class CHUD;
class ILocaleSystem;
}  // namespace zk

namespace buttontest {

using namespace zk;

// Everything the recording actions heard, in order: "action OnClick_1"...
std::vector<std::string>& Journal();

// An event-list action that notes its name in the journal when fired.
class CBTRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CBTRecordAction)

protected:
    bool DoFireAction() override;
};

// A class built on the button with one field of its own: the button's
// groups must not reach it.
class CBTDerivedButton : public CButton {
    ZK_RTTI_CLASS(CBTDerivedButton)

public:
    int32_t m_Extra = 0;
};

// Where the menu's buttons stand (all 100 by 40): "UpOnly" at (0, 0),
// "Full" at (200, 0), "Captioned" at (400, 0), "Cursored" at (0, 100);
// "InDialog" at the origin of the dialog "Dialog", which stands at
// (600, 300).
inline constexpr float kButtonWidth = 100.0f;
inline constexpr float kButtonHeight = 40.0f;

// The dictionary's caption key and its text.
inline const char* kCaptionKey = "MENU_PLAY";
inline const char* kCaptionText = "Play the game";

class ButtonGame : private ZarnelTest::GameAudioDevice, public projecttest::ProjectGame {
public:
    // toolHierarchy: the project and its maps open as the tools open them,
    // with an empty mechanics-sound list.
    explicit ButtonGame(bool toolHierarchy = false);
    ~ButtonGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    std::shared_ptr<CButton> Button(const std::string& name) const;
    std::shared_ptr<CHUD> Hud() const;
    // Project frames of a 60th of a second (input, then updates).
    void Frames(int count);
    CLowLevelInput& Low();
    // The pointer moves there and the frame runs.
    void PointTo(const vec2& position);

    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }

    std::shared_ptr<ILocaleSystem> locale;

private:
    void WriteFiles(bool toolHierarchy);

    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1280, 768});
};

using ZarnelTest::FieldText;
using ZarnelTest::SetField;

}  // namespace buttontest
