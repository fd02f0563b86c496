#pragma once
// Reflected classes for the XML form tests: a door with plain, grouped,
// list and flagged fields, a blob of custom data, and old property names
// that it maps itself, and triggers with a method they can call.

#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xmltest {

using namespace zk;

struct MissingField {
    std::string name;
    std::string group;
    std::string value;
};

class CXmlDoor : public reftest::CTestNode {
    ZK_RTTI_CLASS(CXmlDoor)

public:
    std::string m_Title = "door";
    int32_t m_Speed = 3;
    std::string m_Color = "red";      // Appearance.Color
    int32_t m_Deep = 0;               // A.B.C
    std::string m_Hidden = "secret";  // never written
    int32_t m_Fixed = 7;              // never read
    int32_t m_Version = 1;            // always written
    int32_t m_NoBinary = 0;           // kept out of the binary forms only
    std::vector<std::string> m_Tags;

    // Custom data: written when not empty; what the loader was handed.
    std::vector<uint8_t> m_Blob;
    bool m_WriteBlob = false;
    std::vector<uint8_t> m_LoadedBlob;
    int m_BlobLoads = 0;
    std::vector<MissingField> m_Missing;

    using CTestNode::LoadCustomData;
    using CTestNode::SaveCustomData;
    bool HasCustomData(bool binary) override { return !binary && m_WriteBlob; }
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) override;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;

    // Triggers OnOpen and OnClose; Ring is a method they can call.
    void Ring() { ++m_Rings; }
    int m_Rings = 0;
};

}  // namespace xmltest
