// The renderer's file access over the engine's file source.

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

namespace zk {

namespace {
std::weak_ptr<CGfxFileSystem> g_gfxFileSystem;
CGfxFileSystem* g_gfxFileSystemObject = nullptr;
}  // namespace

CGfxStream::CGfxStream(const std::string& name, bool loadIntoMemory) {
    IGfxFileSource* files = CGfxFileSystem::GetFileSource();
    if (!files) return;
    m_Reader = files->OpenFile(name);
    if (!m_Reader) return;
    if (std::shared_ptr<CGfxFileSystem> layer = CGfxFileSystem::GetInstance()) ++layer->m_OpenCount;
    Attach(loadIntoMemory);
}

CGfxStream::CGfxStream(const std::shared_ptr<IStreamReader>& reader, bool loadIntoMemory) : m_Reader(reader) {
    if (m_Reader) Attach(loadIntoMemory);
}

void CGfxStream::Attach(bool loadIntoMemory) {
    std::shared_ptr<IStream> source = m_Reader->GetStream();
    if (!source) return;
    if (loadIntoMemory && source->GetSize() != 0) {
        std::shared_ptr<IStream> memory = MemoryStream::Create(source->GetName());
        if (source->Seek(0, SeekBegin) && source->CopyTo(memory) && memory->GetSize() == source->GetSize() &&
            memory->Seek(0, SeekBegin)) {
            m_Memory = memory;
            m_Stream = memory;
            return;
        }
        // A copy that fell short would hand decoders a cut file.
        source->Seek(0, SeekBegin);
        return;
    }
    m_Stream = source;
}

uint32_t CGfxStream::Read(void* buffer, uint32_t bytes) { return m_Stream ? m_Stream->Read(buffer, bytes) : 0; }

bool CGfxStream::Seek(uint32_t position) {
    if (!m_Stream || position > uint32_t(INT32_MAX)) return false;
    return m_Stream->Seek(int32_t(position), SeekBegin);
}

uint32_t CGfxStream::Tell() const { return m_Stream ? m_Stream->Tell() : 0; }
uint32_t CGfxStream::GetSize() const { return m_Stream ? m_Stream->GetSize() : 0; }
const uint8_t* CGfxStream::GetData() const { return m_Memory ? m_Memory->GetData() : nullptr; }

bool CGfxStream::ReadAll(std::vector<uint8_t>& bytes) {
    if (!m_Stream) return false;
    const uint32_t size = GetSize();
    if (const uint8_t* data = GetData()) {
        bytes.assign(data, data + size);
        return true;
    }
    bytes.resize(size);
    return Seek(0) && (size == 0 || Read(bytes.data(), size) == size);
}

CGfxFileSystem::CGfxFileSystem(std::shared_ptr<IGfxFileSource> source, const SGfxInputLimits& limits)
    : m_Source(std::move(source)), m_Limits(limits) {}

CGfxFileSystem::~CGfxFileSystem() {
    if (g_gfxFileSystemObject == this) {
        g_gfxFileSystem.reset();
        g_gfxFileSystemObject = nullptr;
    }
}

void CGfxFileSystem::SetInstance(const std::shared_ptr<CGfxFileSystem>& instance) {
    g_gfxFileSystem = instance;
    g_gfxFileSystemObject = instance.get();
}

std::shared_ptr<CGfxFileSystem> CGfxFileSystem::GetInstance() { return g_gfxFileSystem.lock(); }

IGfxFileSource* CGfxFileSystem::GetFileSource() {
    std::shared_ptr<CGfxFileSystem> layer = GetInstance();
    return layer ? layer->m_Source.get() : nullptr;
}

SGfxInputLimits CGfxFileSystem::GetLimits() {
    std::shared_ptr<CGfxFileSystem> layer = GetInstance();
    return layer ? layer->m_Limits : SGfxInputLimits();
}

std::shared_ptr<CGfxStream> CGfxFileSystem::Open(const std::string& name, bool loadIntoMemory) {
    auto stream = std::make_shared<CGfxStream>(name, loadIntoMemory);
    if (stream->IsOpen()) return stream;
    RendererLog(3, __FILE__, __LINE__, "CGfxFileSystem::Open", "Error opening stream %s", name.c_str());
    return nullptr;
}

bool CGfxFileSystem::FileExists(const std::string& name) { return m_Source ? m_Source->HasFile(name) : true; }

}  // namespace zk
