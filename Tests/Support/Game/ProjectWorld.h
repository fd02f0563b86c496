#pragma once
// A game folder for the project tests, with the engine services a running
// game has: a real option file and "game.json", project and map files written
// by the engine's own hierarchy writer, a profiles folder under a temporary
// XDG data home, the option store, file system, JSON store, profile manager,
// input object, cursor, sound and music managers and the null renderer.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Tests/Support/Game/ProjectTestClasses.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CFileSystem;
class CNewInput;
class IHost;
}  // namespace zk

namespace projecttest {

using zk::TestSupport::LogCapture;

// The object behind the hierarchy handle as a T; empty when there is none
// or it is no T.
template <class T>
std::shared_ptr<T> HeldAs(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// The object's children that are a T (or derived), in child order.
template <class T>
std::vector<std::shared_ptr<T>> ChildrenAs(const zk::CHierarchyObject& parent) {
    std::vector<std::shared_ptr<T>> children;
    for (zk::CHierarchyObject* child : parent.GetChildren())
        if (std::shared_ptr<T> typed = zk::rtti_pointer_cast<T>(child->GetSelf())) children.push_back(std::move(typed));
    return children;
}

// A hierarchy being written: objects are made by class and saved as a map
// file (and, when asked, its binary twin) into the game folder.
class FileBuilder {
public:
    FileBuilder();
    ~FileBuilder();
    std::shared_ptr<zk::CHierarchy> Get() const { return m_Hierarchy; }
    zk::HierarchyObjectPtr Root() const { return m_Hierarchy->GetRoot(); }
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
        return HeldAs<T>(m_Hierarchy->CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : Root()));
    }
    // XML file; the twin beside it when twin is set.
    void Save(const std::string& folder, const std::string& name, bool twin = false);

private:
    std::shared_ptr<zk::CHierarchy> m_Hierarchy;
};

// A project file being written: the project object is the root.
class ProjectBuilder : public FileBuilder {
public:
    ProjectBuilder();
    std::shared_ptr<zk::CProject> project;
    // A node of the class under the parent (the project by default).
    template <class T>
    std::shared_ptr<T> Node(const std::string& name, const std::string& fileName,
                            const zk::HierarchyObjectPtr& parent = nullptr) {
        std::shared_ptr<T> node = Add<T>(name, parent);
        if (node) node->m_FileName = fileName;
        return node;
    }
    // The main menu "MainMenu" on its map file, where the project starts.
    std::shared_ptr<zk::CProject_Hierarchy> MainMenu(const std::string& fileName = "menu.morlmap");
    // The content "Content_SE", in the current content form.
    std::shared_ptr<zk::CProject_GameContent> Content();
    // Saves "project.morlproject" (and its twin "project.morlbinproj").
    void SaveProject(const std::string& folder, bool twin = false);
};

class ProjectWorld {
public:
    // options: extra option-file entries; gameJson: the text of "game.json".
    explicit ProjectWorld(const std::map<std::string, std::string>& options = {}, const std::string& gameJson = "{}");
    // The world another process of this test made: its folder (Root()) and
    // data home; nothing is written.
    struct Existing {
        std::string root;
        std::string dataHome;
    };
    explicit ProjectWorld(const Existing& existing);
    ~ProjectWorld();
    ProjectWorld(const ProjectWorld&) = delete;
    ProjectWorld& operator=(const ProjectWorld&) = delete;

    // The game folder files are written to.
    std::string Game() const { return Root() + "/Game"; }
    std::string Root() const { return m_ExistingRoot.empty() ? m_Folder.Root() : m_ExistingRoot; }
    // Writes a map file with probes named by the list (each with its index
    // as "Value"); answers nothing.
    void WriteMap(const std::string& name, const std::vector<std::string>& probes, bool twin = false);
    // Starts the services over the files written so far.
    void Start();
    // Reads the project as the engine root does.
    std::shared_ptr<zk::CProject> LoadProject(const std::string& name = "project.morlproject");
    // The profiles folder on disk.
    std::string ProfilesFolder() const;
    std::string DataHome() const { return m_DataHome; }

    std::shared_ptr<zk::CNewInput> input;
    std::shared_ptr<zk::CFileSystem> fileSystem;

private:
    ZarnelTest::TempFolder m_Folder;
    std::unique_ptr<zk::IHost> m_Host;
    bool m_Started = false;
    std::string m_DataHome;
    std::string m_ExistingRoot;
};

// The first object of the hierarchy with this name, anywhere in the tree.
zk::HierarchyObjectPtr FindNamed(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name);
template <class T>
std::shared_ptr<T> FindAs(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    return HeldAs<T>(FindNamed(hierarchy, name));
}

}  // namespace projecttest
