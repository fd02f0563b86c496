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

#include "Core/Source/HierarchyAndObjects/ActionLogic.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Widgets/Button.h"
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

// SDL's audio device as the engine creates it. A base of the game listed
// before the project, so that it outlives the game's sound manager.
class BTAudio {
public:
    BTAudio();
    ~BTAudio();
    bool OpenAudio(const std::shared_ptr<IFileSystem>& files);
    bool IsAudioOpen() const { return m_AudioDevice != nullptr; }

private:
    void* m_AudioWindow = nullptr;
    bool m_AudioVideo = false;
    std::shared_ptr<IAudioDevice> m_AudioDevice;
};

class ButtonGame : private BTAudio, public projecttest::ProjectGame {
public:
    ButtonGame();
    ~ButtonGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    std::shared_ptr<CButton> Button(const std::string& name) const;
    std::shared_ptr<CHUD> Hud() const;
    // Project frames of a 60th of a second (input, then updates).
    void Frames(int count);
    CLowLevelInput& Low();
    // The pointer moves there and the frame runs.
    void PointTo(const vec2& position);

    using BTAudio::IsAudioOpen;

    std::shared_ptr<ILocaleSystem> locale;

private:
    class Source : public ILowLevelInputSource {
    public:
        void SetLowLevelInput(std::shared_ptr<ILowLevelInput> in) override { input = std::move(in); }
        int GetDeviceCapabilities() override { return CapabilityMouse | CapabilityKeyboard | CapabilityTouch; }
        void Update() override {}
        void SetCursorPosition(const vec2& p) override { cursor = p; }
        vec2 GetCursorPosition() override { return cursor; }
        bool ShowVirtualKeyboard(int) override { return false; }
        void HideVirtualKeyboard() override {}
        bool IsPointInside(const vec2&) override { return true; }
        bool IsPointerInWindow() override { return true; }
        vec2 GetScreenSize() override { return {1280, 768}; }
        float GetDpi() override { return 96.0f; }
        int GetPrimaryInputDevice() override { return 1; }
        void SetGamepadVibration(const SGamepadVibration&) override {}

        std::shared_ptr<ILowLevelInput> input;
        vec2 cursor{-50, -50};
    };

    void WriteFiles();
    void UseRendererWithFontsAndFiles();

    std::shared_ptr<Source> m_Source = std::make_shared<Source>();
};

// Sets a field from its text form, as a map file does, and tells the object.
void SetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// The text form of a field.
std::string FieldText(CHierarchyObject& object, const std::string& field);

}  // namespace buttontest
