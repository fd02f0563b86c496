#pragma once
// The inner parts of the binary skeleton reader, shared by its units: the
// bounded byte input and the parser that builds skeleton data from it.

#include "Core/Source/Libraries/spine/SkelData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zk::skel {

class CCurveTimeline;
class CTimeline;

// A byte span read from the front; the first read past the end (or any
// malformed value) fails the input for good, keeping the first reason and
// its byte offset, and every later read answers zero.
class CSkelInput {
public:
    explicit CSkelInput(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    bool Failed() const { return m_Failed; }
    const std::string& Error() const { return m_Error; }
    size_t Position() const { return m_Position; }
    size_t Remaining() const { return m_Bytes.size() - m_Position; }
    // Fails with the reason at the current offset; answers false.
    bool Fail(const std::string& reason);
    // Fails with the reason at an earlier offset (where the bad value began).
    bool FailAt(size_t offset, const std::string& reason);

    uint8_t Byte();
    int8_t SignedByte() { return static_cast<int8_t>(Byte()); }
    bool Boolean() { return Byte() != 0; }
    int32_t Int();
    float Float();
    uint16_t Short();
    uint32_t Varint();
    int32_t SignedVarint();
    std::string String();
    SColor Color();
    // A count of items taking at least minBytes each: fails when the bytes
    // left cannot hold them.
    uint32_t Count(size_t minBytes, const char* what);
    // An index into a list of size items: fails when outside it.
    int Index(size_t size, const char* what);

    std::vector<float> FloatArray(float scale);
    std::vector<uint16_t> ShortArray();
    std::vector<int> IntArray();

private:
    bool Take(size_t count);
    std::span<const uint8_t> m_Bytes;
    size_t m_Position = 0;
    bool m_Failed = false;
    std::string m_Error;
};

class CSkeletonBinaryParser {
public:
    CSkeletonBinaryParser(SLoadContext& context, std::span<const uint8_t> bytes) : m_Context(context), m_In(bytes) {}
    std::unique_ptr<CSkeletonData> Parse();

private:
    bool ReadHeader();
    bool ReadBones();
    bool ReadIkConstraints();
    bool ReadSlots();
    bool ReadSkins();
    bool ReadEvents();
    std::unique_ptr<CSkin> ReadSkin(std::string name);
    std::unique_ptr<CAttachment> ReadAttachment(const CSkin& skin, const std::string& entryName);
    std::unique_ptr<CAttachment> ReadRegion(const CSkin& skin, const std::string& entryName, const std::string& name);
    std::unique_ptr<CAttachment> ReadMesh(const CSkin& skin, const std::string& entryName, const std::string& name);
    std::unique_ptr<CAttachment> ReadWeightedMesh(const CSkin& skin, const std::string& entryName,
                                                  const std::string& name);
    std::unique_ptr<CAttachment> MakeAttachment(const CSkin& skin, EAttachmentKind kind, const std::string& entryName,
                                                const std::string& path, size_t pathAt);
    bool ReadMeshTail(CMeshBase& mesh, bool weighted);

    bool ReadAnimations();
    bool ReadSlotTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadBoneTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadIkTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadDeformTimelines(std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadDeformTimeline(int slot, const CAttachment* attachment,
                            std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadDrawOrderTimeline(std::vector<std::unique_ptr<CTimeline>>& timelines);
    bool ReadEventTimeline(std::vector<std::unique_ptr<CTimeline>>& timelines);
    void ReadCurve(CCurveTimeline& timeline, int frame);

    float Scaled() { return m_In.Float() * m_Context.m_Scale; }

    SLoadContext& m_Context;
    CSkelInput m_In;
    std::unique_ptr<CSkeletonData> m_Data;
    bool m_Nonessential = false;
};

}  // namespace zk::skel
