// CObjectHighlightSettings: the class definition (one record of four fields
// per kind of object, the minigame group without fade times) and the
// registration as the game-wide active settings.

#include "Core/Source/GameObjects/ObjectHighlightSettings.h"

#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CObjectHighlightSettings, CHierarchyObject, 0)

namespace {

std::weak_ptr<CObjectHighlightSettings>& ActiveHighlightSettings() {
    static std::weak_ptr<CObjectHighlightSettings> active;
    return active;
}

// The fields of a record lie inside the record member, so they are declared
// by offset rather than by member pointer.
class CHighlightFieldTable : public FieldTable<CObjectHighlightSettings> {
public:
    using FieldTable<CObjectHighlightSettings>::FieldTable;

    void Record(const char* group, SObjectHighlightRecord CObjectHighlightSettings::*record, bool fades) {
        const uint16_t base = MemberOffset(record);
        Add(CreateField<bool, 1>(group, "Enabled", base + offsetof(SObjectHighlightRecord, Enabled), 0), 0);
        Add(CreateField<float, 1>(group, "Intensity", base + offsetof(SObjectHighlightRecord, Intensity), 0), 0);
        if (!fades) return;
        Add(CreateField<float, 1>(group, "FadeIn Time", base + offsetof(SObjectHighlightRecord, FadeInTime), 0), 0);
        Add(CreateField<float, 1>(group, "FadeOut Time", base + offsetof(SObjectHighlightRecord, FadeOutTime), 0), 0);
    }
};

}  // namespace

bool CObjectHighlightSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CObjectHighlightSettings;
    CHighlightFieldTable fields(type);
    fields.Record("ActiveElement", &C::m_ActiveElement, true);
    fields.Record("PasiveElement", &C::m_PassiveElement, true);
    fields.Record("ZoomSwitcher", &C::m_ZoomSwitcher, true);
    fields.Record("MinigameObject", &C::m_MinigameObject, false);
    return true;
}

std::shared_ptr<CObjectHighlightSettings> GetObjectHighlightSettings() { return ActiveHighlightSettings().lock(); }

void CObjectHighlightSettings::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
    if (GetObjectHighlightSettings())
        LogError(__FILE__, __LINE__, "zk::CObjectHighlightSettings::Initialize", 0,
                 "Instance of ObjectHighlightSettings already exist");
    ActiveHighlightSettings() = rtti_pointer_cast<CObjectHighlightSettings>(GetSelf());
}

void CObjectHighlightSettings::Uninitialize() {
    CHierarchyObject::Uninitialize();
    ActiveHighlightSettings().reset();
}

}  // namespace zk
