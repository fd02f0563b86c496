#include "Tests/Core/GameObjects/Zoom/ZContentGame.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Group.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace zcontenttest {

namespace {

constexpr const char* kContentSounds[] = {"Zoom_in", "Zoom_out", "Pop-Up_in_Generic", "Pop-Up_out_Generic"};

void AddContentSounds(projecttest::MapGameLayout& layout) {
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    for (const char* name : kContentSounds) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", script);
    }
}

void AddNote(zoomtest::ZoomWorldMap& written) {
    auto note = projecttest::AddPlaced<zk::CPopUpContent>(written.map, "Note", written.levelScene,
                                                          zk::vec2{600.0f, 400.0f}, zk::vec2{200.0f, 150.0f});
    ASSERT_TRUE(note);
    note->SetVisible(false);
    zk::CHierarchyObject* group = zk::CHierarchyObject::From(written.zooms->FindChild("Zoom Templates"));
    zk::CHierarchyObject* popup =
        group ? zk::CHierarchyObject::From(group->FindChild("Popup_Template_Descriptor")) : nullptr;
    ASSERT_TRUE(popup);
    note->m_ContentTemplate = popup->GetSelf();
}

}  // namespace

zoomtest::ZoomWorldOptions ZContentOptions(zoomtest::ZoomWorldOptions options) {
    std::function<void(zoomtest::ZoomWorldMap&)> own = options.extra;
    options.extra = [own](zoomtest::ZoomWorldMap& written) {
        AddContentSounds(written.layout);
        AddNote(written);
        if (own) own(written);
    };
    return options;
}

zk::HierarchyObjectPtr Written(zoomtest::ZoomWorldMap& map, const std::string& name) {
    return projecttest::FindNamed(map.map.Get(), name);
}

ZContentGame::ZContentGame(const zoomtest::ZoomWorldOptions& options) : zoomtest::ZoomWorld(ZContentOptions(options)) {
    audio = device.Open(world.fileSystem);
}

void ZContentGame::OpenAndSettle(const std::string& content, const std::string& source) {
    zoomtest::ZoomWorld::Open(content, source);
    Settle();
}

void ZContentGame::CloseAndSettle(const std::string& content) {
    std::shared_ptr<zk::CZoomContent> shown = Content(content);
    ASSERT_TRUE(shown) << content;
    shown->Hide();
    Settle();
}

}  // namespace zcontenttest
