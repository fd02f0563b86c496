// What tools and resource bookkeeping ask the root: the files a resource
// needs, and new particle-effect files.
#include "Core/Source/Morl.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/MorlMovies.h"
#include "Core/Source/RTTI/Property.h"

namespace zk {

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The text after the path's last '.', '/' or '\\' when that is a '.'.
std::string ExtensionOf(const std::string& path) {
    const size_t at = path.find_last_of("./\\");
    return at != std::string::npos && path[at] == '.' ? path.substr(at + 1) : std::string();
}

}  // namespace

bool CMorl::GetResourceDependencies(const std::string& path, std::vector<std::string>& out) {
    const std::string lower = AsciiLower(path);
    if (Contains(lower, ".morlimage")) {
        std::shared_ptr<IMorlImageParser> parser = CreateImageParser();
        if (!parser || !parser->Parse(lower)) return false;
        for (const std::string& texture : parser->GetSources()) out.push_back(texture);
        return true;
    }
    if (Contains(lower, ".zarneleffect") || Contains(lower, ".morl_effect")) {
        std::shared_ptr<CEffectInstance2D> effect = GetEffectManager()->GetEffectInstance2D(lower, true);
        if (!effect) return false;
        for (size_t i = 0; i < effect->GetEmitterCount(); ++i) out.push_back(effect->GetEmitter(i).texture);
        return true;
    }
    if (Contains(lower, ".zarnelmovie")) {
        std::string movie;
        if (!zk::ResolveMovieFile(lower, movie, kMovieByDevice)) return false;
        out.push_back(movie);
        return true;
    }
    if (Contains(lower, ".ogv") || Contains(lower, ".webm")) {
        out.push_back(lower);
        return true;
    }
    return false;
}

bool CMorl::ResolveMovieFile(const std::string& reference, std::string& out, int selector) {
    return zk::ResolveMovieFile(reference, out, selector);
}

bool CMorl::GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) {
    std::shared_ptr<CSoundManager> sounds = GetSoundManager();
    if (!sounds || ExtensionOf(path) != "snd") return false;
    sounds->GatherSampleFiles(path, out, forDevice);
    return true;
}

std::shared_ptr<CHierarchy> CMorl::CreateParticleEffect(const std::string& folder, const std::string& file,
                                                        int32_t mode) {
    std::shared_ptr<CHierarchy> hierarchy = CreateHierarchy(true, false);
    if (!hierarchy || folder.empty()) return hierarchy;
    const size_t dot = file.rfind('.');
    const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
    hierarchy->SetName(name);
    HierarchyObjectPtr system = hierarchy->CreateObject("CParticleSystem", name, HierarchyObjectPtr());
    if (system)
        if (std::shared_ptr<IProperty> property = system->FindProperty("Particle effect mode", std::string()))
            property->SetInt32(mode);
    SaveParticleEffect(hierarchy, folder, file);
    return hierarchy;
}

}  // namespace zk
