// The map of the HO game classes with every field set, written and loaded.

#include "Tests/Core/GameObjects/HOGame/HOBindWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace hobindtest {

namespace {

// The objects of the map: name, class and parent ("" for the scene).
struct SHOBindObject {
    const char* name;
    const char* className;
    const char* parent;
};

const SHOBindObject kHOBindObjects[] = {
    {"Manager", "CHOManager", ""},
    {"Mechanics", "CHOMechanics", "Manager"},
    {"Punish", "CHOPunishSettings", ""},
    {"List", "CHOList", ""},
    {"Count", "CLabel", "List"},
    {"Entry", "CHOListItem", "List"},
    {"Game", "CHOGame", ""},
    {"Stage", "CHOGameInstance", "Game"},
    {"Inner", "CHOGame", ""},
    {"Back", "CHOBackground", ""},
    {"Item", "CHOGameItem", "Back"},
    {"Hint", "CHOGameHint", "Item"},
    {"Nested", "CHONestedGameItem", "Back"},
    {"Back2", "CHOBackground", ""},
    {"Anim", "CAnimationTemplate", ""},
    {"Trans", "CTransition", ""},
    {"Switch", "CBackSwitcher", ""},
    {"Light", "CHighLight", ""},
    {"LabelTpl", "CLabel", ""},
    {"IconTpl", "CPanel", ""},
    {"Sonar", "CPanel", ""},
    {"Blocker", "CWidget", ""},
};

}  // namespace

// Colours come in steps of 1/255: the binary twin keeps a byte a channel.
const std::vector<SHOBindValue>& HOBindValues() {
    static const std::vector<SHOBindValue> values = {
        {"Back", "Exclusion map", "3|0|4095|65535"},
        {"Game", "Mechanics", "@Mechanics"},
        {"Game", "Custom list", "@List"},
        {"Game", "Backgrounds", "@Back|@Back2"},
        {"Game", "Current instance", "@Stage"},
        {"Game", "Current list", "@List"},
        {"Game", "List layout rows", "2"},
        {"Game", "List layout cols", "3"},
        {"Game", "List layout it per inst", "5"},
        {"Game", "Forced max el", "7"},
        {"Hint", "Picked Item", "@Item"},
        {"Stage", "Autostart", "0"},
        {"Stage", "Required items", "@Item"},
        {"Stage", "Assigned items", "@Item|@Nested"},
        {"Stage", "Was started", "1"},
        {"Stage", "Was completed", "1"},
        {"Item", "Name", "cup"},
        {"Item", "Icon", "cup_icon.png"},
        {"Item", "Shadow", "cup_shadow.png"},
        {"Item", "Is active", "0"},
        {"Item", "Difficulty", "2"},
        {"Item", "Intersecting objects", "@Blocker|@Sonar"},
        {"Item", "Pick Fx Hitmap", "cup_hit.png"},
        {"Item", "Found", "1"},
        {"Item", "Game", "@Game"},
        {"Item", "Instance", "@Stage"},
        {"Item", "Idx", "4"},
        {"Item", "Backgr Idx", "1"},
        {"Item", "List placement tl", "10:20"},
        {"Item", "List placement br", "30:40"},
        {"Item", "Linked to sim", "1"},
        {"Item", "Hint", "@Hint"},
        {"Item", "Custom Pick Animation", "@Anim"},
        {"Item", "Pick Logic Delay", "0.5"},
        {"List", "Count Label", "@Count"},
        {"Entry", "Item", "@Item|@Nested"},
        {"Mechanics", "Animations.Pick animation", "@Anim"},
        {"Mechanics", "Active appearance.Presentation", "1"},
        {"Mechanics", "Active appearance.Label template", "@LabelTpl"},
        {"Mechanics", "Active appearance.Icon template", "@IconTpl"},
        {"Mechanics", "Active appearance.Color", "0.2:0.4:1:0.6"},
        {"Mechanics", "Active appearance.Size", "64:32"},
        {"Mechanics", "Active appearance.Multiple separator", "of"},
        {"Mechanics", "Inactive appearance.Presentation", "2"},
        {"Mechanics", "Inactive appearance.Label template", "@Count"},
        {"Mechanics", "Inactive appearance.Icon template", "@Sonar"},
        {"Mechanics", "Inactive appearance.Color", "0.8:0.6:0.4:1"},
        {"Mechanics", "Inactive appearance.Multiple separator", "-"},
        {"Mechanics", "Found appearance.Presentation", "3"},
        {"Mechanics", "Found appearance.Label template", "@LabelTpl"},
        {"Mechanics", "Found appearance.Icon template", "@IconTpl"},
        {"Mechanics", "Found appearance.Color", "0:0.2:0:0.8"},
        {"Mechanics", "Found appearance.Multiple separator", "+"},
        {"Mechanics", "Transitions.Deactivate transition", "@Trans"},
        {"Mechanics", "Transitions.Activate transition", "@Trans"},
        {"Mechanics", "Transitions.Find transition", "@Trans"},
        {"Mechanics", "Transitions.Number transition", "@Trans"},
        {"Mechanics", "Transitions.Next item transition", "@Trans"},
        {"Mechanics", "Misplaced objects", "1"},
        {"Mechanics", "Default HO list", "@List"},
        {"Mechanics", "Back switcher", "@Switch"},
        {"Mechanics", "Max elements", "12"},
        {"Mechanics", "Easy max elements", "3"},
        {"Mechanics", "Max visible items on scene", "20"},
        {"Mechanics", "Max multiple item count", "3"},
        {"Mechanics", "List options.All items on list", "0"},
        {"Mechanics", "List options.Max visible items on list", "6"},
        {"Mechanics", "List options.Max space between items", "8:4"},
        {"Mechanics", "Punish Settings", "@Punish"},
        {"Mechanics", "Sonar panel", "@Sonar"},
        {"Mechanics", "EASY.Target find time", "10"},
        {"Mechanics", "MEDIUM.Target find time", "7.5"},
        {"Mechanics", "HARD.Target find time", "5"},
        {"Mechanics", "Flashlight", "@Light"},
        {"Nested", "Nested game", "@Inner"},
        {"Punish", "Enabled", "0"},
        {"Punish", "Clicks to punish", "3"},
        {"Punish", "Reset time", "1.5"},
        {"Punish", "Punish time", "4"},
        {"Punish", "Punish disable pick", "0"},
    };
    return values;
}

std::string HOBindResolveText(const std::shared_ptr<zk::CHierarchy>& map, const std::string& text) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        std::string piece = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!piece.empty() && piece[0] == '@') {
            std::shared_ptr<zk::CRttiClass> target = projecttest::FindAs<zk::CRttiClass>(map, piece.substr(1));
            piece = target ? zk::MORL_GUID::ToString(*target->GetGuid()) : std::string("(missing)");
        }
        out += piece;
        if (bar == std::string::npos) break;
        out += '|';
        start = bar + 1;
    }
    return out;
}

HOBindWorld::HOBindWorld() { m_World.Start(); }

HOBindWorld::~HOBindWorld() {
    if (m_Map) m_Map->Finalize();
}

void HOBindWorld::Write(const std::string& name, const Fill& extra) {
    projecttest::SaveMapInBothForms(
        Game(), name, [&extra](projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
            for (const SHOBindObject& object : kHOBindObjects) {
                zk::HierarchyObjectPtr parent =
                    *object.parent ? projecttest::FindNamed(map.Get(), object.parent) : scene;
                ASSERT_TRUE(map.Get()->CreateObject(std::string(object.className), object.name, parent)) << object.name;
            }
            for (const SHOBindValue& value : HOBindValues()) {
                std::shared_ptr<zk::CRttiClass> object = projecttest::FindAs<zk::CRttiClass>(map.Get(), value.object);
                ASSERT_TRUE(object) << value.object;
                zk::FieldPtr field = object->GetClassTypeInfo()->FindField(value.field);
                ASSERT_TRUE(field) << value.object << " " << value.field;
                std::shared_ptr<zk::IProperty> property = object->GetProperty(field);
                ASSERT_TRUE(property) << value.field;
                EXPECT_TRUE(property->SetFromText(HOBindResolveText(map.Get(), value.text))) << value.field;
            }
            if (extra) extra(map, scene);
        });
}

std::shared_ptr<zk::CHierarchy> HOBindWorld::Load(const std::string& name, const char* form) {
    if (m_Map) m_Map->Finalize();
    m_Map = projecttest::LoadMapFile(Game() + "/" + name + form + ".morlmap");
    return m_Map;
}

}  // namespace hobindtest
