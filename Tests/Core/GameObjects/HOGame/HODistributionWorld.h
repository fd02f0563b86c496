#pragma once
// The hall the item distribution tests play on, a real map file through
// the real project: "HallScene" (1024 x 768) holding the mechanics
// "Mechanics", the HO list "List", the label template "LabelTemplate" (the
// font "HODMono": DejaVu Sans Mono at 20 pixels, every advance the same),
// the background "Backdrop" with the items below it (each with a "Backgr
// Idx" of its place there and a ready "Exclusion map", so no build runs),
// and the game "Game" with its instances "Inst0", "Inst1" ... (no
// autostart). Every item notes "OnRemovedFromGame" and "OnAddedToScene" in
// the log through a debug-info action ("<item> removed", "<item> on
// scene"). The dictionary text.xml holds the words the test gives.

#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CHOBackground;
class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOMechanics;
class IGfxFont;
}  // namespace zk

namespace projecttest {

inline constexpr const char* kHODFont = "HODMono";

struct SHODItem {
    SHODItem(std::string objectName, std::string nameKey, int32_t itemDifficulty = 0, int requiringInstance = -1,
             std::string iconName = {})
        : object(std::move(objectName)),
          name(std::move(nameKey)),
          difficulty(itemDifficulty),
          requiredBy(requiringInstance),
          icon(std::move(iconName)) {}
    std::string object;
    std::string name;  // "Name", a dictionary key
    int32_t difficulty = 0;
    int requiredBy = -1;   // index of the instance listing it in "Required items"
    std::string icon;      // "Icon"
    bool outside = false;  // placed beside the backdrop, not under it
};

struct SHODHall {
    std::vector<SHODItem> items;
    int instances = 1;
    // Mechanics.
    int32_t presentation = 0;
    bool labelTemplate = true;
    bool defaultList = false;  // the list is the mechanics' default, not the game's own
    int32_t maxMultiple = 1;
    int32_t maxOnScene = 40;
    int32_t maxElements = 25;
    int32_t maxOnList = 0;
    bool allItemsOnList = true;
    zk::vec2 maxSpace{};
    zk::vec2 iconSize{};
    // Game.
    int32_t forcedMaxEl = 0;
    bool mechanics = true;
    // List.
    float listWidth = 600.0f;
    float listHeight = 100.0f;
    // The background's "Exclusion map" in its text form ("0": built, none).
    std::string exclusionMap = "0";
    std::vector<std::pair<std::string, std::string>> words;
};

// count items "<prefix>0" .. with the names "<key>0" ..; words for them.
std::vector<SHODItem> HODItems(const std::string& prefix, const std::string& key, int count, int32_t difficulty = 0);

class HODistributionHall : public MapGame {
public:
    explicit HODistributionHall(const SHODHall& hall);
    ~HODistributionHall();

    std::shared_ptr<zk::CHOGame> Game() const;
    std::shared_ptr<zk::CHOMechanics> Mechanics() const;
    std::shared_ptr<zk::CHOList> List() const;
    std::shared_ptr<zk::CHOBackground> Backdrop() const;
    std::shared_ptr<zk::CHOGameInstance> Instance(int index) const;
    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const;
    std::vector<std::shared_ptr<zk::CHOGameInstance>> Instances() const;
    std::shared_ptr<zk::IGfxFont> Font() const;
    float TextWidth(const std::string& text) const;
    float LineHeight() const;
    // The engine's random source seeded, then the game's distribution over
    // all its instances and items, as an instance start runs it.
    bool Distribute(uint32_t seed);
    // The object names of an instance's "Assigned items", in order.
    std::vector<std::string> Assigned(int index) const;

    ::testing::AssertionResult ready = ::testing::AssertionFailure();

private:
    DictionaryLocale m_Locale;
};

}  // namespace projecttest
