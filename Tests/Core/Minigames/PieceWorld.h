#pragma once
// A played game for the tests of minigame pieces: the location "Board" on
// its map file, a shown scene "BoardScene" (1024 x 768) with the pieces the
// test lays out, entered through the real project and played through the
// real input queue (mouse moves, presses, drags and touches), with the
// engine root's cursor read back by layer. A test-only ear hears the
// pieces' events and a test-only action notes its firing into the same
// journal, so their order shows.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CLowLevelInput;
class ICursor;
struct SGestureEventInfo;
}  // namespace zk

namespace piecetest {

// What the ears and notes heard, in order.
std::vector<std::string>& PieceJournal();

// Connected to the pieces' events: "Heard" notes "<sender> heard", "Touched"
// notes "<sender> touched <state> <x>:<y>" with the gesture's state and
// position, "AllowDrag" sets the sender's "Allow Drag".
class CPieceEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CPieceEar)
public:
    CPieceEar() = default;
    void Heard(const zk::SEventCallInfo& call);
    void Touched(const zk::SEventCallInfo& call, zk::SGestureEventInfo* gesture);
    void AllowDrag(const zk::SEventCallInfo& call);
};

// Notes "<owner>.<own name>" when its owner fires the event it is listed
// under.
class CPieceNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CPieceNoteAction)
protected:
    bool DoFireAction() override;
};

// What a layout writes into: the board's map and its scene.
struct PieceLayout {
    projecttest::FileBuilder& map;
    zk::HierarchyObjectPtr scene;
    std::string folder;
};

// The texture every laid-out piece shows (a 100 x 100 picture).
inline constexpr const char* kPieceTexture = "piece.png";

// A piece of the class under the parent, its top-left corner at the point
// (in the parent's space), of the size, showing the texture (none when
// empty).
template <class T = zk::CMinigameObject>
std::shared_ptr<T> AddPiece(projecttest::FileBuilder& map, const std::string& name,
                            const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                            const zk::vec2& size = {100.0f, 100.0f}, const std::string& texture = kPieceTexture) {
    std::shared_ptr<T> piece = map.Add<T>(name, parent);
    if (!piece) return piece;
    piece->SetPosition(at);
    piece->SetWidth(size.x);
    piece->SetHeight(size.y);
    // Set as a designer sets it, so the texture copy is the load's to make.
    if (!texture.empty()) ZarnelTest::SetField(*piece, "Texture Name", texture);
    return piece;
}

// The centre of an unturned widget of the board, on the screen (where the
// pointer goes).
zk::vec2 PieceCentre(zk::CWidget& widget);

class PieceGame {
public:
    using Layout = std::function<void(PieceLayout&)>;
    explicit PieceGame(const Layout& layout);
    ~PieceGame();
    PieceGame(const PieceGame&) = delete;
    PieceGame& operator=(const PieceGame&) = delete;

    // The game runs and the player is on the board.
    bool Ready() const { return m_Entered; }
    template <class T = zk::CMinigameObject>
    std::shared_ptr<T> Find(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    std::shared_ptr<zk::CMinigameObject> Piece(const std::string& name) const { return Find(name); }

    // Frames of the step, each updated and drawn.
    void Frames(int count, double step = kFrame) { m_Game.Frames(count, step); }
    zk::CLowLevelInput& Low() const { return m_Game.Low(); }
    // Each queues its event and lets a frame pass.
    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at);
    void MouseUp(const zk::vec2& at);
    void Click(const zk::vec2& at);
    // Press at the start, move in steps past the drag threshold to the end,
    // release there when asked.
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void TouchBegan(int id, const zk::vec2& at, bool primary = true);
    void TouchMoved(int id, const zk::vec2& at, bool primary = true);
    void TouchEnded(int id, const zk::vec2& at, bool primary = true);
    void TouchCancelled(int id, const zk::vec2& at, bool primary = true);

    // The engine root's cursor and what it holds on a layer.
    std::shared_ptr<zk::ICursor> Cursor() const;
    std::string CursorOn(int layer) const;
    bool CursorLayerVisible(int layer) const;
    bool HasCursorLayer(int layer) const;

    // An ear made in the board's map, and its connection to the event of
    // the object; false when the event or the function cannot be connected.
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::string& event,
                const std::string& function = "Heard");
    // The journal, emptied.
    std::vector<std::string> Take();

    static constexpr double kFrame = 0.05;

private:
    class Game : public projecttest::MapGame {
    public:
        using MapGame::MapGame;
        void Shut() { Close(); }
    };
    Game m_Game;
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source;
    std::shared_ptr<CPieceEar> m_Ear;
    bool m_Entered = false;
};

}  // namespace piecetest
