#pragma once
// Classes: CPNEar, CPNRecordAction, CPNDerivedPanel
// The panel tests' world: a game folder with a real stop-motion image (PNG
// frames written by stb_image_write, described by an animated-image file),
// the file system over it, the null renderer and a hierarchy with a 2D scene
// to put panels in. Triggers and actions heard go into one journal, in the
// order they fire.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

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

// A PNG of the size, every pixel the colour (RGBA).
std::vector<uint8_t> SolidPng(int width, int height, uint32_t rgba);
// An animated-image text of frames that split the source image into equal
// columns, each lasting 1 / fps seconds.
std::string StripAnimation(const std::string& source, int frames, const std::string& fps);
// Reads animated-image descriptions with the engine's parser, as the game's
// start-up installs it.
void InstallStopMotionReader();
void RemoveStopMotionReader();
// Makes the process's renderer a null one that reads the engine's files
// (textures are decoded, so images know their size).
bool CreateNullRendererWithFiles(IHost* host);

class PanelWorld {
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

    ZarnelTest::TempFolder folder{"zarnel-panel"};
    std::shared_ptr<CFileSystem> files;
    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr scene;

private:
    class Host : public IHost {
    public:
        int GetClientWidth() override { return 1024; }
        int GetClientHeight() override { return 768; }
    } m_Host;
};

// Sets a field from its text form, as a map file does, and tells the object.
void SetField(CHierarchyObject& object, const std::string& field, const std::string& text);

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

}  // namespace paneltest
