#include "Audio/Source/Audio2/DSSoundBuffer.h"

#include "Audio/Source/Audio2/DSAudioSystem.h"
#include "Audio/Source/Audio2/DSConversions.h"

#include "platform/snd/Buffer.h"
#include "platform/snd/Device.h"

#include <cstring>

namespace zk {

using namespace plat::snd;

cDSSoundBuffer::~cDSSoundBuffer() {
    ReleaseDevice();
    cDSSoundBuffer::Unload();
}

void cDSSoundBuffer::ReleaseDevice() {
    if (m_Device) m_Device->Release();
    m_Device = nullptr;
}

bool cDSSoundBuffer::CreateDeviceBuffer(uint32_t bytes, cAudioSystem* system, const SPcmFormat* format) {
    auto* dsSystem = dynamic_cast<cDSAudioSystem*>(system);
    if (!dsSystem || !dsSystem->GetDevice() || m_Device || !format) return false;
    m_Volume = 1.0f;
    m_Pan = 0.0f;
    m_Pitch = 1.0f;
    WaveFormat wave;
    wave.formatTag = format->formatTag;
    wave.channels = format->channels;
    wave.samplesPerSec = format->samplesPerSec;
    wave.avgBytesPerSec = format->avgBytesPerSec;
    wave.blockAlign = format->blockAlign;
    wave.bitsPerSample = format->bitsPerSample;
    BufferDesc desc;
    desc.flags =
        BufferCaps::CtrlFrequency | BufferCaps::CtrlPan | BufferCaps::CtrlVolume | BufferCaps::GetCurrentPosition2;
    desc.bufferBytes = (bytes + 1) & ~1u;
    desc.format = &wave;
    Buffer* made = nullptr;
    if (!Succeeded(dsSystem->GetDevice()->CreateSoundBuffer(desc, &made)) || !made) return false;
    m_Device = made;
    m_RingSize = desc.bufferBytes;
    return true;
}

uint8_t* cDSSoundBuffer::Lock(uint32_t offset, uint32_t count) {
    if (!m_Device || uint64_t(offset) + count > m_RingSize) return nullptr;
    void* first = nullptr;
    uint32_t firstBytes = 0;
    if (!Succeeded(m_Device->Lock(offset, count, &first, &firstBytes))) return nullptr;
    return static_cast<uint8_t*>(first);
}

void cDSSoundBuffer::Unlock(uint8_t* data, uint32_t count) {
    if (m_Device && data) m_Device->Unlock(data, count);
}

uint32_t cDSSoundBuffer::Fill(uint32_t position, const std::shared_ptr<IDecoder>& decoder) {
    if (!decoder) return 0;
    const uint32_t size = m_RingSize;
    uint8_t* data = Lock(0, size);
    if (!data) return 0;
    m_HalfStart[0] = position;
    m_HalfStart[1] = position + size / 2;
    m_TailWritten = false;
    uint32_t delivered = 0;
    const bool ok = decoder->Read(data, size, &delivered);
    if (delivered < size) std::memset(data + delivered, 0, size - delivered);
    Unlock(data, size);
    // A stream that ends inside the ring plays no further than its data.
    if (IsStreamed() && delivered < size && !IsLooping()) m_Device->SetStopMark(delivered);
    if (!ok) return 0;
    m_NextRefillHalf = 1;
    return size;
}

bool cDSSoundBuffer::Refill() {
    if (!IsStreamed() || !m_Decoder || !m_Device || m_TailWritten) return false;
    const uint32_t size = m_RingSize;
    const uint32_t half = (GetPlayCursor() * 2 / size) % 2;
    if (half != m_NextRefillHalf) return false;
    const uint32_t w = 1 - half;
    const uint32_t halfBytes = size / 2;
    uint8_t* data = Lock(w * halfBytes, halfBytes);
    if (!data) return false;
    m_HalfStart[w] = m_ReadPosition;
    const uint32_t left = m_ReadPosition < m_TotalSize ? m_TotalSize - m_ReadPosition : 0;
    bool ended = false;
    const bool ok = ReadChunk(data, halfBytes, ended);
    Unlock(data, halfBytes);
    if (!ok) return false;
    if (ended && !IsLooping()) {
        // The device stops right after the last data, wherever it lies in
        // the ring: clearing the ring flag alone would play the stale half
        // (or cut the last one) when the data ends in half 0.
        const uint32_t mark = w * halfBytes + (left < halfBytes ? left : halfBytes);
        if (w == 1) {
            SetRing(false);
        } else {
            SetFlag(kRing, false);
        }
        m_Device->SetStopMark(mark);
        m_TailWritten = true;
    }
    m_NextRefillHalf = w;
    return true;
}

uint32_t cDSSoundBuffer::GetStreamPosition() {
    const uint32_t cursor = GetPlayCursor();
    if (!IsStreamed()) return cursor;
    if (cursor < m_RingSize / 2) return m_HalfStart[0] + cursor;
    return m_HalfStart[1] + cursor - m_RingSize / 2;
}

std::shared_ptr<cSoundBuffer> cDSSoundBuffer::Duplicate() {
    auto system = std::dynamic_pointer_cast<cDSAudioSystem>(GetAudioSystem());
    if (!m_Device || !system || !system->GetDevice()) return {};
    auto copy = std::make_shared<cDSSoundBuffer>();
    copy->m_TotalSize = m_TotalSize;
    copy->m_ReadPosition = m_ReadPosition;
    copy->m_FileName = m_FileName;
    copy->SetFlag(kStreamed, IsStreamed());
    copy->m_Decoder = m_Decoder;
    copy->m_SampleRate = m_SampleRate;
    copy->m_BlockAlign = m_BlockAlign;
    copy->m_BytesPerSecond = m_BytesPerSecond;
    copy->m_RingSize = m_RingSize;
    Buffer* made = nullptr;
    if (!Succeeded(system->GetDevice()->DuplicateSoundBuffer(m_Device, &made)) || !made) return {};
    copy->m_Device = made;
    return copy;
}

void cDSSoundBuffer::Unload() {
    ReleaseDevice();
    m_NextRefillHalf = 0;
    m_HalfStart[0] = m_HalfStart[1] = 0;
    m_TailWritten = false;
    cSoundBuffer::Unload();
}

void cDSSoundBuffer::StartDevice(bool loop) {
    if (!m_Device) return;
    if (IsLooping()) {
        m_Device->ClearStopMark();
        m_TailWritten = false;
    }
    m_Device->Play(loop ? PlayFlags::Looping : 0);
}

void cDSSoundBuffer::StopDevice() {
    if (!m_Device) return;
    m_Device->Stop();
    m_Device->SetCurrentPosition(0);
}

void cDSSoundBuffer::SetDevicePosition(uint32_t offset) {
    if (m_Device) m_Device->SetCurrentPosition(offset);
}

bool cDSSoundBuffer::IsDevicePlaying() {
    if (!m_Device) return false;
    uint32_t status = 0;
    if (!Succeeded(m_Device->GetStatus(&status))) return false;
    return status & Status::Playing;
}

uint32_t cDSSoundBuffer::GetPlayCursor() {
    if (!m_Device) return 0;
    uint32_t play = 0, write = 0;
    if (!Succeeded(m_Device->GetCurrentPosition(&play, &write))) return 0;
    return play;
}

void cDSSoundBuffer::ApplyPitch() {
    if (m_Device) m_Device->SetFrequency(PitchToFrequency(m_SampleRate, m_Pitch));
}

void cDSSoundBuffer::ApplyVolume() {
    if (m_Device) m_Device->SetVolume(VolumeToHundredths(GetEffectiveMasterVolume() * m_Volume));
}

void cDSSoundBuffer::ApplyPan() {
    if (m_Device) m_Device->SetPan(PanToHundredths(m_Pan));
}

}  // namespace zk
