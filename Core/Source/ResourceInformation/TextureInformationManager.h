#pragma once
// Which texture and movie files a project really uses: the files the file
// system sees, against the files the objects of the project's maps name,
// sorted into used (named and present), missing (named, absent) and unused
// (present, named by nothing). Tools drive it through the engine root; the
// game never does.

#include "Core/Source/Services/RootLink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class IHierarchy;
class IFileSystem;
class IMorl;
class IProperty;
class IStreamWriter;

struct TextureDescriptor {
    explicit TextureDescriptor(std::string name) : fileName(std::move(name)) {}

    int32_t atlasCategory = 1;
    bool excludeFromAtlas = false;
    bool forceCommonGroup = false;
    std::string fileName;
    // Atlas groups that use the texture, each once, in order of first use.
    std::vector<std::string> groups;
    std::string rootDirectory;
    // Paths of the objects that use the texture, each once.
    std::vector<std::string> users;
    int32_t fileMapValue = 0;
    bool fromFlaggedProperty = false;
    bool existsOnDisk = false;
    bool isHitmap = false;
    float atlasDownscaleFactor = 1.0f;
    float sceneDownscaleFactor = 1.0f;
};

using TextureDescriptorPtr = std::shared_ptr<TextureDescriptor>;
using TextureMap = std::map<std::string, TextureDescriptorPtr>;

class ITextureInformationListener {
public:
    virtual ~ITextureInformationListener() = default;
    virtual void OnProgress(float percent) = 0;
    virtual void OnFinished() = 0;
    virtual void OnStarted() = 0;
    virtual void OnStatus(const std::string& text) = 0;
};

class ITextureInformationManager {
public:
    virtual ~ITextureInformationManager() = default;
    // The resources hierarchy of the file, or empty unless it holds exactly
    // one resources root.
    virtual std::shared_ptr<IHierarchy> LoadResourcesHierarchy(const std::string& fileName) = 0;
    // Fills the used map from the used-texture list, else from the used
    // folder of the resources hierarchy in the file.
    virtual void LoadUsedTextures(const std::string& fileName) = 0;
    virtual void WriteUsedTextures(const std::shared_ptr<IStreamWriter>& stream) = 0;
    // A new resources hierarchy prepared from the project and saved under the
    // name into the game's data folder.
    virtual std::shared_ptr<IHierarchy> ExportResourcesHierarchy(const std::string& hierarchyName,
                                                                 const std::shared_ptr<IHierarchy>& project) = 0;
    // Gathers from the project and brings the target's texture tree in step.
    virtual std::shared_ptr<IHierarchy> PrepareResourcesHierarchy(const std::shared_ptr<IHierarchy>& target,
                                                                  const std::shared_ptr<IHierarchy>& project) = 0;
    virtual void AddListener(ITextureInformationListener* listener) = 0;
    virtual void RemoveListener(ITextureInformationListener* listener) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual const std::vector<std::string>& GetErrors() const = 0;
    virtual void GetUsedTextures(std::vector<TextureDescriptorPtr>& out) = 0;
    virtual void Clear() = 0;
    // 0 used, 1 unused, 2 missing or unknown.
    virtual int GetTextureGroup(const std::string& name) = 0;
    virtual TextureDescriptorPtr FindTexture(const std::string& name) = 0;
};

class CTextureInformationManager : public ITextureInformationManager {
public:
    // root: what makes and reads the hierarchies; the engine root hands
    // itself in when it creates the manager.
    explicit CTextureInformationManager(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
    // The manager the engine root published; empty without one.
    static std::shared_ptr<CTextureInformationManager> GetInstance();

    std::shared_ptr<IHierarchy> LoadResourcesHierarchy(const std::string& fileName) override;
    void LoadUsedTextures(const std::string& fileName) override;
    void WriteUsedTextures(const std::shared_ptr<IStreamWriter>& stream) override;
    std::shared_ptr<IHierarchy> ExportResourcesHierarchy(const std::string& hierarchyName,
                                                         const std::shared_ptr<IHierarchy>& project) override;
    std::shared_ptr<IHierarchy> PrepareResourcesHierarchy(const std::shared_ptr<IHierarchy>& target,
                                                          const std::shared_ptr<IHierarchy>& project) override;
    void AddListener(ITextureInformationListener* listener) override;
    void RemoveListener(ITextureInformationListener* listener) override;
    void RemoveAllListeners() override;
    const std::vector<std::string>& GetErrors() const override { return m_Errors; }
    void GetUsedTextures(std::vector<TextureDescriptorPtr>& out) override;
    void Clear() override;
    int GetTextureGroup(const std::string& name) override;
    TextureDescriptorPtr FindTexture(const std::string& name) override;
    // Gathers from the disk and from the project's maps; true when no
    // texture is missing.
    virtual bool GatherTextureInformation(const std::shared_ptr<IHierarchy>& project);
    // Brings the "textures" folder under the resources root in step with the
    // last gathering, and the atlas settings of its objects back into the
    // descriptors.
    virtual void SynchronizeTextureResources(const std::shared_ptr<CHierarchyObject>& resourcesRoot);

    // Moves a resource object under the group folder (0 used, 1 unused,
    // 2 missing) of "textures", keeping its sub-folder path.
    void MoveObjectToGroup(const std::shared_ptr<CHierarchyObject>& textures, int group,
                           const std::shared_ptr<CHierarchyObject>& object);
    void CreateTextureResources(const std::shared_ptr<CHierarchyObject>& resourcesRoot);
    void UpdateTextureResources(const std::shared_ptr<CHierarchyObject>& textures);
    // The group of the folder that holds the object (2 when it is none of
    // the three).
    static int GetResourceGroup(CHierarchyObject& object);

    // One named file of an object's file-name property.
    void AddTextureForProperty(const std::string& group, CHierarchyObject& object, const std::string& fileName,
                               bool isHitmap, bool flagged);
    // Writes "texturesDump.html" into "dumps/" beside the game folder.
    void WriteTexturesDump();

    const TextureMap& GetAllTextures() const { return m_AllTextures; }
    const TextureMap& GetUsedMap() const { return m_UsedTextures; }
    const TextureMap& GetUnusedMap() const { return m_UnusedTextures; }
    const TextureMap& GetMissingMap() const { return m_MissingTextures; }

private:
    enum Phase { kDiskScan, kHierarchyWalk, kUnusedPhase, kFinalisation, kSynchronisation, kPhaseCount };

    const TextureMap& GroupMap(int group) const;
    void GatherFromFileSystem();
    void GatherFromHierarchies();
    void GatherFromProjectNode(CHierarchyObject& node, const std::string& group);
    void GatherFromHierarchy(CHierarchy& hierarchy, const std::string& group);
    void FinalizeTextureInformation();
    TextureDescriptorPtr AddTexture(const std::string& name, const std::string& group);
    void SetPhase(Phase phase, float fraction);
    void NotifyProgress();
    void NotifyStatus(const std::string& text);
    void ResetProgress();
    void NotifyFinished();

    // The root's file system; empty without one.
    std::shared_ptr<IFileSystem> Files() const;

    TRootLink<IMorl> m_Root;
    std::vector<ITextureInformationListener*> m_Listeners;
    float m_Phases[kPhaseCount] = {};
    float m_LastPercent = 0.0f;
    TextureMap m_AllTextures;
    TextureMap m_UsedTextures;
    TextureMap m_UnusedTextures;
    TextureMap m_MissingTextures;
    std::shared_ptr<IHierarchy> m_Project;
    std::vector<std::shared_ptr<CHierarchyObject>> m_Visited;
    std::vector<std::string> m_Errors;
};

// Every code point lowered (the key of a texture).
std::string ToLowerUtf8(const std::string& text);
// "&", "<", ">" and '"' as HTML entities.
std::string EscapeHtml(const std::string& text);
// Text into a report as it is (callers escape what came from data).
void WriteReportText(IStreamWriter& stream, const std::string& text);

}  // namespace zk
