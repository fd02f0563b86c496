#include "Core/Source/Profile/ProfileFiles.h"

#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace zk {
namespace ProfileFiles {
namespace {

// Distinct from the save packages' own temporary names (they share the folder).
const char kTemporarySuffix[] = ".profile-saving";
const char kCommitName[] = "ProfilesCommit.lst";
const char kCommitTemporarySuffix[] = ".tmp";
const char kCommitTemporary[] = "ProfilesCommit.lst.tmp";
const char kSetAsideSuffix[] = ".corrupt";
// Names tried for one damaged file before giving up.
constexpr int kSetAsideAttempts = 1000;

// Renames without replacing: a hard link made under the new name fails when
// that name exists. Folders that take no links fall back on a checked rename.
bool RenameNoReplace(const std::string& from, const std::string& to, bool& taken) {
    taken = false;
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return true;
        // The original could not go: it stays the one copy.
        ::unlink(to.c_str());
        return false;
    }
    if (errno == EEXIST) {
        taken = true;
        return false;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ignored))) {
        taken = true;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string Real(const std::string& path) { return ResolvePath(path); }

// Profile files and their temporaries: created exclusively without
// following links, with their folders made when missing.
ReplaceOptions ProfileWriteOptions(const char* what = "profile file") {
    ReplaceOptions options;
    options.what = what;
    options.temporarySuffix = kTemporarySuffix;
    options.createFolders = true;
    return options;
}

// Carries out a commit record: every staged file replaces its target, then
// the deletions run. Staged files already renamed by an earlier attempt are
// simply missing now.
void ApplyRecord(const std::string& realFolder, const std::string& record) {
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::string name = line.substr(2);
        // Names come from this engine's own record; still, never leave the folder.
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "..") continue;
        const std::string target = realFolder + name;
        if (line[0] == 'W') {
            // A staged file already renamed by an earlier attempt is missing
            // now; a link at either name is refused (logged).
            ReplaceWithTemporary(realFolder, name, ProfileWriteOptions());
        } else if (line[0] == 'D') {
            std::remove(target.c_str());
        }
    }
}

std::string AsFolder(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string SerializeTree(IXMLNode& root) {
    std::shared_ptr<IStream> memory = MemoryStream::Create("profile");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    if (!writer || !root.SaveToStream(writer)) return {};
    writer.reset();
    const uint32_t size = memory->GetSize();
    std::string bytes(size, '\0');
    if (size && (!memory->Seek(0, SeekBegin) || memory->Read(bytes.data(), size) != size)) return {};
    return bytes;
}

bool ReadAll(const std::string& path, std::string& out) {
    const std::string real = Real(path);
    if (real.empty()) return false;
    std::ifstream in(real, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::shared_ptr<IXMLNode> LoadTree(const std::string& path) {
    std::string bytes;
    if (!ReadAll(path, bytes)) return {};
    std::shared_ptr<IStream> memory =
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, path.c_str());
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(memory, true);
    if (!reader) return {};
    return LoadXMLNode(reader, 0);
}

bool Exists(const std::string& path) {
    const std::string real = Real(path);
    std::error_code ignored;
    return !real.empty() && std::filesystem::is_regular_file(real, ignored);
}

bool WriteReplacing(const std::string& path, const std::string& bytes) {
    const std::string real = Real(path);
    return !real.empty() && zk::WriteReplacing(real, bytes.data(), bytes.size(), ProfileWriteOptions());
}

bool Remove(const std::string& path) {
    const std::string real = Real(path);
    return !real.empty() && std::remove(real.c_str()) == 0;
}

bool SetAside(const std::string& path) {
    const std::string real = Real(path);
    std::error_code ignored;
    if (real.empty() || !std::filesystem::is_regular_file(std::filesystem::symlink_status(real, ignored))) return true;
    for (int attempt = 0; attempt < kSetAsideAttempts; ++attempt) {
        const std::string target =
            real + (attempt == 0 ? std::string() : "." + std::to_string(attempt)) + kSetAsideSuffix;
        bool taken = false;
        if (RenameNoReplace(real, target, taken)) {
            LogWarning(__FILE__, __LINE__, "zk::ProfileFiles::SetAside", 0, "Damaged profile file %s kept as %s",
                       real.c_str(), target.c_str());
            return true;
        }
        if (!taken) break;
    }
    LogError(__FILE__, __LINE__, "zk::ProfileFiles::SetAside", 0, "Can't set damaged profile file %s aside",
             real.c_str());
    return false;
}

CSaveTransaction::CSaveTransaction(std::string folder) : m_Folder(std::move(folder)) {}

CSaveTransaction::~CSaveTransaction() {
    if (m_Done) return;
    // Abandoned: the staged files never become current.
    const std::string realFolder = AsFolder(Real(m_Folder));
    for (const std::string& name : m_Staged) std::remove((realFolder + name + kTemporarySuffix).c_str());
}

bool CSaveTransaction::Stage(const std::string& name, const std::string& bytes) {
    const std::string realFolder = Real(m_Folder);
    std::shared_ptr<ReplacingFile> file =
        realFolder.empty() ? nullptr : ReplacingFile::Create(realFolder, name, ProfileWriteOptions());
    if (!file || file->Write(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size() || !file->Stage()) {
        if (file) file->Abandon();
        LogError(__FILE__, __LINE__, "zk::ProfileFiles::CSaveTransaction::Stage", 0, "Can't write profile file %s",
                 (m_Folder + name).c_str());
        return false;
    }
    m_Staged.push_back(name);
    return true;
}

void CSaveTransaction::Delete(const std::string& name) { m_Deleted.push_back(name); }

bool CSaveTransaction::Commit() {
    const std::string realFolder = AsFolder(Real(m_Folder));
    if (realFolder == "/") return false;
    std::string record;
    for (const std::string& name : m_Staged) record += "W " + name + "\n";
    for (const std::string& name : m_Deleted) record += "D " + name + "\n";
    // The record's rename is the moment the new set becomes the current one.
    ReplaceOptions recordOptions = ProfileWriteOptions("profile commit record");
    recordOptions.temporarySuffix = kCommitTemporarySuffix;
    if (!zk::WriteReplacing(realFolder, kCommitName, record.data(), record.size(), recordOptions)) {
        LogError(__FILE__, __LINE__, "zk::ProfileFiles::CSaveTransaction::Commit", 0,
                 "Can't commit profile files in %s", realFolder.c_str());
        return false;
    }
    m_Done = true;
    ApplyRecord(realFolder, record);
    std::remove((realFolder + kCommitName).c_str());
    return true;
}

void CSaveTransaction::Recover(const std::string& folder) {
    const std::string real = Real(folder);
    std::error_code error;
    if (real.empty() || !std::filesystem::is_directory(real, error)) return;
    const std::string realFolder = AsFolder(real);
    std::string record;
    std::ifstream in(realFolder + kCommitName, std::ios::binary);
    if (in) {
        record.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        in.close();
        LogWarning(__FILE__, __LINE__, "zk::ProfileFiles::CSaveTransaction::Recover", 0,
                   "Finishing an interrupted profile save in %s", realFolder.c_str());
        ApplyRecord(realFolder, record);
        std::remove((realFolder + kCommitName).c_str());
    }
    // What is left under a temporary name belongs to a save that never
    // committed.
    for (const auto& entry : std::filesystem::directory_iterator(real, error)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = kTemporarySuffix;
        if ((name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) ||
            name == kCommitTemporary)
            std::remove(entry.path().c_str());
    }
}

}  // namespace ProfileFiles
}  // namespace zk
