#include "Tests/Core/GameObjects/Items/LookWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/GameDeviceWindow.h"

#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"

namespace looktest {

namespace {

void WriteLookPictures(const std::string& folder) {
    // RGBA, red in the low byte.
    ZarnelTest::WriteFileBytes(folder + "/" + kRedPicture, ZarnelTest::SolidPng(40, 20, 0xFF0000FFu));
    ZarnelTest::WriteFileBytes(folder + "/" + kBluePicture, ZarnelTest::SolidPng(30, 50, 0xFFFF0000u));
    ZarnelTest::WriteFileBytes(folder + "/" + kGreenPicture, ZarnelTest::SolidPng(16, 16, 0xFF00FF00u));
}

void LayOutLooks(projecttest::MapGameLayout& layout, const LookGame::Lay& lay) {
    layout.Location("Looks", "looks.morlmap");
    WriteLookPictures(layout.folder);
    projecttest::FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "LookLevel", "1280:768");
    LookMap map{file, scene};
    if (lay) lay(map);
    file.Save(layout.folder, "looks.morlmap");
}

}  // namespace

std::shared_ptr<zk::CItemV2Def> LookMap::Definition(const std::string& name, const std::string& defaultTexture) {
    std::shared_ptr<zk::CItemV2Def> definition = Add<zk::CItemV2Def>(name);
    if (definition && !defaultTexture.empty())
        ZarnelTest::SetField(*definition, "Default Texture Name", defaultTexture);
    return definition;
}

std::shared_ptr<zk::CItemAppearancePreset> LookMap::Preset(const std::shared_ptr<zk::CItemV2Def>& definition,
                                                           const std::string& name, int32_t kind,
                                                           const std::string& texture) {
    if (!definition) return nullptr;
    std::shared_ptr<zk::CItemAppearancePreset> preset =
        Add<zk::CItemAppearancePreset>("Appearances_" + name, definition->GetObjectSelf());
    if (!preset) return nullptr;
    ZarnelTest::SetField(*preset, "AppearanceState", std::to_string(kind));
    if (!texture.empty()) ZarnelTest::SetField(*preset, "TextureName", texture);
    return preset;
}

void LookMap::Refer(zk::CHierarchyObject& holder, const std::string& field, zk::CHierarchyObject& target) {
    ZarnelTest::SetField(holder, field, zk::MORL_GUID::ToString(*target.GetGuid()));
}

LookGame::LookGame(const Lay& lay, LookGameOptions options)
    : MapGame([lay](projecttest::MapGameLayout& layout) { LayOutLooks(layout, lay); }) {
    if (!project) {
        entered = ::testing::AssertionFailure() << "no project";
        return;
    }
    entered = ZarnelTest::UseGameRenderer(options.device, m_Device, "looks", kLookLevelWidth, kLookLevelHeight,
                                          world.fileSystem,
                                          [this](int width, int height) { return UseFileRenderer(width, height); });
    if (!entered) return;
    entered = Enter("Looks");
}

LookGame::~LookGame() {
    // The project's drawables go before the renderer that made them.
    Close();
    m_Device.reset();
}

std::vector<uint32_t> LookGame::Pixels() { return ZarnelTest::GameFrame(m_Device, Current()); }

}  // namespace looktest
