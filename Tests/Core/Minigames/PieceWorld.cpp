#include "Tests/Core/Minigames/PieceWorld.h"

#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cstdio>

namespace piecetest {

std::vector<std::string>& PieceJournal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {

std::string SenderName(const zk::SEventCallInfo& call) {
    return call.sender ? call.sender->GetName() : std::string("(none)");
}

}  // namespace

ZK_RTTI_IMPLEMENT(CPieceEar, zk::CHierarchyObject, 0)
bool CPieceEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CPieceEar::Heard);
    zk::DeclareFunction(type, "Touched", &CPieceEar::Touched);
    zk::DeclareFunction(type, "AllowDrag", &CPieceEar::AllowDrag);
    return true;
}

void CPieceEar::Heard(const zk::SEventCallInfo& call) { PieceJournal().push_back(SenderName(call) + " heard"); }

void CPieceEar::Touched(const zk::SEventCallInfo& call, zk::SGestureEventInfo* gesture) {
    char line[96] = "null";
    if (gesture)
        std::snprintf(line, sizeof(line), "%d %g:%g", gesture->State, gesture->Position.x, gesture->Position.y);
    PieceJournal().push_back(SenderName(call) + " touched " + line);
}

void CPieceEar::AllowDrag(const zk::SEventCallInfo& call) {
    if (auto piece = zk::rtti_pointer_cast<zk::CMinigameObject>(call.sender)) piece->SetAllowDrag(true);
    PieceJournal().push_back(SenderName(call) + " allows drag");
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPieceNoteAction, zk::CActionLogic, 0)
bool CPieceNoteAction::DoFireAction() {
    zk::CHierarchyObject* owner = GetParentRaw();
    PieceJournal().push_back((owner ? owner->GetName() : std::string("(none)")) + "." + GetName());
    return true;
}

zk::vec2 PieceCentre(zk::CWidget& widget) {
    const zk::vec2& at = widget.GetPositionAbsolute();
    return zk::vec2{at.x + widget.GetWidth() / 2.0f, at.y + widget.GetHeight() / 2.0f};
}

PieceGame::PieceGame(const Layout& layout)
    : m_Game([&](projecttest::MapGameLayout& files) {
          files.content->m_StartupHierarchy = files.Location("Board", "board.morlmap");
          ZarnelTest::WriteFileBytes(files.folder + "/" + kPieceTexture, ZarnelTest::SolidPng(100, 100, 0xFF3366CCu));
          projecttest::FileBuilder map;
          auto scene = projecttest::AddShownScene(map, "BoardScene");
          PieceLayout pieces{map, scene, files.folder};
          if (layout) layout(pieces);
          map.Save(files.folder, "board.morlmap");
      }) {
    m_Source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    if (!m_Game.world.input) return;
    m_Game.world.input->SetLowLevelInputSource(m_Source);
    m_Entered = static_cast<bool>(m_Game.Enter("Board"));
    if (!m_Entered) return;
    std::shared_ptr<zk::CHierarchy> board = m_Game.Current();
    m_Ear =
        projecttest::HeldAs<CPieceEar>(board->CreateObject(CPieceEar::GetStaticTypeInfo(), "Ear", board->GetRoot()));
    m_Entered = m_Ear != nullptr;
    Frames(1);
    PieceJournal().clear();
}

PieceGame::~PieceGame() {
    m_Ear.reset();
    m_Game.Shut();
    if (m_Game.world.input) m_Game.world.input->SetLowLevelInputSource(nullptr);
    PieceJournal().clear();
}

void PieceGame::MouseMove(const zk::vec2& at) {
    m_Source->cursor = at;
    Low().MouseMove(at, 0);
    Frames(1);
}

void PieceGame::MouseDown(const zk::vec2& at) {
    Low().MouseDown(at, 0, 0);
    Frames(1);
}

void PieceGame::MouseUp(const zk::vec2& at) {
    Low().MouseUp(at, 0, 0);
    Frames(1);
}

void PieceGame::Click(const zk::vec2& at) {
    MouseMove(at);
    Low().MouseDown(at, 0, 0);
    Frames(1);
    MouseUp(at);
}

void PieceGame::MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    MouseMove(from);
    MouseDown(from);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
    if (release) MouseUp(to);
}

void PieceGame::TouchBegan(int id, const zk::vec2& at, bool primary) {
    Low().TouchBegan(id, at, primary, 0.5f);
    Frames(1);
}

void PieceGame::TouchMoved(int id, const zk::vec2& at, bool primary) {
    Low().TouchMoved(id, at, primary, 0.5f);
    Frames(1);
}

void PieceGame::TouchEnded(int id, const zk::vec2& at, bool primary) {
    Low().TouchEnded(id, at, primary, 0.5f);
    Frames(1);
}

void PieceGame::TouchCancelled(int id, const zk::vec2& at, bool primary) {
    Low().TouchCancelled(id, at, primary, 0.5f);
    Frames(1);
}

std::shared_ptr<zk::ICursor> PieceGame::Cursor() const {
    std::shared_ptr<zk::CHierarchy> board = m_Game.Current();
    zk::IMorl* root = board ? board->GetCore() : nullptr;
    return root ? root->GetCursor() : nullptr;
}

std::string PieceGame::CursorOn(int layer) const {
    std::shared_ptr<zk::ICursor> cursor = Cursor();
    return cursor ? cursor->GetLayerCursor(layer) : std::string("(no cursor)");
}

bool PieceGame::CursorLayerVisible(int layer) const {
    std::shared_ptr<zk::ICursor> cursor = Cursor();
    return cursor && cursor->IsCursorVisible(layer);
}

bool PieceGame::HasCursorLayer(int layer) const {
    std::shared_ptr<zk::ICursor> cursor = Cursor();
    return cursor && cursor->GetCursor(layer).Layer == layer;
}

bool PieceGame::Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::string& event,
                       const std::string& function) {
    return source && m_Ear && source->ConnectUniqueTriggerTo(event, m_Ear, function);
}

std::vector<std::string> PieceGame::Take() {
    std::vector<std::string> heard = PieceJournal();
    PieceJournal().clear();
    return heard;
}

}  // namespace piecetest
