#pragma once
// CHierarchyResources: the resources of a whole tree, loaded and unloaded
// together, and what the tree refers to: sound descriptions and text keys,
// item names with their textures, and the text keys the dictionary lacks.

#include <string>
#include <vector>

namespace zk {

class CHierarchy;

class CHierarchyResources {
public:
    explicit CHierarchyResources(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchyResources(const CHierarchyResources&) = delete;
    CHierarchyResources& operator=(const CHierarchyResources&) = delete;

    bool AreLoaded() const { return m_Loaded; }
    // Loads every object's resources (not below objects whose resources are
    // delayed), then notifies them; a second call only warns.
    void Load();
    void Unload();

    void GatherSoundsAndTexts(std::vector<std::string>& sounds, std::vector<std::string>& texts);
    void GatherItemTextures(std::vector<std::string>& names, std::vector<std::string>& textures);
    void GatherMissingTextKeys(std::string& report);

private:
    CHierarchy& m_Hierarchy;
    bool m_Loaded = false;
};

}  // namespace zk
