#pragma once
// The filters' game: a real project over real map files (MapGame) whose
// game folder holds the test's own "game.json", with the location "Level1"
// (level1.morlmap: the scene "Scene" and what the test adds under it) in
// the content "Content_SE" of the kind the test gives.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/Widgets/Widget.h"

#include <functional>
#include <memory>
#include <string>

namespace projecttest {

struct FltLevel {
    std::string gameJson = "{}";
    int contentKind = 0;  // "Game Content Type" of the content
    std::function<void(FileBuilder& level, const zk::HierarchyObjectPtr& scene)> objects;
};

MapGame::Layout FltLevelLayout(const FltLevel& level);

// Adds an object of the class under the parent with a widget "<name>_Child"
// under it: the subtree whose visibility a filter decides.
template <class T>
std::shared_ptr<T> FltAddWithChild(FileBuilder& level, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<T> made = level.Add<T>(name, parent);
    if (made) level.Add<zk::CWidget>(name + "_Child", made->GetObjectSelf());
    return made;
}

}  // namespace projecttest
