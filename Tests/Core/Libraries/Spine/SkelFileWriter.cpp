// The test side's skeleton and atlas writer.

#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"

#include <bit>

namespace SkelTest {

CSkelBytes& CSkelBytes::Byte(uint8_t value) {
    m_Bytes.push_back(value);
    return *this;
}

CSkelBytes& CSkelBytes::Int(uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) m_Bytes.push_back(static_cast<uint8_t>(value >> shift));
    return *this;
}

CSkelBytes& CSkelBytes::Float(float value) { return Int(std::bit_cast<uint32_t>(value)); }

CSkelBytes& CSkelBytes::Short(uint16_t value) {
    m_Bytes.push_back(static_cast<uint8_t>(value >> 8));
    m_Bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

CSkelBytes& CSkelBytes::Varint(uint32_t value) {
    for (int i = 0; i < 4 && value >= 0x80; ++i) {
        m_Bytes.push_back(static_cast<uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    m_Bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

CSkelBytes& CSkelBytes::SignedVarint(int32_t value) {
    return Varint((static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31));
}

CSkelBytes& CSkelBytes::String(std::string_view text) {
    if (text.empty()) return Varint(0);
    uint32_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    Varint(characters + 1);
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    return *this;
}

CSkelBytes& CSkelBytes::Raw(const std::vector<uint8_t>& bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

CSkelBytes& CSkelBytes::FloatArray(const std::vector<float>& values) {
    Varint(static_cast<uint32_t>(values.size()));
    for (float value : values) Float(value);
    return *this;
}

CSkelBytes& CSkelBytes::ShortArray(const std::vector<uint16_t>& values) {
    Varint(static_cast<uint32_t>(values.size()));
    for (uint16_t value : values) Short(value);
    return *this;
}

namespace {

void WriteSkelCurve(CSkelBytes& out, const SSkelCurve& curve) {
    out.Byte(curve.m_Type);
    if (curve.m_Type == 2)
        for (float c : curve.m_C) out.Float(c);
}

void WriteSkelAttachment(CSkelBytes& out, const SSkelAttachment& a, bool nonessential) {
    out.String(a.m_Name).Byte(a.m_Type);
    if (a.m_Type == 0) {
        out.String(a.m_Path).Float(a.m_X).Float(a.m_Y).Float(a.m_ScaleX).Float(a.m_ScaleY).Float(a.m_Rotation);
        out.Float(a.m_Width).Float(a.m_Height).Int(a.m_Color);
    } else if (a.m_Type == 1) {
        out.FloatArray(a.m_Vertices);
    } else if (a.m_Type == 2) {
        out.String(a.m_Path).FloatArray(a.m_RegionUvs).ShortArray(a.m_Triangles).FloatArray(a.m_Vertices);
        out.Int(a.m_Color).Varint(a.m_Hull);
        if (nonessential) out.Varint(2).Varint(0).Varint(1).Float(a.m_Width).Float(a.m_Height);
    } else if (a.m_Type == 3) {
        out.String(a.m_Path).FloatArray(a.m_RegionUvs).ShortArray(a.m_Triangles);
        out.Varint(static_cast<uint32_t>(a.m_Vertices.size()));
        for (float value : a.m_Vertices) out.Float(value);
        out.Int(a.m_Color).Varint(a.m_Hull);
        if (nonessential) out.Varint(2).Varint(0).Varint(1).Float(a.m_Width).Float(a.m_Height);
    }
}

void WriteSkelSkin(CSkelBytes& out, const SSkelSkin& skin, bool nonessential) {
    out.Varint(static_cast<uint32_t>(skin.m_Slots.size()));
    for (const auto& [slot, attachments] : skin.m_Slots) {
        out.Varint(static_cast<uint32_t>(slot)).Varint(static_cast<uint32_t>(attachments.size()));
        for (const SSkelAttachment& attachment : attachments) {
            out.String(attachment.m_Entry);
            WriteSkelAttachment(out, attachment, nonessential);
        }
    }
}

// Each timeline in a group of its own (a group may name a target again).
void WriteSkelTimelines(CSkelBytes& out, const std::vector<SSkelTimeline>& timelines, bool slots) {
    out.Varint(static_cast<uint32_t>(timelines.size()));
    for (const SSkelTimeline& timeline : timelines) {
        out.Varint(static_cast<uint32_t>(timeline.m_Target)).Varint(1).Byte(timeline.m_Type);
        out.Varint(static_cast<uint32_t>(timeline.m_Keys.size()));
        for (size_t k = 0; k < timeline.m_Keys.size(); ++k) {
            const SSkelKey& key = timeline.m_Keys[k];
            out.Float(key.m_Time);
            const bool last = k + 1 == timeline.m_Keys.size();
            if (slots && timeline.m_Type == 3) {
                out.String(key.m_Name);
            } else if (slots) {
                out.Int(key.m_Color);
                if (!last) WriteSkelCurve(out, key.m_Curve);
            } else if (timeline.m_Type == 5 || timeline.m_Type == 6) {
                out.Byte(key.m_Values.at(0) != 0.0f ? 1 : 0);
            } else {
                for (float value : key.m_Values) out.Float(value);
                if (!last) WriteSkelCurve(out, key.m_Curve);
            }
        }
    }
}

void WriteSkelAnimation(CSkelBytes& out, const SSkelAnimation& animation) {
    out.String(animation.m_Name);
    WriteSkelTimelines(out, animation.m_SlotTimelines, true);
    WriteSkelTimelines(out, animation.m_BoneTimelines, false);
    out.Varint(static_cast<uint32_t>(animation.m_IkTimelines.size()));
    for (const SSkelTimeline& timeline : animation.m_IkTimelines) {
        out.Varint(static_cast<uint32_t>(timeline.m_Target)).Varint(static_cast<uint32_t>(timeline.m_Keys.size()));
        for (size_t k = 0; k < timeline.m_Keys.size(); ++k) {
            const SSkelKey& key = timeline.m_Keys[k];
            out.Float(key.m_Time)
                .Float(key.m_Values.at(0))
                .Byte(static_cast<uint8_t>(static_cast<int8_t>(key.m_Values.at(1))));
            if (k + 1 < timeline.m_Keys.size()) WriteSkelCurve(out, key.m_Curve);
        }
    }
    out.Varint(static_cast<uint32_t>(animation.m_Deforms.size()));
    for (const SSkelDeform& deform : animation.m_Deforms) {
        out.Varint(static_cast<uint32_t>(deform.m_Skin))
            .Varint(1)
            .Varint(static_cast<uint32_t>(deform.m_Slot))
            .Varint(1);
        out.String(deform.m_Attachment).Varint(static_cast<uint32_t>(deform.m_Keys.size()));
        for (size_t k = 0; k < deform.m_Keys.size(); ++k) {
            const SSkelDeformKey& key = deform.m_Keys[k];
            out.Float(key.m_Time).Varint(static_cast<uint32_t>(key.m_Offsets.size()));
            if (!key.m_Offsets.empty()) {
                out.Varint(key.m_Start);
                for (float value : key.m_Offsets) out.Float(value);
            }
            if (k + 1 < deform.m_Keys.size()) WriteSkelCurve(out, key.m_Curve);
        }
    }
    out.Varint(static_cast<uint32_t>(animation.m_DrawOrder.size()));
    for (const SSkelDrawOrderKey& key : animation.m_DrawOrder) {
        out.Varint(static_cast<uint32_t>(key.m_Offsets.size()));
        for (const auto& [slot, offset] : key.m_Offsets)
            out.Varint(static_cast<uint32_t>(slot)).Varint(static_cast<uint32_t>(offset));
        out.Float(key.m_Time);
    }
    out.Varint(static_cast<uint32_t>(animation.m_Events.size()));
    for (const SSkelEventKey& key : animation.m_Events) {
        out.Float(key.m_Time).Varint(static_cast<uint32_t>(key.m_Index)).SignedVarint(key.m_Int).Float(key.m_Float);
        out.Bool(key.m_HasString);
        if (key.m_HasString) out.String(key.m_String);
    }
}

}  // namespace

std::vector<uint8_t> WriteSkel(const SSkelFile& file) {
    CSkelBytes out;
    out.String(file.m_Hash).String(file.m_Version).Float(file.m_Width).Float(file.m_Height).Bool(file.m_Nonessential);
    if (file.m_Nonessential) out.String("images/");
    out.Varint(static_cast<uint32_t>(file.m_Bones.size()));
    for (const SSkelBone& bone : file.m_Bones) {
        out.String(bone.m_Name).Varint(static_cast<uint32_t>(bone.m_Parent + 1)).Float(bone.m_X).Float(bone.m_Y);
        out.Float(bone.m_ScaleX).Float(bone.m_ScaleY).Float(bone.m_Rotation).Float(bone.m_Length);
        out.Bool(bone.m_FlipX).Bool(bone.m_FlipY).Bool(bone.m_InheritScale).Bool(bone.m_InheritRotation);
        if (file.m_Nonessential) out.Int(0x989898FFu);
    }
    out.Varint(static_cast<uint32_t>(file.m_Iks.size()));
    for (const SSkelIk& ik : file.m_Iks) {
        out.String(ik.m_Name).Varint(static_cast<uint32_t>(ik.m_Bones.size()));
        for (int bone : ik.m_Bones) out.Varint(static_cast<uint32_t>(bone));
        out.Varint(static_cast<uint32_t>(ik.m_Target)).Float(ik.m_Mix).Byte(static_cast<uint8_t>(ik.m_Bend));
    }
    out.Varint(static_cast<uint32_t>(file.m_Slots.size()));
    for (const SSkelSlot& slot : file.m_Slots)
        out.String(slot.m_Name)
            .Varint(static_cast<uint32_t>(slot.m_Bone))
            .Int(slot.m_Color)
            .String(slot.m_Attachment)
            .Varint(slot.m_Blend);
    WriteSkelSkin(out, file.m_DefaultSkin, file.m_Nonessential);
    out.Varint(static_cast<uint32_t>(file.m_Skins.size()));
    for (const SSkelSkin& skin : file.m_Skins) {
        out.String(skin.m_Name);
        WriteSkelSkin(out, skin, file.m_Nonessential);
    }
    out.Varint(static_cast<uint32_t>(file.m_Events.size()));
    for (const SSkelEventData& event : file.m_Events)
        out.String(event.m_Name).SignedVarint(event.m_Int).Float(event.m_Float).String(event.m_String);
    out.Varint(static_cast<uint32_t>(file.m_Animations.size()));
    for (const SSkelAnimation& animation : file.m_Animations) WriteSkelAnimation(out, animation);
    return out.m_Bytes;
}

std::string AtlasText(const std::string& page, int width, int height, const std::string& regions) {
    return page + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
           "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n" + regions;
}

std::string AtlasRegion(const std::string& name, int x, int y, int width, int height, bool rotate, int originalWidth,
                        int originalHeight, int offsetX, int offsetY) {
    auto pair = [](int a, int b) { return std::to_string(a) + ", " + std::to_string(b); };
    return name + "\n  rotate: " + (rotate ? "true" : "false") + "\n  xy: " + pair(x, y) +
           "\n  size: " + pair(width, height) + "\n  orig: " +
           pair(originalWidth < 0 ? width : originalWidth, originalHeight < 0 ? height : originalHeight) +
           "\n  offset: " + pair(offsetX, offsetY) + "\n  index: -1\n";
}

}  // namespace SkelTest
