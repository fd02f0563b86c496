#include "Tests/Support/Core/LoadInfoBytes.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSettings/BuildSettings_ResourcesSetBase.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

namespace ZarnelTest {
namespace {

template <class T>
std::shared_ptr<T> BuildObjectAs(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* raw = zk::CHierarchyObject::From(object);
    return raw ? zk::rtti_pointer_cast<T>(raw->GetSelf()) : std::shared_ptr<T>();
}

}  // namespace

std::string MakeLoadInfoBytes(const std::vector<std::string>& setNames, const ResourceSetFiller& fill) {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Morl()->CreateHierarchy(true, false);
    zk::HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
    auto group = BuildObjectAs<zk::CBuildSettings_ResSetGroup>(
        hierarchy->CreateObject("CBuildSettings_ResSetGroup", "release_sets", root));
    for (size_t i = 0; i < setNames.size(); ++i) {
        auto set = BuildObjectAs<zk::CBuildSettings_ResourcesSet>(
            hierarchy->CreateObject("CBuildSettings_ResourcesSet", setNames[i], group->GetObjectSelf()));
        if (fill) fill(i, *set);
    }
    std::string bytes;
    {
        auto build =
            BuildObjectAs<zk::CBuildSettings_Build>(hierarchy->CreateObject("CBuildSettings_Build", "release", root));
        build->SetResourcesSetsGroup(group);
        zk::CLoadInfo prepared;
        if (prepared.PrepareFromBuild(build)) {
            std::shared_ptr<ZK_NS::IStream> stream = ZK_NS::MemoryStream::Create("loadinfo.morlbin");
            bool saved = false;
            {
                std::shared_ptr<ZK_NS::IStreamWriter> writer = ZK_NS::StreamWriter::Create(stream, false);
                saved = prepared.SaveToStream(writer);
            }
            stream->Seek(0, ZK_NS::SeekBegin);
            if (saved) bytes = ZK_NS::StreamReader::Create(stream, false)->ReadAll();
        }
    }
    hierarchy->Finalize();
    return bytes;
}

std::shared_ptr<ZK_NS::IStreamReader> LoadInfoReaderOf(const std::string& bytes) {
    return ZK_NS::StreamReader::Create(
        ZK_NS::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "loadinfo.morlbin"),
        true);
}

}  // namespace ZarnelTest
