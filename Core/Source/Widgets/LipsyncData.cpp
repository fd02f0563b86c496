// CLipsync's class-wide file operations over the file system: the readers
// (binary twin through the quiet read, then the text form through the
// standard read), the converters that write the twins, the data build and
// the character's texture list.
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <set>

namespace zk {
namespace {

// The stream's whole content; false for an empty stream or a short read.
bool ReadWholeStream(const std::shared_ptr<IStreamReader>& reader, std::vector<uint8_t>& bytes) {
    std::shared_ptr<IStream> stream = reader ? reader->GetStream() : nullptr;
    const uint32_t size = stream ? stream->GetSize() : 0;
    if (size == 0) return false;
    bytes.resize(size);
    return reader->Read(bytes.data(), size) == size;
}

// The twin under its name when the quiet read finds it and it reads. A twin
// of the right kind whose content does not fit its bytes is named in a
// warning; one of another kind is passed over in silence. Either way the
// caller goes on to the text form.
template <class Map, class Reader>
bool ReadTwin(IFileSystem& files, const std::string& twinName, Map& map, Reader read) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeStream(files.ReadStream(twinName), bytes)) return false;
    std::string problem;
    const ELipsyncTwinRead result = read(bytes.data(), bytes.size(), map, problem);
    if (result == ELipsyncTwinRead::Rejected)
        ZK_LOG_WARNING(0, "Lip-sync file \"%s\" rejected: %s", twinName.c_str(), problem.c_str());
    return result == ELipsyncTwinRead::Read;
}

// Writes the bytes as a new file of that name into the root folder.
bool WriteTwin(IFileSystem& files, const std::string& name, const std::string& rootDirectory,
               const std::vector<uint8_t>& bytes) {
    std::shared_ptr<IStreamWriter> writer = files.WriteStream(name, rootDirectory, 0);
    if (!writer) return false;
    const uint32_t written = writer->Write(bytes.data(), uint32_t(bytes.size()));
    writer->Close();
    if (written == bytes.size()) return true;
    ZK_LOG_ERROR(0, "Lip-sync file \"%s\": %u of %zu bytes written", name.c_str(), written, bytes.size());
    return false;
}

std::string PathBeforeLastDot(const std::string& path) { return path.substr(0, path.rfind('.')); }

}  // namespace

std::string CLipsync::GetCharacterTwinName(const std::string& characterFile) {
    return PathBeforeLastDot(characterFile) + kLipsyncCharacterBinaryExtension;
}

bool CLipsync::LoadCharacterFile(const std::string& characterFile, LipsyncMouthTable& table) {
    table.clear();
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || characterFile.empty()) return false;
    if (ReadTwin(*files, GetCharacterTwinName(characterFile), table, &ReadCharacterTwin)) return true;
    std::vector<uint8_t> text;
    if (!ReadWholeStream(files->ReadStream(characterFile, false), text)) return false;
    return ParseCharacterText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), table);
}

bool CLipsync::LoadLipsyncFile(const std::string& basePath, LipsyncTimeline& timeline) {
    timeline.clear();
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || basePath.empty()) return false;
    if (ReadTwin(*files, basePath + kLipsyncTextBinaryExtension, timeline, &ReadLipsyncTwin)) return true;
    std::shared_ptr<IStreamReader> reader = files->ReadStream(basePath + kLipsyncTextExtension, false);
    if (!reader) return false;
    IMorl* root = GetEngineRoot();
    std::shared_ptr<IXMLNode> document = root ? root->LoadXMLNode(reader) : LoadXMLNode(reader, 0);
    return ParseLipsyncDocument(document.get(), timeline);
}

bool CLipsync::ConvertLipsyncToBinary(const std::string& textFile, const std::string& rootDirectory) {
    const std::string basePath = PathBeforeLastDot(textFile);
    LipsyncTimeline timeline;
    std::vector<uint8_t> bytes;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || !LoadLipsyncFile(basePath, timeline) || !MakeLipsyncTwin(timeline, bytes)) return false;
    return WriteTwin(*files, basePath + kLipsyncTextBinaryExtension, rootDirectory, bytes);
}

bool CLipsync::ConvertCharacterToBinary(const std::string& characterFile, const std::string& rootDirectory) {
    LipsyncMouthTable table;
    std::vector<uint8_t> bytes;
    std::string problem;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || !LoadCharacterFile(characterFile, table)) return false;
    if (!MakeCharacterTwin(table, bytes, problem)) {
        if (!problem.empty())
            ZK_LOG_WARNING(0, "Lip-sync file \"%s\" has no twin: %s", characterFile.c_str(), problem.c_str());
        return false;
    }
    return WriteTwin(*files, GetCharacterTwinName(characterFile), rootDirectory, bytes);
}

bool CLipsync::GetCharacterTextures(const std::string& characterFile, std::vector<std::string>& names) {
    names.clear();
    LipsyncMouthTable table;
    if (!LoadCharacterFile(characterFile, table)) return false;
    std::set<std::string> distinct;
    for (const auto& entry : table) distinct.insert(entry.second);
    names.assign(distinct.begin(), distinct.end());
    return true;
}

void CLipsync::BuildBinaryFiles(const std::string& basePath) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (basePath.empty() || m_CharacterFile.empty() || !files) return;
    const std::string textFile = basePath + kLipsyncTextExtension;
    ConvertLipsyncToBinary(textFile, files->GetSearchDirectoryOf(textFile));
    if (!files->HasFile(GetCharacterTwinName(m_CharacterFile)))
        ConvertCharacterToBinary(m_CharacterFile, files->GetSearchDirectoryOf(m_CharacterFile));
}

}  // namespace zk
