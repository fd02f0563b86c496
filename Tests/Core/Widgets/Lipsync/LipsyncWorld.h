#pragma once
// Classes: CLSLineAction
// The lip-sync tests' world: a game folder with the services a running game
// has (the project tests' world: file system, sound and music managers, the
// null renderer), holding a character file and a line's lip-sync file in
// their text forms, the mouth pictures as PNG files, generated WAV voices
// and a sound script of two voices at once. The map is written by the
// engine's writer (XML and its binary twin) and loaded back through the file
// system: a 2D scene with the lip-sync widget "Mouth" and the line action
// "SayHello" that speaks the line "hello" with it. Voices play on SDL's audio
// device (the dummy driver under the tests' environment).

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "Core/Source/Widgets/LipsyncBuildHook.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {
class ISoundLow;
}  // namespace zk

namespace lipsynctest {

using namespace zk;

// A line spoken through a lip-sync widget, as the lip-sync comment actions
// speak theirs, with the line in a field of its own: the data build reaches
// it through its hook, which has the widget build the twins of "Line".
class CLSLineAction : public CActionLogic, public ILipsyncBuildHook {
    ZK_RTTI_CLASS(CLSLineAction)

public:
    void BuildLipsyncFiles() override;

    reference_ptr<CLipsync> m_Lipsync;  // "Lipsync"
    std::string m_Line;                 // "Line"
};

// The character "kid.lipchar": A, E, O, "MBP" (code "MB") and the rest
// mouth x, each with its picture; a three-token line and comments between.
extern const char* const kCharacterText;
// The line "hello.liptext": A 0-400, E 400-1000, O 1000-2000, MBP 2000-2600,
// so the timeline is {0 A, 400 E, 1000 O, 2000 MB, 2600 x}.
extern const char* const kLineXml;
// The pictures of the mouths.
inline const char* kMouthA = "mouth_a.png";
inline const char* kMouthE = "mouth_e.png";
inline const char* kMouthO = "mouth_o.png";
inline const char* kMouthM = "mouth_m.png";
inline const char* kMouthRest = "mouth_rest.png";

// The mouth table and timeline the two text forms describe.
LipsyncMouthTable KidTable();
LipsyncTimeline HelloTimeline();

class LipsyncWorld {
public:
    // editorMode: the map is opened as the editor opens it.
    explicit LipsyncWorld(bool editorMode = false);
    ~LipsyncWorld();
    LipsyncWorld(const LipsyncWorld&) = delete;
    LipsyncWorld& operator=(const LipsyncWorld&) = delete;

    std::string Game() const { return world.Game(); }
    // Writes a file into the game folder; the file system sees it at once.
    void Write(const std::string& name, std::string_view bytes);
    void Write(const std::string& name, const std::vector<uint8_t>& bytes);
    bool Exists(const std::string& name) const;

    std::shared_ptr<CLipsync> Mouth() const;
    std::shared_ptr<CLSLineAction> Line() const;
    // The mouth image's texture name.
    std::string Shown() const;
    // One frame of the map.
    void Frame(float seconds);
    // A voice from the sound manager: a sound script (".snd") or a sample
    // file, by name.
    SoundInstancePtr Say(const std::string& name);

    ZarnelTest::GameAudioDevice audio;
    projecttest::ProjectWorld world;
    std::shared_ptr<CHierarchy> map;
    bool audioReady = false;

private:
    void WriteFiles();
};

// The voice's samples on the device.
std::vector<std::shared_ptr<ISoundLow>> DeviceSounds(const SoundInstancePtr& voice);
using ZarnelTest::SetField;

}  // namespace lipsynctest
