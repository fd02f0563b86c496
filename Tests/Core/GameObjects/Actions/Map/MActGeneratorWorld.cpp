#include "Tests/Core/GameObjects/Actions/Map/MActGeneratorWorld.h"

#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Tests/Support/Game/MapParts.h"

#include <map>

namespace macttest {

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

std::string MActFileOf(const std::string& name) { return name + ".morlmap"; }

// A location's map: its scene and the switcher onward.
void MActWritePlace(MapGameLayout& layout, const std::string& name,
                    const std::shared_ptr<zk::CProject_Location>& onward) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, name + "Scene");
    auto switcher = map.Add<zk::CLocationSwitcher>("Onward", scene);
    if (switcher && onward) switcher->m_Target = onward;
    map.Save(layout.folder, MActFileOf(name));
}

void MActWriteTools(MapGameLayout& layout, int columns, const std::shared_ptr<zk::CProject_Location>& onward) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "ToolsScene");
    auto generator =
        projecttest::AddPlaced<zk::CLocationsTestMapGenerator>(map, "Generator", scene, {0.0f, 0.0f}, {600.0f, 400.0f});
    if (generator) generator->m_ColumnsCount = columns;
    auto starter = map.Add<zk::CLogicObject>("Starter", scene);
    auto activate = map.Add<zk::CActivateAction>("OnEnter_Activate", starter);
    if (activate && generator) {
        activate->m_Target.emplace_back();
        activate->m_Target.back() = generator;
    }
    auto switcher = map.Add<zk::CLocationSwitcher>("Onward", scene);
    if (switcher && onward) switcher->m_Target = onward;
    map.Save(layout.folder, "Tools.morlmap");
}

void MActWriteHud(MapGameLayout& layout) {
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hud;
    auto scene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    hud.Add<zk::CHUD>("HUDObject", scene);
    hud.Save(layout.folder, "hud.morlmap");
}

projecttest::MapGame::Layout MActLayout(const MActGeneratorOptions& options) {
    return [options](MapGameLayout& layout) {
        auto tools = layout.Location("Tools", "Tools.morlmap");
        std::map<std::string, zk::HierarchyObjectPtr> parents;
        std::map<std::string, std::shared_ptr<zk::CProject_Location>> nodes;
        for (const MActPlace& place : options.places) {
            zk::HierarchyObjectPtr parent = layout.content->GetObjectSelf();
            if (!place.chapter.empty()) {
                zk::HierarchyObjectPtr& chapter = parents[place.chapter];
                if (!chapter) chapter = layout.file.Add<zk::CProject_Chapter>(place.chapter, parent)->GetObjectSelf();
                parent = chapter;
            }
            if (!place.group.empty()) {
                zk::HierarchyObjectPtr& group = parents[place.chapter + "/" + place.group];
                if (!group) group = layout.file.Add<zk::CProject_Group>(place.group, parent)->GetObjectSelf();
                parent = group;
            }
            auto node = layout.file.Node<zk::CProject_Location>(place.name, MActFileOf(place.name), parent);
            node->m_Cheat = place.cheat;
            nodes[place.name] = node;
        }
        for (const MActPlace& place : options.places)
            MActWritePlace(layout, place.name, place.onward.empty() ? tools : nodes[place.onward]);
        std::shared_ptr<zk::CProject_Location> toolsOnward =
            options.toolsOnward.empty() ? (options.places.empty() ? nullptr : nodes[options.places.front().name])
                                        : nodes[options.toolsOnward];
        MActWriteTools(layout, options.columns, toolsOnward);
        if (options.hud) MActWriteHud(layout);
    };
}

}  // namespace

MActGeneratorGame::MActGeneratorGame(const MActGeneratorOptions& options) : MapGame(MActLayout(options)) {}

std::shared_ptr<zk::CLocationsTestMapGenerator> MActGeneratorGame::Generator() const {
    return In<zk::CLocationsTestMapGenerator>("Generator");
}

std::shared_ptr<zk::CWidget> MActGeneratorGame::Anchor() const {
    auto generator = Generator();
    auto area = generator ? projecttest::HeldAs<zk::CHierarchyObject>(generator->FindChild("ScrollArea")) : nullptr;
    return area ? projecttest::HeldAs<zk::CWidget>(area->FindChild("Anchor")) : nullptr;
}

std::shared_ptr<zk::CWidget> MActGeneratorGame::Entry(const std::string& location) const {
    auto anchor = Anchor();
    return anchor ? projecttest::HeldAs<zk::CWidget>(anchor->FindChild(location + "_widget")) : nullptr;
}

std::shared_ptr<zk::CBaseLabel> MActGeneratorGame::Title(const std::string& location) const {
    auto entry = Entry(location);
    return entry ? projecttest::HeldAs<zk::CBaseLabel>(entry->FindChild("LocationTitle")) : nullptr;
}

zk::vec2 MActGeneratorGame::TitleMiddle(const std::string& location) const {
    auto title = Title(location);
    if (!title) return {};
    const zk::vec2 corner = title->GetPositionAbsolute();
    return {corner.x + title->GetWidth() / 2.0f, corner.y + title->GetHeight() / 2.0f};
}

}  // namespace macttest
