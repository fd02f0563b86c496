#include "platform/snd/SdlOutput.h"

#include "platform/snd/Mixer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <SDL.h>

namespace plat::snd {

std::unique_ptr<SdlOutput> SdlOutput::Open(uint32_t rate, uint32_t frames) {
    std::unique_ptr<SdlOutput> output(new SdlOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(rate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(frames);
    wanted.callback = &SdlOutput::Callback;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ: SDL converts any other format or layout. The
    // device opens paused, so the callback cannot run before Start.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        ZK_LOG_ERROR(1, "Can't open the audio output: %s", SDL_GetError());
        return {};
    }
    ZK_LOG_MESSAGE(2, "Audio output '%s' opened: %d Hz, %u frames a callback", SDL_GetCurrentAudioDriver(),
                   obtained.freq, unsigned(obtained.samples));
    output->m_Device = device;
    output->m_Rate = static_cast<uint32_t>(obtained.freq);
    return output;
}

SdlOutput::~SdlOutput() {
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
}

void SdlOutput::Start(std::shared_ptr<Mixer> mixer) {
    m_Mixer = std::move(mixer);
    SDL_PauseAudioDevice(m_Device, 0);
}

// SDL's audio thread. Takes only the mixer's mutex (see Mixer.h).
void SdlOutput::Callback(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlOutput*>(self);
    const uint32_t frames = static_cast<uint32_t>(bytes) / (2 * sizeof(int16_t));
    if (output->m_Mixer == nullptr) {
        SDL_memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    output->m_Mixer->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace plat::snd
