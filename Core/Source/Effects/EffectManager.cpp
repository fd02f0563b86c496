// The effect registry: cache keys, loading a description from its compiled
// effect file or, when there is none, from its effect hierarchy, and reading
// an effect file's header and emitter list.

#include "Core/Source/Effects/EffectManager.h"

#include "Core/Source/Effects/ParticleSystem.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Services/RootParticleEffects.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <cstring>
#include <limits>

namespace zk {

namespace {

constexpr const char* kManagerFunction = "zk::CEffectManager::GetEffectInstance2D";
constexpr const char* kEffectExtension = ".zarneleffect";

uint64_t BytesLeft(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<IStream> stream = reader->GetStream();
    if (!stream || !stream->IsSeekable()) return std::numeric_limits<uint64_t>::max();
    const uint32_t size = stream->GetSize();
    const uint32_t at = stream->Tell();
    return at >= size ? 0 : size - at;
}

const char* NameOf(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<IStream> stream = reader->GetStream();
    return stream && stream->GetName() ? stream->GetName() : "";
}

bool ReadFloat(const std::shared_ptr<IStreamReader>& reader, float& out) { return reader->Read(out) == 4; }

// The particle-system root of a loaded effect hierarchy.
std::shared_ptr<CParticleSystem> SystemOf(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy || !hierarchy->HasRoot()) return nullptr;
    CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetRoot());
    return rtti_pointer_cast<CParticleSystem>(root ? root->GetSelf() : nullptr);
}

}  // namespace

const SEmitter2DDesc& CEffectInstance2D::GetEmitter(size_t index) const {
    static const SEmitter2DDesc kNoEmitter;
    if (index < m_Emitters.size()) return m_Emitters[index];
    LogError(__FILE__, __LINE__, "zk::CEffectInstance2D::GetEmitter", 0, "FX (\"%s\"): Emitter %u requested of %u.",
             m_Name.c_str(), static_cast<unsigned>(index), static_cast<unsigned>(m_Emitters.size()));
    return kNoEmitter;
}

SEmitter2DDesc* CEffectInstance2D::FindEmitter(int64_t index) {
    if (index < 0 || static_cast<uint64_t>(index) >= m_Emitters.size()) return nullptr;
    return &m_Emitters[static_cast<size_t>(index)];
}

void CEffectInstance2D::EraseEmitter(size_t index) {
    if (index < m_Emitters.size()) m_Emitters.erase(m_Emitters.begin() + static_cast<ptrdiff_t>(index));
}

void CEffectInstance2D::MoveEmitter(size_t from, size_t to) {
    if (from == to || from >= m_Emitters.size() || to >= m_Emitters.size()) return;
    RaiseRevision();
    SEmitter2DDesc moved = m_Emitters[from];
    m_Emitters.erase(m_Emitters.begin() + static_cast<ptrdiff_t>(from));
    m_Emitters.insert(m_Emitters.begin() + static_cast<ptrdiff_t>(to), std::move(moved));
}

bool CEffectInstance2D::IsFinite() const {
    for (const SEmitter2DDesc& emitter : m_Emitters)
        if (!emitter.IsFinite()) return false;
    return true;
}

bool CEffectInstance2D::LoadHeader(const std::shared_ptr<IStreamReader>& reader, uint32_t& version) {
    uint32_t word = 0;
    version = 0;
    if (reader->Read(word) != 4) return false;
    if ((word & 0xFFFFFF00u) != kEffectFileMarker) {
        std::memcpy(&m_OffsetStartTime, &word, 4);
        return true;
    }
    version = word & 0xFFu;
    // A marked version-0 file keeps its whole first word as the time.
    if (version == 0) {
        std::memcpy(&m_OffsetStartTime, &word, 4);
        return true;
    }
    uint32_t length = 0;
    if (!ReadFloat(reader, m_OffsetStartTime) || !ReadFloat(reader, m_GenerationSize.x) ||
        !ReadFloat(reader, m_GenerationSize.y) || reader->Read(length) != 4 || length > BytesLeft(reader))
        return false;
    std::string name(length, '\0');
    if (length > 0 && reader->Read(name.data(), length) != length) return false;
    m_GenerationHitMap = std::move(name);
    return true;
}

int CEffectInstance2D::Load(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return 1;
    uint32_t version = 0;
    uint32_t count = 0;
    if (!LoadHeader(reader, version) || reader->Read(count) != 4) {
        LogError(__FILE__, __LINE__, "zk::CEffectInstance2D::Load", 0, "FX: Header of \"%s\" is cut short.",
                 NameOf(reader));
        return 1;
    }
    // Records are appended as they load: a count the data cannot back sizes
    // nothing, and after a damaged record the rest is no record at all.
    m_Emitters.clear();
    bool all = true;
    for (uint32_t i = 0; i < count && all; ++i) {
        SEmitter2DDesc emitter;
        all = emitter.Load(reader, version);
        if (all) m_Emitters.push_back(std::move(emitter));
    }
    const bool any = !m_Emitters.empty();
    if (all) return 0;
    return any ? 2 : 1;
}

std::shared_ptr<CEffectManager> CEffectManager::GetInstance() { return ReadService(&SServiceTable::effectManager); }

bool CEffectManager::SNoCase::operator()(const std::string& a, const std::string& b) const {
    return CompareNoCase(a.c_str(), b.c_str()) < 0;
}

// The name without its extension: a '.' counts only after the last separator.
std::string CEffectManager::KeyOf(const std::string& name) { return RemoveExtension(name); }

int CEffectManager::LoadInto(const std::shared_ptr<CEffectInstance2D>& description, const std::string& name) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    const std::string fileName = description->GetName() + kEffectExtension;
    std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(fileName) : nullptr;
    if (reader) return description->Load(reader);
    IRootParticleEffects* root = m_Root.Get();
    std::shared_ptr<CHierarchy> hierarchy = root ? root->LoadParticleEffect(name, 0, false) : nullptr;
    if (!hierarchy) return 1;
    // The system root fills the entry of its own name while it loads; a name
    // given with a folder keys another entry, which the tree fills as well.
    std::shared_ptr<CParticleSystem> system = SystemOf(hierarchy);
    if (system && system->GetEffectInstance() != description) system->Connect(description);
    hierarchy->Finalize();
    return 0;
}

std::shared_ptr<CEffectInstance2D> CEffectManager::GetEffectInstance2D(const std::string& name, bool load) {
    const std::string key = KeyOf(name);
    if (key.empty()) return nullptr;
    auto found = m_Effects.find(key);
    if (found != m_Effects.end()) return found->second;
    auto description = std::make_shared<CEffectInstance2D>();
    description->SetName(key);
    std::shared_ptr<CEffectInstance2D>& entry = m_Effects[key];
    entry = description;
    if (!load) return entry;
    const int status = LoadInto(description, name);
    // The load may have added entries; the map keeps this one where it is.
    std::shared_ptr<CEffectInstance2D>& slot = m_Effects[key];
    if (status == 0) {
        LogTrace(__FILE__, __LINE__, kManagerFunction, 0, "FX (\"%s\"): Loaded.", name.c_str());
    } else if (status == 1) {
        LogError(__FILE__, __LINE__, kManagerFunction, 0, "FX (\"%s\"): Failed to load.", name.c_str());
        // Without files nothing was read: the failure is not the effect's, so
        // a request once files are mounted loads it.
        if (!GetFileSystem()) {
            m_Effects.erase(key);
            return nullptr;
        }
        slot.reset();
    } else {
        LogWarning(__FILE__, __LINE__, kManagerFunction, 0, "FX (\"%s\"): Some emitters wasn't loaded.", name.c_str());
    }
    return slot;
}

}  // namespace zk
