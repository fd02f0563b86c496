#pragma once
// The parts of the HO game maps that this wing's worlds lay out alike: an
// item placed under its background with its "Name", a game on its
// mechanics, backgrounds and own list, an instance under its game; and the
// names of a list of the wing's objects, as the tests compare them.

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOGameInstance;
}  // namespace zk

namespace projecttest {

// An item of the class placed at the corner with the size; key: its "Name"
// (left empty when none is given).
template <class T = zk::CHOGameItem>
std::shared_ptr<T> AddHOItem(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             const zk::vec2& at, const zk::vec2& size, const std::string& key = {}) {
    std::shared_ptr<T> item = AddPlaced<T>(map, name, parent, at, size);
    if (item && !key.empty()) item->m_Name = key;
    return item;
}

// A game of the class on the mechanics and the backgrounds, with the list
// as its "Custom list"; an empty mechanics or list stays unset.
template <class T = zk::CHOGame>
std::shared_ptr<T> AddHOGame(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             const std::shared_ptr<zk::CHOMechanics>& mechanics,
                             const std::vector<std::shared_ptr<zk::CHOBackground>>& backgrounds = {},
                             const std::shared_ptr<zk::CHOList>& customList = nullptr) {
    std::shared_ptr<T> game = map.Add<T>(name, parent);
    if (!game) return game;
    if (mechanics) game->m_Mechanics = mechanics;
    if (customList) game->m_CustomList = customList;
    for (const std::shared_ptr<zk::CHOBackground>& background : backgrounds)
        game->m_Backgrounds.emplace_back(background);
    return game;
}

// An instance under the parent (its game, or a folder of the game) with
// its "Autostart".
std::shared_ptr<zk::CHOGameInstance> AddHOInstance(FileBuilder& map, const std::string& name,
                                                   const zk::HierarchyObjectPtr& parent, bool autostart);

// The objects' names in order, "(none)" for an empty one.
template <class T>
std::vector<std::string> HONames(const std::vector<std::shared_ptr<T>>& objects) {
    std::vector<std::string> names;
    for (const std::shared_ptr<T>& object : objects) names.push_back(object ? object->GetName() : "(none)");
    return names;
}

}  // namespace projecttest
