// Buffers and render targets of the null back end.

#include "NewRenderer/Source/LowLevel/Null/NullResources.h"

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"

#include <cstring>
#include <limits>

namespace zk {

namespace {

// Block sizes are bounded so that offsets stay within int32.
bool BlockSizeFits(int32_t count, int32_t elementSize) {
    return count > 0 && elementSize > 0 && int64_t(count) * elementSize <= std::numeric_limits<int32_t>::max();
}

bool RangeFits(int32_t start, int32_t count, int32_t total) {
    return start >= 0 && count >= 0 && int64_t(start) + count <= total;
}

}  // namespace

cNullVertexBuffer::~cNullVertexBuffer() { ReleaseDeviceData(); }

bool cNullVertexBuffer::Create(const std::shared_ptr<IVertexDef>& definition, int32_t count) {
    if (!cNullRenderer::IsNullCurrent() || !definition || m_VertexCount != 0) return false;
    if (!BlockSizeFits(count, definition->GetStride())) return false;
    m_Definition = definition;
    m_VertexCount = count;
    m_ByteSize = count * definition->GetStride();
    m_Block.assign(size_t(m_ByteSize), 0);
    return true;
}

void cNullVertexBuffer::ReleaseDeviceData() {
    m_Block.clear();
    m_Block.shrink_to_fit();
    m_VertexCount = 0;
    m_ByteSize = 0;
}

bool cNullVertexBuffer::Fits(int32_t start, int32_t count) const {
    return !m_Block.empty() && RangeFits(start, count, m_VertexCount);
}

void* cNullVertexBuffer::Lock(int32_t start, int32_t count) {
    if (!Fits(start, count)) return nullptr;
    return m_Block.data() + size_t(start) * size_t(m_Definition->GetStride());
}

bool cNullVertexBuffer::Write(int32_t start, int32_t count, const void* data) {
    if (!Fits(start, count) || (count > 0 && !data)) return false;
    const size_t stride = size_t(m_Definition->GetStride());
    if (count > 0) std::memcpy(m_Block.data() + size_t(start) * stride, data, size_t(count) * stride);
    return true;
}

cNullIndexBuffer::~cNullIndexBuffer() { ReleaseDeviceData(); }

bool cNullIndexBuffer::Create(int32_t count, bool is32) {
    if (!m_Block.empty() || m_IndexCount != 0 || !cNullRenderer::IsNullCurrent()) return false;
    const int32_t width = is32 ? 4 : 2;
    if (!BlockSizeFits(count, width)) return false;
    m_IndexWidth = width;
    m_IndexCount = count;
    m_Block.assign(size_t(count) * size_t(width), 0);
    return true;
}

void cNullIndexBuffer::ReleaseDeviceData() {
    m_Block.clear();
    m_Block.shrink_to_fit();
    m_IndexCount = 0;
}

uint16_t* cNullIndexBuffer::Lock16(int32_t start, int32_t count) {
    if (m_Block.empty() || !AcceptsRange(2, start, count)) return nullptr;
    return reinterpret_cast<uint16_t*>(m_Block.data()) + start;
}

uint32_t* cNullIndexBuffer::Lock32(int32_t start, int32_t count) {
    if (m_Block.empty() || !AcceptsRange(4, start, count)) return nullptr;
    return reinterpret_cast<uint32_t*>(m_Block.data()) + start;
}

bool cNullIndexBuffer::Write16(int32_t start, int32_t count, const uint16_t* data) {
    uint16_t* target = Lock16(start, count);
    if (!target || (count > 0 && !data)) return false;
    if (count > 0) std::memcpy(target, data, size_t(count) * 2);
    return true;
}

bool cNullIndexBuffer::Write32(int32_t start, int32_t count, const uint32_t* data) {
    uint32_t* target = Lock32(start, count);
    if (!target || (count > 0 && !data)) return false;
    if (count > 0) std::memcpy(target, data, size_t(count) * 4);
    return true;
}

cNullRenderWindow::cNullRenderWindow(int32_t width, int32_t height) {
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
}

bool cNullRenderWindow::Create() { return cNullRenderer::IsNullCurrent(); }

bool cNullRenderWindow::Resize(int32_t width, int32_t height) {
    if (!cNullRenderer::IsNullCurrent() || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    if (width == m_Width && height == m_Height) return true;
    ReleaseDeviceData();
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    return Create();
}

void cNullRenderTexture::ReleaseDeviceData() {
    if (m_Texture) m_Texture->ReleaseDeviceData();
}

bool cNullRenderTexture::Create(int32_t width, int32_t height, const std::shared_ptr<cNullTexture>& texture) {
    if (!cNullRenderer::IsNullCurrent() || !texture) return false;
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    m_Texture = texture;
    return Recreate();
}

bool cNullRenderTexture::Recreate() {
    if (!m_Texture) return false;
    m_Texture->ReleaseDeviceData();
    if (!m_Texture->CreateBlank(m_Width, m_Height)) {
        ReleaseDeviceData();
        return false;
    }
    m_Width = m_Texture->GetWidth();
    m_Height = m_Texture->GetHeight();
    return true;
}

bool cNullRenderTexture::Resize(int32_t width, int32_t height) {
    if (!cNullRenderer::IsNullCurrent() || !m_Texture || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return false;
    if (width == m_Width && height == m_Height) return true;
    ReleaseDeviceData();
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    return Recreate();
}

}  // namespace zk
