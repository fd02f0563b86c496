#include "Tests/Core/GameObjects/HO/HOGeneticWorld.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace projecttest {

namespace {

MapGame::Layout GeneticLayout(const SGeneticScene& scene) {
    return [scene](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        auto root = map.Add<zk::CNonWideScene2D>("Level1Scene");
        auto inventory = map.Add<zk::CHOInventory>("HOInventory", root);
        inventory->m_UseOldLogic = false;
        inventory->m_MaxLabelColumnsCount = scene.maxColumns;
        inventory->m_ItemNameSpacing = scene.nameSpacing;
        inventory->m_MinLineSpacing = scene.lineSpacing;
        inventory->m_Font = kGeneticFont;
        auto area = map.Add<zk::CPanel>("LabelsArea", inventory);
        area->SetWidth(scene.areaWidth);
        area->SetHeight(scene.areaHeight);
        inventory->m_LabelsArea = area;
        auto mini = map.Add<zk::CHOInventory>("MiniInventory", root);
        mini->m_MiniInventory = true;
        mini->m_UseOldLogic = true;
        std::map<std::string, std::shared_ptr<zk::CHOInstance>> instances;
        for (const SGeneticInstance& written : scene.instances) {
            auto instance = map.Add<zk::CHOInstance>(written.name, root);
            instance->m_RequiredItemsCount = written.count;
            instance->m_OrderNumber = written.order;
            instance->m_MiniHOInstance = written.mini;
            instances[written.name] = instance;
        }
        ZarnelTest::DictionaryRows rows;
        for (const SGeneticItem& written : scene.items) {
            auto item = map.Add<zk::CHOItem>(written.name, root);
            item->m_ItemName = written.text;
            item->m_ItemDifficulty = written.difficulty;
            if (!written.owner.empty()) item->m_InstanceOwner = instances[written.owner];
            if (!written.text.empty()) rows.emplace_back(written.text, written.text);
        }
        map.Save(layout.folder, "level1.morlmap", true);
        ZarnelTest::WriteFileBytes(layout.folder + "/text.xml", ZarnelTest::DictionaryWorkbook(rows));
        if (scene.font) ZarnelTest::WriteDejaVuFontScript(layout.folder, kGeneticFont);
    };
}

}  // namespace

std::vector<SGeneticItem> GeneticItems(const std::string& prefix, const std::string& text, int count,
                                       int32_t difficulty) {
    std::vector<SGeneticItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({prefix + std::to_string(i), text + std::to_string(i), difficulty, ""});
    return items;
}

GeneticGame::GeneticGame(const SGeneticScene& scene) : MapGame(GeneticLayout(scene)), m_Scene(scene) {
    if (!project) return;
    if (scene.font) {
        if (!UseFileRenderer(1280, 768)) return;
        if (!zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false)) return;
    }
    if (!Enter("Level1")) return;
    for (const SGeneticItem& written : scene.items) {
        auto item = Item(written.name);
        if (!item || item->GetDisplayName() != written.text) return;
    }
    m_Ready = Inventory() && (!scene.font || Font());
}

std::shared_ptr<zk::CHOInventory> GeneticGame::Inventory() const { return In<zk::CHOInventory>("HOInventory"); }

std::shared_ptr<zk::CHOInstance> GeneticGame::Instance(const std::string& name) const {
    return In<zk::CHOInstance>(name);
}

std::shared_ptr<zk::CHOItemBase> GeneticGame::Item(const std::string& name) const { return In<zk::CHOItemBase>(name); }

std::shared_ptr<zk::IGfxFont> GeneticGame::Font() const { return zk::CMorl::Instance()->GetFont(kGeneticFont); }

std::vector<std::shared_ptr<zk::CHOInstance>> GeneticGame::Instances() const {
    std::vector<std::shared_ptr<zk::CHOInstance>> instances;
    for (const SGeneticInstance& written : m_Scene.instances) instances.push_back(Instance(written.name));
    return instances;
}

std::vector<std::string> ItemNames(const std::vector<std::shared_ptr<zk::CHOItemBase>>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item ? item->GetName() : "(none)");
    return names;
}

std::vector<std::string> ItemNames(const std::vector<std::weak_ptr<zk::CHOItemBase>>& items) {
    std::vector<std::shared_ptr<zk::CHOItemBase>> locked;
    for (const auto& item : items) locked.push_back(item.lock());
    return ItemNames(locked);
}

std::vector<std::string> CollectNames(const zk::CHOInstance& instance) {
    std::vector<std::weak_ptr<zk::CHOItemBase>> items;
    instance.GetItemsToCollect(items);
    return ItemNames(items);
}

}  // namespace projecttest
