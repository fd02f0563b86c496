#pragma once
// Classes: CCmtLogEar
// The comment tests' game: a project whose files the engine's writer put
// into a temporary game folder, played by the real project over SDL's dummy
// audio driver. The project holds the comment presets "CommentPresets":
//   Default  font "minorfont"
//   Shout    colour red, no font
//   Clear    font "clearfont", colour (0, 0, 0, 0)
// The location "Room" (room.morlmap, scene RoomScene) holds the comments
//   MinorBox     "Minor": label MinorBoxText (font "boxfont", dark grey,
//                300 x 40), background MinorBoxBack (300 x 64)
//   SecondMinor  "Minor": label SecondMinorText
//   LowerBox     "minor": label LowerBoxText
//   TipBox       "Tip", "Hide on Gesture": label TipBoxText
//   BareBox      "Bare": no label
//   PairBox      "Pair": the text label PairFirst, then the label PairSecond
//   NoRefBox     "NoRef": a label child NoRefLabel it does not refer to
// and each comment's show and hide actions log "<comment> shown" and
// "<comment> hidden". The location "Hall" (hall.morlmap) holds the comment
// HallBox ("Hall"). The voices "LINE_A.snd" and "LINE_B.snd" play a three
// second tone; "outside.snd", beside (not inside) the game folder, too.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {
class CComment;
class CLabel;
}  // namespace zk

namespace commenttest {

// Connected to a trigger, logs "heard <name>" as a message, so that the
// trigger's place among the log notes of actions shows.
class CCmtLogEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CCmtLogEar)
public:
    CCmtLogEar() = default;
    void Heard();

    std::string heardAs;
};

class CmtGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    CmtGame();
    ~CmtGame();

    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }
    std::shared_ptr<zk::CComment> Box(const std::string& name) const;
    std::shared_ptr<zk::CLabel> Label(const std::string& name) const;
    // The path of a file of the game folder.
    std::string GameFile(const std::string& name) const { return world.Game() + "/" + name; }

private:
    static void Lay(projecttest::MapGameLayout& layout);
};

// Logs "heard <trigger>" when the object's trigger fires, while it lives.
class EarOn {
public:
    EarOn(const std::shared_ptr<zk::CHierarchyObject>& source, const std::string& trigger);
    ~EarOn();
    bool Connected() const { return m_Connected; }

private:
    std::shared_ptr<zk::CHierarchy> m_Own;
    std::shared_ptr<CCmtLogEar> m_Ear;
    std::weak_ptr<zk::CHierarchyObject> m_Source;
    std::string m_Trigger;
    bool m_Connected = false;
};

}  // namespace commenttest
