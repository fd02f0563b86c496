#pragma once
// Classes: CPNEar, CPNRecordAction, CPNDerivedPanel
// The panel tests' world: a game folder with a real stop-motion image (PNG
// frames written by stb_image_write, described by an animated-image file),
// the file system over it, the null renderer and a hierarchy with a 2D scene
// to put panels in. Triggers and actions heard go into one journal, in the
// order they fire.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/StopMotionReader.h"
#include "Tests/Support/GameFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paneltest {

using namespace zk;

// What fired, in order: "<ear name>" for triggers, "action <name>" for
// actions.
std::vector<std::string>& Journal();

// Named after what it hears; its "Hear" writes that name into the journal.
class CPNEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CPNEar)

public:
    void Hear() { Journal().push_back(GetName()); }
};

// An action that writes "action <its name>" into the journal when fired.
class CPNRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CPNRecordAction)

protected:
    bool DoFireAction() override {
        Journal().push_back("action " + GetName());
        return true;
    }
};

// A class derived from the panel, for what only the panel itself does.
class CPNDerivedPanel : public CPanel {
    ZK_RTTI_CLASS(CPNDerivedPanel)
};

// The frames of the test animation: "walk.morlimage" has kFrameCount frames
// of kFrameSeconds each over "strip.png", each frame a column of it of
// kFrameWidth by kFrameHeight pixels.
constexpr int kFrameCount = 6;
constexpr float kFrameSeconds = 0.1f;
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 24;

using ZarnelTest::SetField;
using ZarnelTest::SolidPng;
using ZarnelTest::StripAnimation;

class PanelWorld : public ZarnelTest::NullRendererGameFolder {
public:
    PanelWorld();
    ~PanelWorld();
    PanelWorld(const PanelWorld&) = delete;
    PanelWorld& operator=(const PanelWorld&) = delete;

    // A panel in the scene (made as a hierarchy makes it, not loaded), with
    // the texture applied through its field.
    std::shared_ptr<CPanel> AddPanel(const std::string& name, const std::string& texture);
    // Connects each of the panel's triggers to an ear named "<trigger>".
    void Listen(const std::shared_ptr<CPanel>& panel, const std::vector<std::string>& triggers);
    // A recording action child "<event>_Record" of the panel.
    void AddRecordAction(const std::shared_ptr<CPanel>& panel, const std::string& event);
    // Writes a file into the game folder; the file system sees it at once.
    void Write(const std::string& name, const std::string& bytes);

    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr scene;

private:
    ZarnelTest::StopMotionReader m_Reader;
};

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

}  // namespace paneltest
