#include "Benchmarks/Core/BenchRecord.h"

#include "Include/RTTI/FieldTable.h"

namespace benchrecord {

using namespace zk;

ZK_RTTI_IMPLEMENT(CBenchRecord, CRttiClass, 0)

bool CBenchRecord::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBenchRecord> fields(type);
    fields.Field("Count", &CBenchRecord::m_Count);
    fields.Field("Weight", &CBenchRecord::m_Weight);
    fields.Field("Label", &CBenchRecord::m_Label);
    fields.Field("Position", &CBenchRecord::m_Position);
    fields.Field("Flags", &CBenchRecord::m_RecordFlags);
    fields.Bit("Open", &CBenchRecord::m_BoolFields, 0x1);
    return true;
}

std::vector<std::shared_ptr<CRttiClass>> MakeBenchRecords(uint32_t count, const std::string& labelPrefix,
                                                          const std::string& labelSuffix) {
    std::vector<std::shared_ptr<CRttiClass>> objects;
    objects.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<CRttiClass> object;
        MORL_GUID id;
        id.data1 = i + 1;
        CBenchRecord::GetStaticTypeInfo()->CreateInstance(object, id, "");
        auto* record = static_cast<CBenchRecord*>(object.get());
        record->m_Count = static_cast<int32_t>(i) + 1;
        record->m_Weight = static_cast<float>(i) * 0.25f + 1.0f;
        record->m_Label = labelPrefix + std::to_string(i) + labelSuffix;
        record->m_Position = {static_cast<float>(i), 2.0f};
        record->m_RecordFlags = i | 0x80000000u;
        record->SetBoolFields(i & 1);
        objects.push_back(object);
    }
    return objects;
}

}  // namespace benchrecord
