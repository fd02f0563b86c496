// Saving a game: the project's save entry point, the save names, and the
// content's save package (the complete binary save of its maps, compressed,
// and the HUD hierarchy), with its backup copy.
//
// A save never destroys the previous one: the package is written under a
// temporary name and renamed over the old one only once complete, and the
// backup is refreshed (again through a temporary name) only from a package
// that was written whole. Any failure keeps both old files and is logged.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/GameObjects/SaveIndicator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaveParams.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackground.h"
#include "Core/Source/ProjectObjects/ProjectGameJobs.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <filesystem>
#include <system_error>

namespace zk {

namespace {

constexpr const char* kSaveGame = "zk::CProject_GameContent::SaveGame";
constexpr const char* kSavePackageExtension = ".mor";

// The profiles folder on disk, ending in '/'; empty when it cannot be named.
std::string ProfilesFolderOnDisk() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (!manager) return {};
    std::string folder = ResolvePath(manager->GetProfilesFolder());
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return folder;
}

// The complete save stream: header, the outer chunk with the map count and
// one chunk per saved hierarchy, the name tables. False when any part could
// not be written (a chunk past its size limit among others).
bool WriteCompleteSave(const std::shared_ptr<IStream>& memory, const std::shared_ptr<CProject>& project,
                       const std::vector<std::pair<std::string, std::shared_ptr<CHierarchy>>>& maps) {
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    if (!writer) return false;
    SHierarchySaveParams params;
    params.Saver = std::make_unique<CGameSaver>();
    params.Stream = writer;
    if (!params.Saver->Initialize(writer)) return false;
    if (!params.Saver->BeginChunk(kChunkSaveGame, 0, false)) return false;
    params.Saver->SetContext(project);
    Profiler::ScopedSample sample("Save hierarchies");
    const uint32_t countPosition = params.Saver->GetPosition();
    bool written = params.Saver->WriteDword(0);
    uint32_t count = 0;
    for (const auto& [name, hierarchy] : maps) {
        const uint64_t start = GetPerformanceCounter();
        written = params.Saver->BeginChunk(kChunkSaveGame, 0, false) && written;
        written = params.Saver->WriteString(name) && written;
        written = hierarchy->SaveToStream(params) && written;
        params.Saver->EndChunk();
        if (name != GameJobs::kZoomsHierarchyName)
            LogMessage(__FILE__, __LINE__, kSaveGame, 1, "MAP %s saved in time %d us", name.c_str(),
                       GameJobs::MicrosecondsSince(start));
        ++count;
    }
    written = params.Saver->PatchDword(count, countPosition) && written;
    params.Saver->EndChunk();
    written = params.Saver->Finalize() && written;
    return written;
}

}  // namespace

std::string CProject::GetSaveName(const std::string& contentName, bool backup) {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (!manager) return {};
    std::shared_ptr<IProfile> profile = manager->GetActiveProfile();
    if (!profile) {
        profile = manager->CreateNewProfile("developer", false);
        if (profile) manager->SetActiveProfile(profile);
    }
    if (!profile) return {};
    return backup ? profile->GetBackupSaveName(contentName) : profile->GetSaveName(contentName);
}

bool CProject::SaveCurrentGame(bool deferred) {
    std::shared_ptr<CSaveIndicator> indicator = m_SaveIndicator.lock();
    if (indicator) indicator->Start();
    m_MapSwitching->ClearAutoSaveRequest();
    m_Background->NoteSave(currentGameContent, currentGameContent ? currentGameContent->GetPlayTime() : 0);
    if (std::shared_ptr<CSoundManager> sound = CSoundManager::GetInstance()) sound->ForceEndAllSounds();
    bool saved = false;
    if (currentGameContent) saved = currentGameContent->SaveGame(deferred);
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->SaveProfiles();
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.OnSaveGame(*this); });
    if (indicator) indicator->RequestStop();
    return saved;
}

bool CProject_GameContent::PrepareSave(bool deferred, SSaveJob& job) {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        // A temporary profile keeps nothing, not even its play time.
        if (profile->IsTransient()) return false;
        profile->SetGamePlayedTime(GetContentName(), static_cast<int32_t>(m_PlayTime));
    }
    if (m_GameFinished) {
        LogMessage(__FILE__, __LINE__, kSaveGame, 3, "Game completed, skip save game");
        return false;
    }
    if (m_SaveDisabled) {
        LogMessage(__FILE__, __LINE__, kSaveGame, 3, "Save are disabled for this content, skip save game");
        return false;
    }
    if (deferred) return false;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return false;
    job.saveName = project->GetSaveName(GetContentName(), false);
    job.backupName = project->GetSaveName(GetContentName(), true);
    job.folder = ProfilesFolderOnDisk();
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    job.backupsEnabled = !manager || manager->AreBackupsEnabled();
    if (job.saveName.empty() || job.folder.empty()) {
        LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't save game: no save name or profiles folder for %s",
                 GetContentName().c_str());
        return false;
    }
    return true;
}

bool CProject_GameContent::SaveGame(bool deferred) {
    SSaveJob job;
    if (!PrepareSave(deferred, job)) return false;
    return WriteSave(job);
}

bool CProject_GameContent::SaveGame(std::shared_ptr<IAsyncTask>) {
    std::shared_ptr<SSaveJob> job = m_PendingSave;
    return job && WriteSave(*job);
}

bool CProject_GameContent::WriteSave(const SSaveJob& job) {
    LogMessage(__FILE__, __LINE__, kSaveGame, 1, "SAVE GAME");
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    const std::string packagePath = job.folder + job.saveName + kSavePackageExtension;
    std::error_code ignored;
    std::filesystem::create_directories(job.folder, ignored);

    // What is saved, in table order; then the zooms.
    std::vector<std::pair<std::string, std::shared_ptr<CHierarchy>>> maps;
    for (const auto& [id, entry] : m_CachedMaps)
        if (entry.reloadOnEnter && entry.hierarchy) maps.emplace_back(entry.fileName, entry.hierarchy);
    if (m_ZoomsHierarchy) maps.emplace_back(GameJobs::kZoomsHierarchyName, m_ZoomsHierarchy);

    uint64_t start = 0;
    std::shared_ptr<IStream> compressed;
    std::shared_ptr<IStream> hudEntry;
    {
        Profiler::ScopedSample sample("BINARY SAVE");
        start = GetPerformanceCounter();
        if (m_HUDHierarchy) {
            hudEntry = MemoryStream::Create((job.saveName + "_" + m_HUDFileName).c_str());
            std::shared_ptr<IStreamWriter> hudWriter = StreamWriter::Create(hudEntry, false);
            if (!hudWriter || !m_HUDHierarchy->SaveToXmlStream(hudWriter)) {
                LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't save the HUD into %s; previous save kept",
                         packagePath.c_str());
                return false;
            }
            hudEntry->Seek(0, SeekBegin);
        }
        std::shared_ptr<IStream> memory = MemoryStream::Create((job.saveName + "_complete").c_str());
        if (!WriteCompleteSave(memory, project, maps)) {
            LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't write the complete save of %s; previous save kept",
                     packagePath.c_str());
            return false;
        }
        Profiler::ScopedSample compressSample("Compress binary save");
        const uint64_t compressStart = GetPerformanceCounter();
        memory->Seek(0, SeekBegin);
        const std::string entryName = job.saveName + "_" + GameJobs::kCompleteSaveSuffix;
        compressed = CompressStream(memory, entryName.c_str());
        LogMessage(__FILE__, __LINE__, kSaveGame, 1, "Save compress time %d ms",
                   GameJobs::MillisecondsSince(compressStart));
    }
    LogError(__FILE__, __LINE__, kSaveGame, 0, "Save time = %d ms !", GameJobs::MillisecondsSince(start));
    if (!compressed) {
        LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't compress the save of %s; previous save kept",
                 packagePath.c_str());
        return false;
    }

    const uint64_t packageStart = GetPerformanceCounter();
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IPackageFactory> package =
        fileSystem ? fileSystem->CreatePackage(job.saveName, job.folder, false, true)
                   : std::make_shared<CPackageCreator>(job.saveName, job.folder, false, true);
    bool written = package != nullptr;
    if (written && hudEntry) written = package->AddFile(hudEntry);
    if (written) written = package->AddFile(compressed);
    if (written) written = package->SavePackage();
    if (!written) {
        // The creator removes its temporary file: the previous package and
        // its backup stay as they were.
        LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't write save package %s; previous save kept",
                 packagePath.c_str());
        return false;
    }
    const std::string backupPath = job.folder + job.backupName + kSavePackageExtension;
    if (job.backupsEnabled) {
        std::string bytes;
        if (!ProfileFiles::ReadAll(packagePath, bytes) || !ProfileFiles::WriteReplacing(backupPath, bytes))
            LogError(__FILE__, __LINE__, kSaveGame, 0, "Can't write backup save %s", backupPath.c_str());
    } else {
        ProfileFiles::Remove(backupPath);
    }
    LogError(__FILE__, __LINE__, kSaveGame, 0, "Backup save time = %d ms !", GameJobs::MillisecondsSince(packageStart));
    return true;
}

}  // namespace zk

namespace zk {

void CProject::NotifyLevelEvent(int32_t event) {
    std::shared_ptr<CProject_Hierarchy> node = GetCurrentNode();
    if (!node) return;
    SendGameEvent(SAchievementEventInfo(GetSelf(), EAchievementCategory::Level, node->GetSelf(), event));
}

void CProject::SaveAndUnloadOnClose() {
    bool saved = false;
    if (std::shared_ptr<CProject_Hierarchy> node = GetCurrentNode()) {
        const bool contentNode = IsGameContentNode(node.get());
        if (contentNode) NotifyLevelEvent(EAchievementEvent::Leave);
        if (contentNode && !savesDisabled) {
            if (!IsInBackground()) SaveCurrentGame(false);
            saved = true;
        } else if (node->CanEnterFromGame() && IsGameLoaded()) {
            LogWarning(__FILE__, __LINE__, "zk::CProject::Close", 0, "Close Project from Shared map");
            ClearTriggerConnections("UpdateWorkingThread");
            if (std::shared_ptr<IIOManager> io = GetIOManager()) io->WaitForIdle();
            SaveCurrentGame(false);
            saved = true;
        } else if (!contentNode && IsGameLoaded()) {
            ClearTriggerConnections("UpdateWorkingThread");
            if (std::shared_ptr<IIOManager> io = GetIOManager()) io->WaitForIdle();
            if (!IsInBackground()) SaveCurrentGame(false);
            saved = true;
        }
    }
    const bool unload =
        currentGameContent && (saved || (savesDisabled && IsGameLoaded()) || currentGameContent->IsGameLoaded());
    if (!unload) return;
    // The current map may be one of the content's: it goes with them.
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    for (const auto& [id, entry] : currentGameContent->GetCachedMaps())
        if (current && entry.hierarchy == current) {
            current->UnloadResources();
            SetCurrentHierarchy(nullptr);
        }
    currentGameContent->UnloadGame();
    m_MapSwitching->SetGameLoaded(false);
}

}  // namespace zk
