#include "Core/Source/Cursor/CursorPreset.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCursorPreset, CHierarchyObject, 0)

namespace {

constexpr uint32_t kFilePickerFlags = 4;
constexpr uint32_t kHotSpotTypeFlags = 64;

// The entries are an array: their fields are placed by computed offsets.
class PresetFieldTable : public FieldTable<CCursorPreset> {
public:
    using FieldTable<CCursorPreset>::FieldTable;
    using FieldTableBase::Add;
};

}  // namespace

bool CCursorPreset::DeclareFields(const ClassTypeInfoPtr& type) {
    PresetFieldTable fields(type);
    fields.Field("Custom Preset", &CCursorPreset::m_CustomPreset)
        .Description("When this value is set, the preset will be marked as custom.");
    const uint16_t entries = MemberOffset<CCursorPreset>(&CCursorPreset::m_Entries);
    using E = SCursorPresetEntry;
    for (int i = 0; i < kCursorTypeCount; ++i) {
        const std::string& name = GetCursorTypeName(i);
        const uint16_t entry = static_cast<uint16_t>(entries + i * sizeof(E));
        auto at = [entry](uint16_t member) { return static_cast<uint16_t>(entry + member); };
        fields
            .Add(CreateField<std::string, 1>("", name.c_str(), at(MemberOffset<E>(&E::ImageName)), 0), kFilePickerFlags)
            .FileFilter("Cur (*.cur)");
        fields.Add(CreateField<vec2, 1>("", (name + " HotSpot").c_str(), at(MemberOffset<E>(&E::HotSpot)), 0), 0);
        fields.Add(CreateField<vec2, 1>("", (name + " Hint Context Offset").c_str(),
                                        at(MemberOffset<E>(&E::HintContextOffset)), 0),
                   0);
        fields.Add(
            CreateField<int32_t, 1>("", (name + " HotSpot Type").c_str(), at(MemberOffset<E>(&E::HotSpotType)), 0),
            kHotSpotTypeFlags);
    }
    return true;
}

void CCursorPreset::Register() {
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    auto self = rtti_pointer_cast<CCursorPreset>(GetSelf());
    if (m_CustomPreset)
        cursor->SetCustomCursorPreset(self);
    else
        cursor->SetCursorPreset(self);
}

void CCursorPreset::Uninitialize() {
    CHierarchyObject::Uninitialize();
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    // A preset the service refused must not clear the one it kept.
    auto* service = dynamic_cast<CCursor*>(cursor.get());
    if (service && !service->IsRegistered(this)) return;
    if (m_CustomPreset)
        cursor->SetCustomCursorPreset(nullptr);
    else
        cursor->SetCursorPreset(nullptr);
}

void CCursorPreset::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) Register();
}

void CCursorPreset::OnLoad() {
    CHierarchyObject::OnLoad();
    Register();
}

bool CCursorPreset::ApplyTo(SCursorDescription& request) const {
    const int type = GetCursorTypeIndex(request.Name);
    if (type == kNotACursorType) return false;
    const SCursorPresetEntry& entry = m_Entries[static_cast<size_t>(type)];
    request.ImageName = entry.ImageName;
    request.HotSpot = entry.HotSpot;
    request.HotSpotType = entry.HotSpotType;
    request.HintContextOffset = entry.HintContextOffset;
    return true;
}

}  // namespace zk
