#pragma once
// The test side's writer of binary skeleton files, byte for byte in the
// layout the engine's reader takes (big-endian numbers, varints, strings
// counted in characters, curves after every frame but the last), and of
// text atlases with PNG pages.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SkelTest {

// Low-level encoder.
class CSkelBytes {
public:
    CSkelBytes& Byte(uint8_t value);
    CSkelBytes& Bool(bool value) { return Byte(value ? 1 : 0); }
    CSkelBytes& Int(uint32_t value);
    CSkelBytes& Float(float value);
    CSkelBytes& Short(uint16_t value);
    CSkelBytes& Varint(uint32_t value);
    CSkelBytes& SignedVarint(int32_t value);
    // The length counts characters (code points) plus one; empty writes 0.
    CSkelBytes& String(std::string_view text);
    CSkelBytes& Raw(const std::vector<uint8_t>& bytes);
    CSkelBytes& FloatArray(const std::vector<float>& values);
    CSkelBytes& ShortArray(const std::vector<uint16_t>& values);

    std::vector<uint8_t> m_Bytes;
};

struct SSkelCurve {
    uint8_t m_Type = 0;  // 0 linear, 1 stepped, 2 Bezier
    float m_C[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

struct SSkelBone {
    std::string m_Name;
    int m_Parent = -1;
    float m_X = 0.0f, m_Y = 0.0f, m_ScaleX = 1.0f, m_ScaleY = 1.0f, m_Rotation = 0.0f, m_Length = 0.0f;
    bool m_FlipX = false, m_FlipY = false, m_InheritScale = true, m_InheritRotation = true;
};

struct SSkelIk {
    std::string m_Name;
    std::vector<int> m_Bones;
    int m_Target = 0;
    float m_Mix = 1.0f;
    int8_t m_Bend = 1;
};

struct SSkelSlot {
    std::string m_Name;
    int m_Bone = 0;
    uint32_t m_Color = 0xFFFFFFFFu;
    std::string m_Attachment;
    uint32_t m_Blend = 0;
};

struct SSkelAttachment {
    std::string m_Entry;
    std::string m_Name;  // empty: the entry name
    uint8_t m_Type = 0;  // 0 region, 1 bounding box, 2 mesh, 3 weighted mesh
    std::string m_Path;
    float m_X = 0.0f, m_Y = 0.0f, m_ScaleX = 1.0f, m_ScaleY = 1.0f, m_Rotation = 0.0f;
    float m_Width = 0.0f, m_Height = 0.0f;
    uint32_t m_Color = 0xFFFFFFFFu;
    std::vector<float> m_RegionUvs;
    std::vector<uint16_t> m_Triangles;
    std::vector<float> m_Vertices;  // a weighted mesh: the raw float list (counts and indices as floats)
    uint32_t m_Hull = 0;
};

struct SSkelSkin {
    std::string m_Name;
    std::vector<std::pair<int, std::vector<SSkelAttachment>>> m_Slots;
};

struct SSkelEventData {
    std::string m_Name;
    int32_t m_Int = 0;
    float m_Float = 0.0f;
    std::string m_String;
};

struct SSkelKey {
    float m_Time = 0.0f;
    std::vector<float> m_Values;  // rotate 1, translate/scale 2, IK mix and bend, flip 1
    uint32_t m_Color = 0;
    std::string m_Name;  // attachment keys
    SSkelCurve m_Curve;
};

struct SSkelTimeline {
    int m_Target = 0;
    uint8_t m_Type = 0;
    std::vector<SSkelKey> m_Keys;
};

struct SSkelDeformKey {
    float m_Time = 0.0f;
    uint32_t m_Start = 0;
    std::vector<float> m_Offsets;  // empty: end 0
    SSkelCurve m_Curve;
};

struct SSkelDeform {
    int m_Skin = 0;
    int m_Slot = 0;
    std::string m_Attachment;
    std::vector<SSkelDeformKey> m_Keys;
};

struct SSkelDrawOrderKey {
    float m_Time = 0.0f;
    std::vector<std::pair<int, int>> m_Offsets;
};

struct SSkelEventKey {
    float m_Time = 0.0f;
    int m_Index = 0;
    int32_t m_Int = 0;
    float m_Float = 0.0f;
    bool m_HasString = false;
    std::string m_String;
};

struct SSkelAnimation {
    std::string m_Name;
    std::vector<SSkelTimeline> m_SlotTimelines;
    std::vector<SSkelTimeline> m_BoneTimelines;
    std::vector<SSkelTimeline> m_IkTimelines;
    std::vector<SSkelDeform> m_Deforms;
    std::vector<SSkelDrawOrderKey> m_DrawOrder;
    std::vector<SSkelEventKey> m_Events;
};

struct SSkelFile {
    std::string m_Hash = "hash";
    std::string m_Version = "2.1.27";
    float m_Width = 100.0f, m_Height = 200.0f;
    bool m_Nonessential = false;
    std::vector<SSkelBone> m_Bones;
    std::vector<SSkelIk> m_Iks;
    std::vector<SSkelSlot> m_Slots;
    SSkelSkin m_DefaultSkin;  // no slots: no default skin
    std::vector<SSkelSkin> m_Skins;
    std::vector<SSkelEventData> m_Events;
    std::vector<SSkelAnimation> m_Animations;
};

std::vector<uint8_t> WriteSkel(const SSkelFile& file);

// A text atlas of one page "name" (size w x h) and regions given as lines
// ("region\n  rotate: false\n  xy: 0, 0\n  size: 10, 20\n ...").
std::string AtlasText(const std::string& page, int width, int height, const std::string& regions);
// A region block in the atlas format.
std::string AtlasRegion(const std::string& name, int x, int y, int width, int height, bool rotate = false,
                        int originalWidth = -1, int originalHeight = -1, int offsetX = 0, int offsetY = 0);

}  // namespace SkelTest
