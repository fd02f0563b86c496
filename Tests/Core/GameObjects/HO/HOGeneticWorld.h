#pragma once
// The scenes of the genetic item choice, on real map files through the real
// project: "Level1Scene" with the full-screen inventory "HOInventory" (its
// labels area "LabelsArea" of a set size, column and spacing settings, the
// font "Mono": DejaVu Sans Mono at 20 pixels from the game folder's font
// script), optionally the mini inventory "MiniInventory" on the old logic,
// the instances and the items, each item's "HO Item name" being the text it
// shows.

#include "Tests/Support/Game/MapGame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOInstance;
class CHOInventory;
class CHOItemBase;
class IGfxFont;
}  // namespace zk

namespace projecttest {

inline constexpr const char* kGeneticFont = "Mono";

struct SGeneticInstance {
    std::string name;
    int32_t count = 1;  // "HO Required Items count"
    int32_t order = 1;  // "Order Number"
    bool mini = false;  // "Mini HO Instance": served by "MiniInventory"
};

struct SGeneticItem {
    std::string name;
    std::string text;  // the display name
    int32_t difficulty = 0;
    std::string owner;  // an instance's name, or empty
};

struct SGeneticScene {
    std::vector<SGeneticInstance> instances;
    std::vector<SGeneticItem> items;
    float areaWidth = 260.0f;
    float areaHeight = 60.0f;
    uint32_t maxColumns = 4;
    float nameSpacing = 0.5f;
    float lineSpacing = 0.5f;
    bool font = true;  // the font script is loaded
};

// count free items named prefix0, prefix1 ... showing "<text>0", "<text>1" ...
std::vector<SGeneticItem> GeneticItems(const std::string& prefix, const std::string& text, int count,
                                       int32_t difficulty);

class GeneticGame : public MapGame {
public:
    explicit GeneticGame(const SGeneticScene& scene);
    // The game entered "Level1" and every item shows its text.
    bool Ready() const { return m_Ready; }
    std::shared_ptr<zk::CHOInventory> Inventory() const;
    std::shared_ptr<zk::CHOInstance> Instance(const std::string& name) const;
    std::shared_ptr<zk::CHOItemBase> Item(const std::string& name) const;
    // The inventory's font as the engine makes it; empty without the script.
    std::shared_ptr<zk::IGfxFont> Font() const;
    // The instances in the scene's order.
    std::vector<std::shared_ptr<zk::CHOInstance>> Instances() const;

private:
    SGeneticScene m_Scene;
    bool m_Ready = false;
};

// Object names of items, "(none)" for an empty entry.
std::vector<std::string> ItemNames(const std::vector<std::shared_ptr<zk::CHOItemBase>>& items);
std::vector<std::string> ItemNames(const std::vector<std::weak_ptr<zk::CHOItemBase>>& items);
// The instance's "ItemsToCollect" by object names.
std::vector<std::string> CollectNames(const zk::CHOInstance& instance);

}  // namespace projecttest
