#pragma once
// The set of resource files a project uses, filled from the sound side (a
// walk over every map of a project: sound descriptions, voices, songs) and
// from the texture side (the used-texture list), with the reports a build
// team reads: used sounds and music, used texts as a spreadsheet, and the
// hidden-object items with their pictures.

#include "Core/Source/Services/RootLink.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class IFileSystem;
class IMorl;

class IResourceInformationManager {
public:
    virtual ~IResourceInformationManager() = default;
    // 0 when the name is among the used resources (exact), 2 otherwise.
    virtual int GetResourceStatus(const std::string& name) = 0;
    virtual bool IsResourceUsed(const std::string& name) = 0;
    virtual void GatherSoundsAndVoices(const std::string& projectFile, bool writeItemsReport, bool copyItemImages,
                                       bool writeSoundsAndTextsReports) = 0;
    virtual void GatherAll(const std::string& projectFile) = 0;
    virtual void LoadUsedTextures(const std::string& fileName) = 0;
    virtual void WriteHoItemsReport(const std::string& projectFile, const std::vector<std::string>& itemNames,
                                    const std::vector<std::string>& itemTextures, bool copyImages) = 0;
    virtual void WriteSoundsAndTextsReports(const std::string& projectFile, std::vector<std::string>& texts,
                                            const std::vector<std::string>& unused) = 0;
};

class CResourceInformationManager : public IResourceInformationManager {
public:
    // root: what loads the projects and writes the reports; the engine root
    // hands itself in when it creates the manager.
    explicit CResourceInformationManager(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
    // The manager the engine root published; empty without one.
    static std::shared_ptr<CResourceInformationManager> GetInstance();

    int GetResourceStatus(const std::string& name) override;
    bool IsResourceUsed(const std::string& name) override;
    void GatherSoundsAndVoices(const std::string& projectFile, bool writeItemsReport, bool copyItemImages,
                               bool writeSoundsAndTextsReports) override;
    void GatherAll(const std::string& projectFile) override;
    void LoadUsedTextures(const std::string& fileName) override;
    void WriteHoItemsReport(const std::string& projectFile, const std::vector<std::string>& itemNames,
                            const std::vector<std::string>& itemTextures, bool copyImages) override;
    void WriteSoundsAndTextsReports(const std::string& projectFile, std::vector<std::string>& texts,
                                    const std::vector<std::string>& unused) override;

    // A movie descriptor name resolved to its movie file; other names as
    // they are.
    void ResolveFilename(const std::string& name, std::string& out);

    const std::set<std::string>& GetUsedResources() const { return m_UsedResources; }
    void AddUsedResource(const std::string& name) { m_UsedResources.insert(name); }

private:
    // The root's file system; empty without one.
    std::shared_ptr<IFileSystem> Files() const;

    TRootLink<IMorl> m_Root;
    std::set<std::string> m_UsedResources;
};

// Whether a picture name from data stays inside the folder it is copied to:
// not absolute, no ".." part, no NUL.
bool IsContainedPictureName(const std::string& name);

}  // namespace zk
