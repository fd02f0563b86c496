#include "Audio/Source/Audio2/SoundBuffer.h"

#include "Audio/Source/Audio2/AudioSystem.h"

#include <algorithm>
#include <cstring>

namespace zk {

bool cSoundBuffer::Load(const char* name, bool stream) {
    std::shared_ptr<cAudioSystem> system = GetAudioSystem();
    if (!system || IsCreated()) return false;
    std::shared_ptr<IAudioFile> file = system->OpenFile(name);
    if (!file) return false;
    std::shared_ptr<IDecoder> prototype = system->FindDecoder(file);
    if (!prototype) return false;
    std::shared_ptr<IDecoder> instance = prototype->CreateInstance();
    if (!instance || !instance->Init(file)) return false;
    const uint32_t total = instance->GetDataSize();
    if (total < 2) return false;
    const SPcmFormat* format = instance->GetFormat();
    m_SampleRate = format->samplesPerSec;
    const bool streamed = total >= kStreamThreshold && (stream || total >= kAlwaysStream);
    const uint32_t deviceBytes = streamed ? RingBytesFor(format->blockAlign) : total;
    if (!CreateDeviceBuffer(deviceBytes, system.get(), format)) return false;
    // Streamed: the flag must be known while the ring is first filled.
    SetFlag(kStreamed, streamed);
    m_TotalSize = total;
    const uint32_t written = Fill(0, instance);
    if (written == 0) {
        Unload();
        return false;
    }
    m_ReadPosition = written;
    m_FileName = name;
    m_Decoder = streamed ? instance : prototype;
    m_BytesPerSecond = format->avgBytesPerSec;
    m_BlockAlign = format->blockAlign;
    SetRing(streamed);
    SetLoop(false);
    return true;
}

bool cSoundBuffer::ReadChunk(uint8_t* destination, uint32_t count, bool& ended) {
    ended = false;
    if (!destination) return false;
    // A read position past the end (a fill near the end) leaves nothing.
    const uint32_t left = m_ReadPosition < m_TotalSize ? m_TotalSize - m_ReadPosition : 0;
    const uint32_t k = std::min(count, left);
    std::shared_ptr<IDecoder> decoder = GetDecoderAt(k > 0 ? m_ReadPosition : 0);
    if (!decoder) return false;
    const uint32_t start = m_ReadPosition;
    uint32_t delivered = 0;
    if (k > 0 && decoder->Read(destination, k, &delivered)) m_ReadPosition += k;
    if (delivered < k) std::memset(destination + delivered, 0, k - delivered);
    if (k < count) {
        ended = true;
        const uint32_t rest = count - k;
        if (IsLooping()) {
            m_ReadPosition = rest;
            decoder->Seek(0);
            uint32_t again = 0;
            decoder->Read(destination + k, rest, &again);
            if (again < rest) std::memset(destination + k + again, 0, rest - again);
        } else {
            std::memset(destination + k, 0, rest);
        }
        return true;
    }
    // Where the reads stand: the bytes delivered, which is what Tell answers
    // for the Wave and Vorbis decoders. A CAF decoder's Tell names the start
    // of its current packet, and the next chunk's seek there would play the
    // packet's first frames again.
    m_ReadPosition = start + delivered;
    return true;
}

std::shared_ptr<IDecoder> cSoundBuffer::GetDecoderAt(uint32_t position) {
    if (!m_Decoder) return {};
    if (IsStreamed()) return m_Decoder->Seek(position) ? m_Decoder : nullptr;
    std::shared_ptr<cAudioSystem> system = GetAudioSystem();
    if (!system) return {};
    std::shared_ptr<IAudioFile> file = system->OpenFile(m_FileName.c_str());
    if (!file) return {};
    std::shared_ptr<IDecoder> instance = m_Decoder->CreateInstance();
    if (!instance || !instance->Init(file) || !instance->Seek(position)) return {};
    return instance;
}

uint32_t cSoundBuffer::FillFrom(uint32_t position) { return Fill(position, GetDecoderAt(position)); }

bool cSoundBuffer::SetPosition(uint32_t position) {
    if (position > m_TotalSize || !IsCreated()) return false;
    if (!IsStreamed()) {
        SetDevicePosition(position);
        return true;
    }
    const bool wasPlaying = IsDevicePlaying();
    SetFlag(kPlaying, wasPlaying);
    StopDevice();
    SetFlag(kPlaying, false);
    m_ReadPosition = 0;
    const uint32_t align = m_BlockAlign ? m_BlockAlign : 1;
    const uint32_t rounded = position - position % align;
    m_ReadPosition = rounded + FillFrom(rounded);
    if (wasPlaying) StartPlayback();
    return true;
}

bool cSoundBuffer::StartPlayback() {
    if (!IsCreated()) return false;
    if (IsStreamed()) SetFlag(kRing, true);
    StartDevice((m_Flags & (kRing | kLoop)) != 0);
    SetFlag(kPlaying, true);
    return true;
}

void cSoundBuffer::SetRing(bool on) {
    if (IsRing() == on) return;
    SetFlag(kRing, on);
    if (IsPlayingFlagSet() && IsCreated()) StartDevice((m_Flags & (kRing | kLoop)) != 0);
}

void cSoundBuffer::SetLoop(bool on) {
    if (IsLooping() == on) return;
    SetFlag(kLoop, on);
    if (IsPlayingFlagSet() && IsCreated()) StartPlayback();
}

void cSoundBuffer::Stop() {
    if (!IsCreated()) return;
    StopDevice();
    SetFlag(kPlaying, false);
    m_ReadPosition = 0;
}

bool cSoundBuffer::IsPlaying() {
    const bool playing = IsDevicePlaying();
    SetFlag(kPlaying, playing);
    return playing;
}

void cSoundBuffer::Update() {
    if (IsStreamed()) Refill();
}

void cSoundBuffer::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void cSoundBuffer::SetPitch(float pitch) {
    m_Pitch = std::clamp(pitch, 0.5f, 2.0f);
    ApplyPitch();
}

void cSoundBuffer::SetPan(float pan) {
    m_Pan = std::clamp(pan, -1.0f, 1.0f);
    ApplyPan();
}

void cSoundBuffer::Unload() {
    if (IsStreamed() && m_Decoder) m_Decoder->Close();
    m_Decoder.reset();
    m_FileName.clear();
    m_Flags &= kInActiveList;
    m_TotalSize = 0;
    m_ReadPosition = 0;
    m_RingSize = 0;
    m_BytesPerSecond = 0;
    m_SampleRate = 0;
    m_Pitch = 1.0f;
    m_Volume = 1.0f;
    m_Pan = 0.0f;
}

}  // namespace zk
