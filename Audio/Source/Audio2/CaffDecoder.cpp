#include "Audio/Source/Audio2/CaffDecoder.h"

#include "Audio/Source/Audio2/AlacDecoder.h"
#include "Audio/Source/Audio2/Ima4.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstring>

namespace zk {
namespace {

constexpr uint32_t kAlac = FourCC("alac");
constexpr uint32_t kAac = FourCC("aac ");
constexpr uint32_t kIma4 = FourCC("ima4");

uint32_t Big32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint64_t Big64(const uint8_t* p) { return uint64_t(Big32(p)) << 32 | Big32(p + 4); }

bool ReadExactly(IAudioFile& file, void* destination, uint32_t count) { return file.Read(destination, count) == count; }

// The cookie of a file parses as an Apple Lossless configuration.
bool HasAlacCookie(IAudioFile& file, const SCaffChunks& chunks) {
    if (chunks.cookieSize > cCaffDecoder::kMaxCookieBytes) return false;
    std::vector<uint8_t> cookie(chunks.cookieSize);
    if (file.SeekTo(static_cast<int32_t>(chunks.cookieOffset)) == -1) return false;
    if (!ReadExactly(file, cookie.data(), chunks.cookieSize)) return false;
    SAlacConfig config;
    return ParseAlacConfig(cookie.data(), chunks.cookieSize, config);
}

// IMA4 as this decoder handles it: one or two channels of 34-byte packets of
// 64 frames. Anything else (0 bytes per packet among them) is refused.
bool IsPlainIma4(const SCaffChunks& chunks) {
    return chunks.channelsPerFrame >= 1 && chunks.channelsPerFrame <= 2 &&
           chunks.bytesPerPacket == kIma4PacketBytes * chunks.channelsPerFrame &&
           chunks.framesPerPacket == kIma4FramesPerPacket;
}

// The codec configuration of AAC packets: from the cookie (an ES descriptor
// holding it, or the bare configuration), else made from the description
// (low complexity, the file's rate and channels).
std::vector<uint8_t> AacConfiguration(const SCaffChunks& chunks) {
    const std::vector<uint8_t>& cookie = chunks.cookie;
    if (!cookie.empty() && cookie[0] == 0x03) {
        size_t at = 0;
        while (at < cookie.size()) {
            const uint8_t tag = cookie[at++];
            uint32_t length = 0;
            for (int i = 0; i < 4 && at < cookie.size(); ++i) {
                const uint8_t byte = cookie[at++];
                length = (length << 7) | (byte & 0x7F);
                if (!(byte & 0x80)) break;
            }
            if (tag == 0x03) {
                if (at + 3 > cookie.size()) break;
                const uint8_t flags = cookie[at + 2];
                at += 3;
                if (flags & 0x80) at += 2;
                if ((flags & 0x40) && at < cookie.size()) at += 1 + cookie[at];
                if (flags & 0x20) at += 2;
            } else if (tag == 0x04) {
                at += 13;
            } else if (tag == 0x05) {
                if (length == 0 || at + length > cookie.size()) break;
                return std::vector<uint8_t>(cookie.begin() + long(at), cookie.begin() + long(at + length));
            } else {
                at += length;
            }
        }
    } else if (cookie.size() >= 2 && cookie.size() <= 64) {
        return cookie;
    }
    static const uint32_t kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                      22050, 16000, 12000, 11025, 8000,  7350};
    const uint32_t rate = static_cast<uint32_t>(chunks.sampleRate);
    uint32_t index = 15;
    for (uint32_t i = 0; i < 13; ++i)
        if (kRates[i] == rate) index = i;
    const uint32_t channels = chunks.channelsPerFrame & 0xF;
    if (index != 15) {
        const uint16_t bits = static_cast<uint16_t>(2u << 11 | index << 7 | channels << 3);
        return {uint8_t(bits >> 8), uint8_t(bits)};
    }
    // Rates outside the table follow the escape index as 24 bits.
    const uint64_t bits = uint64_t(2) << 35 | uint64_t(15) << 31 | uint64_t(rate & 0xFFFFFF) << 7 | channels << 3;
    return {uint8_t(bits >> 32), uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

}  // namespace

cCaffDecoder::~cCaffDecoder() { Close(); }

std::shared_ptr<IDecoder> cCaffDecoder::CreateInstance() { return std::make_shared<cCaffDecoder>(); }

bool cCaffDecoder::IsCaffFile(IAudioFile& file) {
    uint8_t header[8];
    if (!ReadExactly(file, header, 8)) return false;
    return std::memcmp(header, "caff", 4) == 0 && header[4] == 0 && header[5] == 1 && header[6] == 0 && header[7] == 0;
}

bool cCaffDecoder::ReadPacketSizes(const uint8_t* table, uint32_t tableBytes, uint32_t count,
                                   std::vector<uint32_t>& sizes) {
    sizes.assign(count, 0);
    uint32_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (int length = 0;; ++length) {
            if (length == 5 || at >= tableBytes) return false;
            const uint8_t byte = table[at++];
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) break;
        }
        sizes[i] = value;
    }
    return true;
}

bool cCaffDecoder::ParseChunks(IAudioFile& file, SCaffChunks& chunks, bool readPayloads) {
    const int64_t fileSize = file.GetSize();
    while (file.Tell() < fileSize - 1) {
        uint8_t header[12];
        if (file.Read(header, 4) < 4) break;
        if (file.Read(header + 4, 8) < 8) break;
        const uint32_t type = Big32(header);
        uint64_t size = Big64(header + 4);
        const int64_t position = file.Tell();
        const uint64_t remaining = uint64_t(fileSize - position);
        if (type == FourCC("data")) {
            // Unknown size (all bits set) or a size beyond the file: the
            // packets run to the end of the file.
            if (size > remaining) size = remaining;
            chunks.hasData = true;
            chunks.dataOffset = static_cast<uint32_t>(position + 4);
            chunks.dataSize = size >= 4 ? static_cast<uint32_t>(size - 4) : 0;
            if (!file.Skip(static_cast<uint32_t>(size))) break;
            continue;
        }
        // A chunk cut short by the end of the file ends the walk.
        if (size > remaining) break;
        const uint32_t size32 = static_cast<uint32_t>(size);
        if (type == FourCC("desc")) {
            if (size32 != 32) return false;
            uint8_t desc[32];
            if (!ReadExactly(file, desc, 32)) return false;
            chunks.hasDesc = true;
            uint64_t rateBits = Big64(desc);
            std::memcpy(&chunks.sampleRate, &rateBits, 8);
            chunks.formatId = Big32(desc + 8);
            chunks.formatFlags = Big32(desc + 12);
            chunks.bytesPerPacket = Big32(desc + 16);
            chunks.framesPerPacket = Big32(desc + 20);
            chunks.channelsPerFrame = Big32(desc + 24);
            chunks.bitsPerChannel = Big32(desc + 28);
        } else if (type == FourCC("kuki")) {
            chunks.hasKuki = true;
            chunks.cookieOffset = static_cast<uint32_t>(position);
            chunks.cookieSize = size32;
            if (readPayloads) {
                if (size32 > kMaxCookieBytes) return false;
                chunks.cookie.resize(size32);
                if (!ReadExactly(file, chunks.cookie.data(), size32)) return false;
            } else if (!file.Skip(size32)) {
                break;
            }
        } else if (type == FourCC("pakt")) {
            if (size32 < 24) return false;
            uint8_t pakt[24];
            if (!ReadExactly(file, pakt, 24)) return false;
            chunks.hasPakt = true;
            chunks.tableBytes = size32 - 24;
            chunks.tablePacketCount = static_cast<int64_t>(Big64(pakt));
            chunks.validFrames = static_cast<int64_t>(Big64(pakt + 8));
            chunks.primingFrames = static_cast<int32_t>(Big32(pakt + 16));
            chunks.remainderFrames = static_cast<int32_t>(Big32(pakt + 20));
            chunks.tableOffset = static_cast<uint32_t>(position + 24);
            if (readPayloads) {
                // Every size takes at least one byte: a count above the
                // table's bytes claims more than the table holds.
                if (chunks.tablePacketCount < 0 || chunks.tablePacketCount > chunks.tableBytes) return false;
                std::vector<uint8_t> table(chunks.tableBytes);
                if (!ReadExactly(file, table.data(), chunks.tableBytes)) return false;
                const uint32_t count = static_cast<uint32_t>(chunks.tablePacketCount);
                if (!ReadPacketSizes(table.data(), chunks.tableBytes, count, chunks.packetSizes)) return false;
                chunks.packetOffsets.assign(count, 0);
                uint64_t offset = 0;
                for (uint32_t i = 0; i < count; ++i) {
                    chunks.packetOffsets[i] = static_cast<uint32_t>(offset);
                    offset += chunks.packetSizes[i];
                    if (offset > UINT32_MAX) return false;
                }
            } else if (!file.Skip(chunks.tableBytes)) {
                break;
            }
        } else if (!file.Skip(size32)) {
            break;
        }
    }
    return true;
}

bool cCaffDecoder::CanDecode(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return false;
    const int32_t start = file->Tell();
    SCaffChunks chunks;
    bool accepted = IsCaffFile(*file) && ParseChunks(*file, chunks, false) && chunks.hasDesc;
    if (accepted) {
        switch (chunks.formatId) {
            case kIma4:
                accepted = IsPlainIma4(chunks);
                break;
            case kAac:
                break;
            case kAlac:
                accepted = chunks.hasKuki && chunks.hasPakt && chunks.hasData && HasAlacCookie(*file, chunks);
                break;
            default:
                accepted = false;
        }
    }
    file->SeekTo(start);
    return accepted;
}

bool cCaffDecoder::InitAlac() {
    if (!m_Chunks.hasKuki || !m_Chunks.hasPakt) return false;
    auto alac = std::make_shared<ALACDecoder>();
    if (alac->Init(m_Chunks.cookie.data(), static_cast<uint32_t>(m_Chunks.cookie.size())) != 0) return false;
    m_Alac = alac;
    m_PacketCount = static_cast<uint32_t>(m_Chunks.tablePacketCount);
    // 20-bit samples come out in three bytes each, as 24-bit PCM.
    const uint32_t sampleBytes = ALACDecoder::BytesPerSample(alac->GetConfig().bitDepth);
    m_Format.bitsPerSample = static_cast<uint16_t>(sampleBytes * 8);
    m_Format.blockAlign = static_cast<uint16_t>(sampleBytes * m_Chunks.channelsPerFrame);
    if (m_Chunks.validFrames < 0 || m_Chunks.validFrames > int64_t(UINT32_MAX)) return false;
    const int64_t size = m_Chunks.validFrames * sampleBytes * m_Chunks.channelsPerFrame;
    if (size > int64_t(UINT32_MAX)) return false;
    m_DecodedSize = static_cast<uint32_t>(size);
    return true;
}

bool cCaffDecoder::InitIma4() {
    if (!IsPlainIma4(m_Chunks)) return false;
    m_PacketCount = m_Chunks.dataSize / m_Chunks.bytesPerPacket;
    const uint64_t size = uint64_t(m_Chunks.framesPerPacket) * m_Chunks.channelsPerFrame * 2 * m_PacketCount;
    if (size > UINT32_MAX) return false;
    m_DecodedSize = static_cast<uint32_t>(size);
    m_Format.bitsPerSample = 16;
    m_Format.blockAlign = static_cast<uint16_t>(m_Chunks.channelsPerFrame * 2);
    return true;
}

bool cCaffDecoder::InitAac() {
    if (!m_Chunks.hasPakt) return false;
    m_PacketCount = static_cast<uint32_t>(m_Chunks.tablePacketCount);
    if (m_Chunks.validFrames < 0 || m_Chunks.validFrames > int64_t(UINT32_MAX)) return false;
    const int64_t frames = m_Chunks.validFrames - m_Chunks.remainderFrames;
    if (frames < 0 || frames > int64_t(UINT32_MAX)) return false;
    const int64_t size = frames * m_Chunks.channelsPerFrame * 2;
    if (size > int64_t(UINT32_MAX)) return false;
    m_DecodedSize = static_cast<uint32_t>(size);
    m_Format.bitsPerSample = 16;
    m_Format.blockAlign = static_cast<uint16_t>(m_Chunks.channelsPerFrame * 2);
    m_Aac = NeAACDecOpen();
    if (!m_Aac) return false;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(m_Aac);
    config->defSampleRate = static_cast<unsigned long>(m_Chunks.sampleRate);
    config->outputFormat = FAAD_FMT_16BIT;
    NeAACDecSetConfiguration(m_Aac, config);
    unsigned long rate = 0;
    unsigned char channels = 0;
    // This library refuses an initialisation without bytes: it is given the
    // packets' configuration instead.
    std::vector<uint8_t> configuration = AacConfiguration(m_Chunks);
    if (NeAACDecInit2(m_Aac, configuration.data(), static_cast<unsigned long>(configuration.size()), &rate,
                      &channels) != 0) {
        NeAACDecClose(m_Aac);
        m_Aac = nullptr;
        return false;
    }
    const uint32_t fileRate = static_cast<uint32_t>(m_Chunks.sampleRate);
    if (rate != fileRate) {
        if (rate != uint64_t(fileRate) * 2) {
            LogError("CaffDecoder", __LINE__, "zk::cCaffDecoder::Init", 0,
                     "Decoder sample rate != file header sample rate -> %d != %d", static_cast<int>(rate),
                     static_cast<int>(fileRate));
            return false;
        }
        // Implicit spectral band replication: twice the rate and the frames.
        if (uint64_t(m_DecodedSize) * 2 > UINT32_MAX) return false;
        m_Chunks.sampleRate *= 2;
        m_DecodedSize *= 2;
        m_Chunks.framesPerPacket *= 2;
    }
    return true;
}

bool cCaffDecoder::Init(const std::shared_ptr<IAudioFile>& file) {
    if (!file || m_Initialised) return false;
    const int32_t start = file->Tell();
    m_Chunks = SCaffChunks();
    bool ok = IsCaffFile(*file) && ParseChunks(*file, m_Chunks, true) && m_Chunks.hasDesc && m_Chunks.hasData &&
              m_Chunks.framesPerPacket != 0 && m_Chunks.framesPerPacket <= kMaxFramesPerPacket &&
              m_Chunks.channelsPerFrame >= 1 && m_Chunks.channelsPerFrame <= 8 && m_Chunks.sampleRate >= 1 &&
              m_Chunks.sampleRate <= 384000;
    if (ok) {
        switch (m_Chunks.formatId) {
            case kAlac:
                ok = InitAlac();
                break;
            case kIma4:
                ok = InitIma4();
                break;
            case kAac:
                ok = InitAac();
                break;
            default:
                ok = false;
        }
    }
    // Packet tables that point past the packets, or packets too many for the
    // data, are refused rather than read out of the data.
    if (ok && m_Chunks.formatId != kIma4) {
        const uint32_t count = m_PacketCount;
        ok = count <= m_Chunks.packetSizes.size() &&
             (count == 0 ||
              uint64_t(m_Chunks.packetOffsets[count - 1]) + m_Chunks.packetSizes[count - 1] <= m_Chunks.dataSize);
    }
    if (ok) {
        m_Format.formatTag = kPcmFormatTag;
        m_Format.channels = static_cast<uint16_t>(m_Chunks.channelsPerFrame);
        m_Format.samplesPerSec = static_cast<uint32_t>(m_Chunks.sampleRate);
        m_Format.avgBytesPerSec = m_Format.blockAlign * m_Format.samplesPerSec;
        m_Format.extraSize = 20;
        ok = m_Format.blockAlign != 0 && file->SeekTo(static_cast<int32_t>(m_Chunks.dataOffset)) != -1;
    }
    if (!ok) {
        Close();
        file->SeekTo(start);
        return false;
    }
    m_FrameOffset = 0;
    m_CurrentPacket = 0;
    m_File = file;
    m_Initialised = 1;
    return true;
}

void cCaffDecoder::Close() {
    m_Initialised = 0;
    m_File.reset();
    m_Alac.reset();
    m_DecodedSize = 0;
    m_CurrentPacket = 0;
    m_PacketCount = 0;
    m_FrameOffset = 0;
    m_ImaState[0].valid = m_ImaState[1].valid = false;
    if (m_Aac) NeAACDecClose(m_Aac);
    m_Aac = nullptr;
    m_Chunks = SCaffChunks();
}

bool cCaffDecoder::ReadAlac(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered) {
    const uint32_t blockAlign = m_Format.blockAlign;
    const uint32_t outputBytes = m_Chunks.framesPerPacket * blockAlign + 512;
    const uint32_t frameLength = m_Alac->GetConfig().frameLength;
    cPoolBuffer packet(outputBytes);
    cPoolBuffer output(outputBytes);
    cPoolBuffer scratch(ALACDecoder::ScratchBytes(frameLength) + 1024);
    if (!packet.Get() || !output.Get() || !scratch.Get()) return true;
    while (count > 0) {
        if (m_CurrentPacket >= m_PacketCount) return true;
        const uint32_t size = m_Chunks.packetSizes[m_CurrentPacket];
        if (size > outputBytes) return true;
        if (m_File->Read(packet.Get(), size) != size) return true;
        ++m_CurrentPacket;
        uint32_t frames = 0;
        if (m_Alac->Decode(packet.Get(), size, output.Get(), m_Chunks.framesPerPacket, m_Chunks.channelsPerFrame,
                           &frames, scratch.Get()) != 0)
            return true;
        const int64_t produced = int64_t(frames) * blockAlign - skip;
        if (produced <= 0) return true;
        const uint32_t take = std::min<uint32_t>(static_cast<uint32_t>(produced), count);
        std::memcpy(destination + delivered, output.Get() + skip, take);
        delivered += take;
        count -= take;
        skip = 0;
        if (m_CurrentPacket >= m_PacketCount) return false;
    }
    return false;
}

bool cCaffDecoder::ReadAac(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered) {
    const uint32_t bufferBytes = uint32_t(m_Format.blockAlign) * m_Chunks.framesPerPacket + 512;
    cPoolBuffer packet(bufferBytes);
    if (!packet.Get()) return true;
    while (count > 0 && m_CurrentPacket < m_PacketCount) {
        NeAACDecFrameInfo info;
        void* samples = nullptr;
        do {
            if (m_CurrentPacket >= m_PacketCount) return true;
            const uint32_t size = m_Chunks.packetSizes[m_CurrentPacket];
            if (size > bufferBytes) return true;
            if (m_File->Read(packet.Get(), size) != size) return true;
            ++m_CurrentPacket;
            std::memset(&info, 0, sizeof(info));
            samples = NeAACDecDecode(m_Aac, &info, packet.Get(), size);
            if (info.error != 0) return true;
        } while (info.samples == 0);
        // Output of another channel count than the file's is not what the
        // buffer was made for.
        if (!samples || info.channels != m_Chunks.channelsPerFrame) return true;
        const int64_t produced = int64_t(info.samples) * 2 - skip;
        if (produced <= 0) return true;
        const uint32_t take = std::min<uint32_t>(static_cast<uint32_t>(produced), count);
        std::memcpy(destination + delivered, static_cast<uint8_t*>(samples) + skip, take);
        delivered += take;
        count -= take;
        skip = 0;
        if (m_CurrentPacket >= m_PacketCount) return false;
    }
    return false;
}

bool cCaffDecoder::ReadIma4(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered) {
    const uint32_t blockAlign = m_Format.blockAlign;
    const uint32_t channels = m_Chunks.channelsPerFrame;
    const uint32_t framesPerPacket = m_Chunks.framesPerPacket;
    cPoolBuffer packets(kImaScratchBytes);
    cPoolBuffer output(kImaScratchBytes);
    if (!packets.Get() || !output.Get()) return true;
    const uint32_t perRound = kImaScratchBytes / (framesPerPacket * blockAlign);
    uint64_t needed = (uint64_t(m_FrameOffset) + count / blockAlign + framesPerPacket - 1) / framesPerPacket;
    while (count > 0) {
        if (m_CurrentPacket >= m_PacketCount) return true;
        const uint32_t k = static_cast<uint32_t>(
            std::min<uint64_t>({perRound, std::max<uint64_t>(needed, 1), m_PacketCount - m_CurrentPacket}));
        const uint32_t bytes = k * m_Chunks.bytesPerPacket;
        if (m_File->Read(packets.Get(), bytes) != bytes) return true;
        m_CurrentPacket += k;
        needed = needed > k ? needed - k : 0;
        int16_t* out = reinterpret_cast<int16_t*>(output.Get());
        // The state before the round's last packet is kept: a read that ends
        // inside that packet decodes it again from there.
        const uint8_t* last = packets.Get() + (k - 1) * m_Chunks.bytesPerPacket;
        int16_t* lastOut = out + (k - 1) * framesPerPacket * channels;
        for (uint32_t c = channels; c-- > 0;) {
            DecodeIma4Channel(packets.Get(), k - 1, c, channels, out, m_ImaState[c]);
            m_ImaStateBeforeLast[c] = m_ImaState[c];
            DecodeIma4Channel(last, 1, c, channels, lastOut, m_ImaState[c]);
        }
        const int64_t produced = int64_t(k) * framesPerPacket * blockAlign - skip;
        const uint32_t take = static_cast<uint32_t>(std::clamp<int64_t>(produced, 0, count));
        std::memcpy(destination + delivered, output.Get() + skip, take);
        delivered += take;
        count -= take;
        skip = 0;
    }
    return false;
}

bool cCaffDecoder::Read(void* destination, uint32_t count, uint32_t* delivered) {
    if (delivered) *delivered = 0;
    if (!m_Initialised || !destination) return false;
    const uint32_t blockAlign = m_Format.blockAlign;
    const uint32_t framesPerPacket = m_Chunks.framesPerPacket;
    const uint64_t startFrame = uint64_t(m_CurrentPacket) * framesPerPacket + m_FrameOffset;
    const uint32_t skip = m_FrameOffset * blockAlign;
    uint32_t done = 0;
    uint8_t* out = static_cast<uint8_t*>(destination);
    bool ended = false;
    switch (m_Chunks.formatId) {
        case kAlac:
            ended = ReadAlac(out, count, skip, done);
            break;
        case kAac:
            ended = ReadAac(out, count, skip, done);
            break;
        case kIma4:
            ended = ReadIma4(out, count, skip, done);
            break;
        default:
            ended = true;
    }
    if (delivered) *delivered = done;
    if (m_Chunks.formatId == kAac) {
        m_FrameOffset = (m_FrameOffset + done / blockAlign) % framesPerPacket;
    } else {
        // The next read goes on from the frame after the last one delivered,
        // also when that lies inside a packet this read has decoded.
        const uint64_t endFrame = startFrame + done / blockAlign;
        const uint32_t packet = static_cast<uint32_t>(endFrame / framesPerPacket);
        const uint32_t offset = static_cast<uint32_t>(endFrame % framesPerPacket);
        if (packet < m_PacketCount && (packet != m_CurrentPacket || offset != 0)) {
            // The packet is decoded again: from the state before it when it
            // was the last one decoded, else from its header.
            if (packet + 1 == m_CurrentPacket) {
                m_ImaState[0] = m_ImaStateBeforeLast[0];
                m_ImaState[1] = m_ImaStateBeforeLast[1];
            } else if (packet != m_CurrentPacket) {
                m_ImaState[0].valid = m_ImaState[1].valid = false;
            }
            m_CurrentPacket = packet;
            m_FrameOffset = offset;
            const uint32_t fileOffset =
                m_Chunks.formatId == kIma4 ? m_Chunks.bytesPerPacket * packet : m_Chunks.packetOffsets[packet];
            m_File->SeekTo(static_cast<int32_t>(m_Chunks.dataOffset + fileOffset));
        } else {
            m_FrameOffset = offset;
        }
    }
    return !ended;
}

bool cCaffDecoder::Seek(uint32_t position) {
    if (!m_File || !m_Initialised || position >= m_DecodedSize) return false;
    const uint32_t frames = position / m_Format.blockAlign;
    const uint32_t packet = frames / m_Chunks.framesPerPacket;
    if (packet >= m_PacketCount) return false;
    uint32_t fileOffset;
    switch (m_Chunks.formatId) {
        case kAlac:
        case kAac:
            fileOffset = m_Chunks.packetOffsets[packet];
            break;
        case kIma4:
            fileOffset = m_Chunks.bytesPerPacket * packet;
            break;
        default:
            return false;
    }
    // A seek to where the reads stand keeps the carried IMA4 state.
    const uint32_t offset = frames % m_Chunks.framesPerPacket;
    if (packet != m_CurrentPacket || offset != m_FrameOffset) m_ImaState[0].valid = m_ImaState[1].valid = false;
    m_CurrentPacket = packet;
    m_FrameOffset = offset;
    return m_File->SeekTo(static_cast<int32_t>(m_Chunks.dataOffset + fileOffset)) != -1;
}

// The start of the current packet, also after a seek or a read that stopped
// inside it: the frames of the packet already consumed are not counted.
uint32_t cCaffDecoder::Tell() {
    const uint64_t frames = uint64_t(m_CurrentPacket) * m_Chunks.framesPerPacket;
    return static_cast<uint32_t>(frames * m_Format.blockAlign);
}

}  // namespace zk
