// Particle effects edited as object hierarchies, read from and written to
// effect hierarchy streams: a 32-bit length, the hierarchy as XML text, then
// (in particle effect mode 1) for every emitter and particle object its
// curve properties with their curves.
#include "Core/Source/Morl.h"

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Effects/Emitter2D.h"
#include "Core/Source/Effects/Particle2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char* kLoadFunction = "zk::CMorl::LoadParticleEffectFromStream";
constexpr const char* kModeProperty = "Particle effect mode";

// Mode 1 unless the root object says otherwise.
int32_t ParticleEffectMode(const HierarchyObjectPtr& root) {
    std::shared_ptr<IProperty> property = root ? root->FindProperty(kModeProperty, std::string()) : nullptr;
    return property ? property->GetInt32() : 1;
}

bool IsParticleClassName(const std::string& name) {
    return name != "CParticleSystem" &&
           (name.find("CEmitter") != std::string::npos || name.find("CParticle") != std::string::npos);
}

std::shared_ptr<CRttiClass> SelfOf(const HierarchyObjectPtr& object) {
    CHierarchyObject* base = CHierarchyObject::From(object);
    return base ? base->GetSelf() : nullptr;
}

// What the stream still holds; no limit when the stream cannot tell.
class SBytesLeft {
public:
    explicit SBytesLeft(const std::shared_ptr<IStreamReader>& reader) : m_Stream(reader->GetStream()) {
        m_Known = m_Stream && m_Stream->IsSeekable();
    }
    // Whether count records of at least recordSize bytes each can still follow.
    bool Holds(int64_t count, int64_t recordSize) const {
        if (count < 0) return false;
        if (!m_Known) return true;
        const uint32_t size = m_Stream->GetSize();
        const uint32_t position = m_Stream->Tell();
        const int64_t left = position > size ? 0 : static_cast<int64_t>(size - position);
        return count * recordSize <= left;
    }

private:
    std::shared_ptr<IStream> m_Stream;
    bool m_Known = false;
};

const char* StreamName(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<IStream> stream = reader->GetStream();
    return stream && stream->GetName() ? stream->GetName() : "";
}

// The XML text of the effect: straight from a stream that can tell its size,
// else copied in bounded pieces, so that a length beyond the data never sizes
// an allocation. False when the text is not all there.
bool ReadEffectXml(const std::shared_ptr<IStreamReader>& reader, uint32_t length,
                   const std::shared_ptr<IXMLNode>& node) {
    std::shared_ptr<IStream> stream = reader->GetStream();
    if (stream && stream->IsSeekable()) {
        node->LoadFromStream(reader, length);
        return true;
    }
    constexpr uint32_t kPiece = 64 * 1024;
    std::string text;
    while (text.size() < length) {
        const uint32_t want = std::min<uint32_t>(kPiece, length - static_cast<uint32_t>(text.size()));
        const size_t at = text.size();
        text.resize(at + want);
        const uint32_t got = reader->Read(text.data() + at, want);
        text.resize(at + got);
        if (got != want) return false;
    }
    std::shared_ptr<IStream> memory =
        MemoryStream::Create(text.data(), static_cast<uint32_t>(text.size()), false, true, StreamName(reader));
    std::shared_ptr<IStreamReader> textReader = StreamReader::Create(memory, false);
    if (textReader) node->LoadFromStream(textReader, length);
    return true;
}

// The curves of one property; false when the stream is damaged.
bool ReadPropertyCurves(IStreamReader& reader, const std::shared_ptr<IStreamReader>& shared, const SBytesLeft& left,
                        int32_t curveCount, std::vector<std::shared_ptr<ICurve>>& curves) {
    if (!left.Holds(curveCount, 4)) return false;
    std::shared_ptr<ICurveManager> manager = GetCurveManager();
    for (int32_t i = 0; i < curveCount; ++i) {
        int32_t hasCurve = 0;
        if (reader.Read(hasCurve) != 4) return false;
        std::shared_ptr<ICurve> curve;
        if (hasCurve != 0 && manager) curve = manager->CreateCurveFromStream(shared, std::string());
        if (!curve) {
            // Kept in no pack: a damaged file must not grow the game's packs.
            curve = CCurveManager::CreateCurveOfType(std::string(), std::string(), kCurveTypeCatmullRom);
            if (curve) curve->AddKnot(vec2{0.0f, 0.0f});
        }
        curves.push_back(curve);
    }
    return true;
}

void HandCurves(const HierarchyObjectPtr& object, const std::string& property,
                const std::vector<std::shared_ptr<ICurve>>& curves) {
    std::shared_ptr<CRttiClass> self = SelfOf(object);
    if (object->GetClassName().find("CEmitter") != std::string::npos) {
        if (auto emitter = rtti_pointer_cast<CEmitter2D>(self)) emitter->SetCurves(property, curves);
    } else if (auto particle = rtti_pointer_cast<CParticle2D>(self)) {
        particle->SetCurves(property, curves);
    }
}

// The curve blocks of every collected object; false when the stream is
// damaged (a count the data cannot hold, a block cut short).
bool ReadCurveBlocks(const std::shared_ptr<IStreamReader>& reader, const std::vector<HierarchyObjectPtr>& objects,
                     int32_t mode) {
    const SBytesLeft left(reader);
    for (const HierarchyObjectPtr& object : objects) {
        int32_t propertyCount = 0;
        // The writer leaves the blocks out in other modes: the end of the
        // stream reads as no properties.
        if (reader->Read(propertyCount) != 4) propertyCount = 0;
        if (mode != 1) continue;
        if (!left.Holds(propertyCount, 8)) {
            LogError(__FILE__, __LINE__, kLoadFunction, 0, "%s: property count %d does not fit the effect data",
                     StreamName(reader), static_cast<int>(propertyCount));
            return false;
        }
        for (int32_t p = 0; p < propertyCount; ++p) {
            std::string name;
            int32_t curveCount = 0;
            const uint32_t nameBytes = reader->Read(name);
            if (nameBytes < 4 || nameBytes != 4 + name.size() || reader->Read(curveCount) != 4) {
                LogError(__FILE__, __LINE__, kLoadFunction, 0, "%s: effect data ends inside a property",
                         StreamName(reader));
                return false;
            }
            std::vector<std::shared_ptr<ICurve>> curves;
            if (!ReadPropertyCurves(*reader, reader, left, curveCount, curves)) {
                LogError(__FILE__, __LINE__, kLoadFunction, 0, "%s: curves of \"%s\" do not fit the effect data",
                         StreamName(reader), name.c_str());
                return false;
            }
            if (curveCount != 0) HandCurves(object, name, curves);
        }
    }
    return true;
}

}  // namespace

void CMorl::CollectParticleObjects(std::vector<HierarchyObjectPtr>& out, const HierarchyObjectPtr& object) {
    if (!object) return;
    if (IsParticleClassName(object->GetClassName())) out.push_back(object);
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) CollectParticleObjects(out, object->GetChild(i));
}

std::shared_ptr<CHierarchy> CMorl::LoadParticleEffect(const std::string& fileName, int32_t option, bool flag) {
    if (fileName.empty()) return nullptr;
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(fileName) : nullptr;
    return LoadParticleEffectFromStream(reader, option, flag);
}

std::shared_ptr<CHierarchy> CMorl::LoadParticleEffectFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                                int32_t option, bool flag) {
    if (!reader) return nullptr;
    std::shared_ptr<CHierarchy> hierarchy = CreateHierarchy(flag, false);
    if (!hierarchy) return nullptr;
    hierarchy->SetGuidFlag(static_cast<uint8_t>(option));
    int32_t xmlLength = 0;
    const bool haveLength = reader->Read(xmlLength) == 4;
    if (!haveLength || !SBytesLeft(reader).Holds(xmlLength, 1)) {
        LogError(__FILE__, __LINE__, kLoadFunction, 0, "%s: XML length %d does not fit the effect data",
                 StreamName(reader), static_cast<int>(xmlLength));
        hierarchy->Finalize();
        return nullptr;
    }
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    if (!node) return hierarchy;
    // A length of 0 holds no text (the node would read the rest of the stream).
    if (xmlLength > 0 && !ReadEffectXml(reader, static_cast<uint32_t>(xmlLength), node)) {
        LogError(__FILE__, __LINE__, kLoadFunction, 0, "%s: effect data ends inside its XML text", StreamName(reader));
        hierarchy->Finalize();
        return nullptr;
    }
    hierarchy->SetName(GetFileBaseName(StreamName(reader)));
    if (xmlLength > 0) hierarchy->LoadHierarchyFromNode(node, true);
    if (!hierarchy->HasRoot()) return hierarchy;
    HierarchyObjectPtr root = hierarchy->GetRoot();
    std::vector<HierarchyObjectPtr> objects;
    CollectParticleObjects(objects, root);
    if (!GetCurveManager()) return hierarchy;
    if (!ReadCurveBlocks(reader, objects, ParticleEffectMode(root))) {
        hierarchy->Finalize();
        return nullptr;
    }
    return hierarchy;
}

void CMorl::SaveParticleEffectToStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                       const std::shared_ptr<IStreamWriter>& writer) {
    if (!hierarchy || !writer) return;
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    if (!node) return;
    hierarchy->SaveHierarchyToNode(node);
    writer->Write(static_cast<int32_t>(0));
    node->SaveToStream(writer);
    std::shared_ptr<IStream> stream = writer->GetStream();
    if (stream) {
        const int32_t xmlLength = static_cast<int32_t>(stream->GetSize()) - 4;
        writer->WriteAtPos(&xmlLength, 4, 0);
    }
    if (!hierarchy->HasRoot()) return;
    HierarchyObjectPtr root = hierarchy->GetRoot();
    const int32_t mode = ParticleEffectMode(root);
    std::vector<HierarchyObjectPtr> objects;
    for (uint32_t i = 0; i < root->GetChildCount(); ++i) CollectParticleObjects(objects, root->GetChild(i));
    if (mode != 1) return;
    for (const HierarchyObjectPtr& object : objects) {
        std::shared_ptr<CRttiClass> self = SelfOf(object);
        std::shared_ptr<CEmitter2D> emitter;
        std::shared_ptr<CParticle2D> particle;
        if (object->GetClassName().find("CEmitter") != std::string::npos)
            emitter = rtti_pointer_cast<CEmitter2D>(self);
        else
            particle = rtti_pointer_cast<CParticle2D>(self);
        // An object taken by its name alone still gets its count: the
        // reader expects one for every collected object.
        const int count = emitter ? emitter->GetCurveParamCount() : particle ? particle->GetCurveParamCount() : 0;
        std::vector<std::string> used;
        for (int i = 0; i < count; ++i) {
            const std::string name = emitter ? emitter->GetCurveParamName(i) : particle->GetCurveParamName(i);
            std::shared_ptr<IProperty> useCurve = object->FindProperty("Use Curve", name);
            if (useCurve && useCurve->GetBool()) used.push_back(name);
        }
        writer->Write(static_cast<int32_t>(used.size()));
        for (const std::string& name : used) {
            const std::vector<std::shared_ptr<ICurve>> curves =
                emitter ? emitter->GetCurves(name) : particle->GetCurves(name);
            writer->Write(name);
            writer->Write(static_cast<int32_t>(curves.size()));
            for (const std::shared_ptr<ICurve>& curve : curves) {
                writer->Write(static_cast<int32_t>(curve ? 1 : 0));
                if (curve) curve->WriteToStream(writer);
            }
        }
    }
}

void CMorl::SaveParticleEffect(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& folder,
                               const std::string& fileName) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamWriter> writer = fileSystem ? fileSystem->WriteStream(fileName, folder, 0) : nullptr;
    SaveParticleEffectToStream(hierarchy, writer);
}

}  // namespace zk
