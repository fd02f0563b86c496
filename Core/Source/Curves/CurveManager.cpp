#include "Core/Source/Curves/CurveManager.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/Curves/CatmullRomSpline.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/ServiceTable.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace zk {

namespace {

// Where a pack is written: the game folder it was read from, or, for a new
// pack, the game's first search folder. (The data folder beside the editing
// tools, reached by climbing from the working directory, is no path the file
// layer accepts.) Empty when the game has no search folder.
std::string PackFolder(IFileSystem& fileSystem, const std::string& packName) {
    std::string folder = fileSystem.GetSearchDirectoryOf(packName);
    if (!folder.empty()) return folder;
    std::vector<std::string> searched;
    if (fileSystem.GetSearchDirectories(searched) && !searched.empty()) return searched.front();
    return std::string();
}

// What reading one record came to.
enum class RecordResult {
    Curve,      // a curve was read
    Skipped,    // another type, skipped by its size
    Damaged,    // the body did not read; the next record starts after it
    Truncated,  // the stream ended inside the record; nothing more can be read
};

const char* SourceName(const std::shared_ptr<IStreamReader>& reader, const std::string& packName) {
    if (!packName.empty()) return packName.c_str();
    std::shared_ptr<IStream> stream = reader->GetStream();
    return stream ? stream->GetName() : "";
}

// Reads exactly count bytes in bounded pieces, so that a size field beyond
// the data never sizes an allocation.
bool ReadExactly(IStreamReader& reader, uint32_t count, std::string& out) {
    constexpr uint32_t kPiece = 64 * 1024;
    out.clear();
    while (out.size() < count) {
        const uint32_t want = std::min<uint32_t>(kPiece, count - static_cast<uint32_t>(out.size()));
        const size_t at = out.size();
        out.resize(at + want);
        const uint32_t got = reader.Read(out.data() + at, want);
        out.resize(at + got);
        if (got != want) return false;
    }
    return true;
}

RecordResult ReadRecord(const std::shared_ptr<IStreamReader>& reader, const std::string& packName,
                        std::shared_ptr<ICurve>& curve) {
    curve.reset();
    int32_t type = 0;
    uint32_t size = 0;
    if (reader->Read(type) != 4 || reader->Read(size) != 4) return RecordResult::Truncated;
    // A size beyond the data (or beyond a seek offset) cannot be skipped
    // soundly: seeking would wrap or land past the end.
    std::shared_ptr<IStream> stream = reader->GetStream();
    if (size > 0x7FFFFFFFu) return RecordResult::Truncated;
    if (stream && stream->IsSeekable()) {
        const uint32_t total = stream->GetSize();
        const uint32_t position = stream->Tell();
        if (position > total || size > total - position) return RecordResult::Truncated;
    }
    if (type != kCurveTypeCatmullRom)
        return reader->Skip(size) == size ? RecordResult::Skipped : RecordResult::Truncated;
    std::string body;
    if (!ReadExactly(*reader, size, body)) return RecordResult::Truncated;
    // The body is read from its own bytes: a record whose counts disagree
    // with its size cannot read into the next one.
    std::shared_ptr<IStream> memory = MemoryStream::Create(body.data(), static_cast<uint32_t>(body.size()), false, true,
                                                           SourceName(reader, packName));
    std::shared_ptr<IStreamReader> bodyReader = StreamReader::Create(memory, false);
    auto spline = std::make_shared<CCatmulRomSpline>(packName, std::string());
    if (!bodyReader || !spline->ReadFromStream(bodyReader)) return RecordResult::Damaged;
    curve = spline;
    return RecordResult::Curve;
}

void LogRecordFailure(RecordResult result, const char* source) {
    if (result == RecordResult::Damaged)
        LogError(__FILE__, __LINE__, "zk::CCurveManager::CreateCurveFromStream", 0,
                 "Damaged curve record in %s: its counts do not fit its size", source);
    else if (result == RecordResult::Truncated)
        LogError(__FILE__, __LINE__, "zk::CCurveManager::CreateCurveFromStream", 0,
                 "Curve data in %s ends inside a record", source);
}

}  // namespace

std::shared_ptr<CCurveManager> CCurveManager::GetInstance() {
    return LivingService<CCurveManager>(&SServiceTable::livingCurveManager,
                                        [] { return std::make_shared<CCurveManager>(); });
}

std::shared_ptr<ICurve> CCurveManager::CreateCurveOfType(const std::string& packName, const std::string& curveName,
                                                         int type) {
    if (type != kCurveTypeCatmullRom) return nullptr;
    return std::make_shared<CCatmulRomSpline>(packName, curveName);
}

std::shared_ptr<ICurve> CCurveManager::LoadCurve(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<ICurveManager> manager = GetCurveManager();
    if (!manager || !reader) return nullptr;
    return manager->CreateCurveFromStream(reader, std::string());
}

CCurveManager::SPack& CCurveManager::FindOrAddPack(const std::string& name) {
    for (SPack& pack : m_Packs)
        if (pack.name == name) return pack;
    m_Packs.push_back(SPack{name, {}});
    return m_Packs.back();
}

std::shared_ptr<ICurve> CCurveManager::CreateCurve(const std::string& packName, const std::string& curveName,
                                                   int type) {
    SPack& pack = FindOrAddPack(packName);
    std::shared_ptr<ICurve> curve = CreateCurveOfType(packName, curveName, type);
    pack.curves.push_back(curve);
    return curve;
}

std::shared_ptr<ICurve> CCurveManager::CreateCurveFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                             const std::string& packName) {
    if (!reader) return nullptr;
    std::shared_ptr<ICurve> curve;
    LogRecordFailure(ReadRecord(reader, packName, curve), SourceName(reader, packName));
    return curve;
}

void CCurveManager::LoadPackFromReader(const std::string& fileName, const std::shared_ptr<IStreamReader>& reader) {
    int32_t count = 0;
    if (reader->Read(count) != 4) {
        LogError(__FILE__, __LINE__, "zk::CCurveManager::LoadPack", 0, "Curves package %s has no curve count",
                 fileName.c_str());
        return;
    }
    const std::string packName = ToLowerAsciiCopy(fileName);
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<ICurve> curve;
        const RecordResult result = ReadRecord(reader, fileName, curve);
        LogRecordFailure(result, fileName.c_str());
        // A record cut off by the end of the file adds nothing; the count
        // cannot be trusted past it.
        if (result == RecordResult::Truncated) return;
        FindOrAddPack(packName).curves.push_back(curve);
    }
}

std::shared_ptr<ICurve> CCurveManager::GetCurve(int index) {
    int remaining = index;
    if (index >= 0) {
        for (SPack& pack : m_Packs) {
            if (remaining < static_cast<int>(pack.curves.size())) return pack.curves[static_cast<size_t>(remaining)];
            remaining -= static_cast<int>(pack.curves.size());
        }
    }
    LogWarning(__FILE__, __LINE__, "zk::CCurveManager::GetCurve", 0, "Attempt to get curve with invalid index");
    return nullptr;
}

std::shared_ptr<ICurve> CCurveManager::GetCurve(const std::string& name) {
    for (SPack& pack : m_Packs)
        for (const std::shared_ptr<ICurve>& curve : pack.curves)
            if (curve && EqualsNoCaseAscii(curve->GetName(), name)) return curve;
    LogWarning(__FILE__, __LINE__, "zk::CCurveManager::GetCurve", 0, "Attempt to get curve with invalid name: %s",
               name.c_str());
    return nullptr;
}

int CCurveManager::GetCurveCount() {
    size_t count = 0;
    for (const SPack& pack : m_Packs) count += pack.curves.size();
    return static_cast<int>(count);
}

void CCurveManager::DeleteCurve(const std::string& name) {
    for (SPack& pack : m_Packs) {
        for (auto it = pack.curves.begin(); it != pack.curves.end(); ++it) {
            if (*it && EqualsNoCaseAscii((*it)->GetName(), name)) {
                pack.curves.erase(it);
                LogMessage(__FILE__, __LINE__, "zk::CCurveManager::DeleteCurve", 0, "Curve deleted: %s", name.c_str());
                return;
            }
        }
    }
    LogWarning(__FILE__, __LINE__, "zk::CCurveManager::DeleteCurve", 0,
               "Curve %s was not found and could not be deleted", name.c_str());
}

std::vector<std::string> CCurveManager::FindPackNames(const std::string& text) {
    // Every run of characters allowed in a file name, cut after its last
    // ".curves" that follows at least one character of the run.
    static const std::string kForbidden = "\\/:*?\"<>|";
    static const std::string kSuffix = ".curves";
    std::vector<std::string> names;
    size_t at = 0;
    while (at < text.size()) {
        if (kForbidden.find(text[at]) != std::string::npos) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && kForbidden.find(text[end]) == std::string::npos) ++end;
        const std::string run = text.substr(at, end - at);
        const size_t suffix = run.rfind(kSuffix);
        if (suffix == std::string::npos || suffix == 0) {
            at = end;
            continue;
        }
        names.push_back(run.substr(0, suffix + kSuffix.size()));
        at += suffix + kSuffix.size();
    }
    return names;
}

void CCurveManager::Load() {
    LogMessage(__FILE__, __LINE__, "zk::CCurveManager::Load", 0, "Curves loading started");
    LoadPack("engine.curves");
    std::shared_ptr<IConfig> config = m_Services.Config();
    std::string packs;
    if (config && config->GetString("CurvePacks", packs) && !packs.empty()) {
        for (const std::string& name : FindPackNames(packs)) LoadPack(name);
        LogMessage(__FILE__, __LINE__, "zk::CCurveManager::Load", 0, "Curves loading ended");
    }
}

void CCurveManager::LoadPack(const std::string& fileName) {
    LogMessage(__FILE__, __LINE__, "zk::CCurveManager::LoadPack", 0, "Curves loading from package: %s started",
               fileName.c_str());
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(fileName) : nullptr;
    if (!reader) {
        LogWarning(__FILE__, __LINE__, "zk::CCurveManager::LoadPack", 0, "Curves package not found: %s",
                   fileName.c_str());
        return;
    }
    LoadPackFromReader(fileName, reader);
    LogMessage(__FILE__, __LINE__, "zk::CCurveManager::LoadPack", 0, "Curves loading from package: %s ended",
               fileName.c_str());
}

bool CCurveManager::ForceSave(const std::string& packName) {
    SPack& pack = FindOrAddPack(packName);
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    std::shared_ptr<IStreamWriter> writer =
        fileSystem ? fileSystem->WriteStream(packName, PackFolder(*fileSystem, packName), 0) : nullptr;
    if (!writer) {
        LogError(__FILE__, __LINE__, "zk::CCurveManager::ForceSave", 0, "Failed to save cyrve package: %s",
                 packName.c_str());
        return false;
    }
    if (pack.curves.empty()) return true;
    // Empty entries (records of unknown type) have nothing to write; the
    // count covers only the records that follow.
    int32_t count = 0;
    for (const std::shared_ptr<ICurve>& curve : pack.curves) count += curve ? 1 : 0;
    writer->Write(count);
    bool written = true;
    for (const std::shared_ptr<ICurve>& curve : pack.curves)
        if (curve) written = curve->WriteToStream(writer) && written;
    return written;
}

int CCurveManager::SaveAll() {
    // By index: saving may append nothing, but the names are copied first
    // so that the loop does not depend on the vector staying put.
    std::vector<std::string> names;
    for (const SPack& pack : m_Packs) names.push_back(pack.name);
    for (const std::string& name : names) ForceSave(name);
    return static_cast<int>(names.size());
}

}  // namespace zk
