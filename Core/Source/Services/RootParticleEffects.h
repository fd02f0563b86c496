#pragma once
// The engine root's particle effects, kept and edited as hierarchies.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchy;
class IStreamReader;
class IStreamWriter;

class IRootParticleEffects {
public:
    virtual ~IRootParticleEffects() = default;
    virtual std::shared_ptr<CHierarchy> CreateParticleEffect(const std::string& folder, const std::string& file,
                                                             int32_t mode) = 0;
    virtual std::shared_ptr<CHierarchy> LoadParticleEffectFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                                     int32_t option, bool flag) = 0;
    virtual std::shared_ptr<CHierarchy> LoadParticleEffect(const std::string& fileName, int32_t option, bool flag) = 0;
    virtual void SaveParticleEffectToStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                            const std::shared_ptr<IStreamWriter>& writer) = 0;
    virtual void SaveParticleEffect(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& folder,
                                    const std::string& fileName) = 0;
};

}  // namespace zk
