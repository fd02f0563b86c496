#pragma once
// Reflected objects for the tests of focus, background, keys and cheats: a
// probe with the reflected "OnWindowChanged" that notes every size it gets,
// and an object that notes the cheat texts offered to it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>
#include <vector>

namespace projecttest {

class CWindowProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CWindowProbe)
public:
    CWindowProbe() = default;
    void OnWindowChanged(const zk::vec2i& size) { sizes.push_back(size); }
    std::vector<zk::vec2i> sizes;
};

class CCheatProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CCheatProbe)
public:
    CCheatProbe() = default;
    void ExecuteCheat(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace projecttest
