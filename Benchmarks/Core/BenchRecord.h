#pragma once
// The reflected record the save, load and XML benchmarks measure: a few
// fields of common types and one bit of the bool-field word.

#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace benchrecord {

class CBenchRecord : public zk::CRttiClass {
    ZK_RTTI_CLASS(CBenchRecord)
public:
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    std::string m_Label;
    zk::vec2 m_Position{0.0f, 0.0f};
    uint32_t m_RecordFlags = 0;
};

// `count` records with distinct values; labels are "<prefix><i><suffix>".
std::vector<std::shared_ptr<zk::CRttiClass>> MakeBenchRecords(uint32_t count, const std::string& labelPrefix,
                                                              const std::string& labelSuffix);

}  // namespace benchrecord
