/*
 * Opens an OpenAL context, on the system's device or on a loopback device that mixes into memory,
 * and drives the sound sources once a frame. Sources and listeners enlist themselves here;
 * AfterLateFrame drops those that are gone, updates the sources with the current hearing and, for
 * a memory mix, renders the frame's share of samples. If neither kind of device opens, `device`
 * stays null and the methods that use it do without. A counter shared by the whole process tells
 * clips when their buffers belong to an earlier context.
 */
#include "engine/audio/Audio.h"

#include <ranges>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// Sources that can sound at once; the device's own limit is 256. The device sets aside room for 256 voices whatever
/// is asked, so a lower limit would save no memory; a busy lesson holds under twenty.
constexpr int MostVoices = 255;
/// The game uses no effects; each voice would carry the state of its sends to them, 0.7 MB in all.
constexpr int EffectSends = 0;

// Becomes 1 with the first context, so a clip whose own count is still 0 has no buffers of any
// context.
int generation = 0;

}  // namespace

/// The device and its context, which stays current for as long as it is open.
struct Audio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  ///< set when mixing into memory
    int rate = MemoryRate;

    // The order matters to OpenAL: a context must not be current when it is destroyed, and must be
    // gone before its device closes. This also cleans up after an open that failed halfway.
    ~Device() {
        if (!device) return;
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    bool OpenSpeakers(const std::string& name) {
        device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
        if (!device) return false;
        // Pairs of a name and a value, ended by a zero.
        const ALCint attributes[] = {ALC_MONO_SOURCES, MostVoices, ALC_MAX_AUXILIARY_SENDS, EffectSends, 0};
        return MakeContext(attributes);
    }

    bool OpenMemory() {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
        // Loopback functions belong to an extension, so they are looked up at run time. Such a
        // device makes sound only when `render` is called, which lets the frames set its pace.
        const auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !render || !(device = open(nullptr))) return false;
        // Plain panning and no limiter, so that what is mixed is what the sources ask for.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     MemoryRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     ALC_MONO_SOURCES,
                                     MostVoices,
                                     ALC_MAX_AUXILIARY_SENDS,
                                     EffectSends,
                                     0};
        return MakeContext(attributes);
    }

    // On failure, whatever was made stays in the members for the destructor to release. The
    // generation rises only once the context is current, when buffers can be made in it.
    bool MakeContext(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) return false;
        // The device may run at another rate than the one asked for, so the real one is read back.
        ALCint frequency = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
        if (frequency > 0) rate = frequency;
        ++generation;
        return true;
    }
};

Audio::Audio(Output output, const std::string& deviceName) {
    if (output == Output::Speakers) {
        device = std::make_unique<Device>();
        if (device->OpenSpeakers(deviceName)) {
            Log::Info("sound plays on {}", alcGetString(device->device, ALC_DEVICE_SPECIFIER));
            return;
        }
        Log::Info("there is no sound device, so the game is silent");
    }
    // Assigning here destroys the speaker device that failed, before OpenMemory runs. Its
    // destructor clears the current context, and would take away the new one if it came later.
    device = std::make_unique<Device>();
    if (!device->OpenMemory()) {
        Log::Info("sound cannot be mixed, so the game is silent");
        device.reset();
    }
}

// Defined here because the unique_ptr needs the whole of Device to delete it.
Audio::~Audio() = default;

Audio* Audio::Find() {
    try {
        return Engine::Current().Find<Audio>();
    } catch (const NullReference&) {
        return nullptr;
    }
}

int Audio::Generation() { return generation; }

// `render` is set only for a memory mix, so it tells the two kinds of device apart.
bool Audio::HasDevice() const { return device && !device->render; }
bool Audio::IsMixing() const { return device != nullptr; }
int Audio::SampleRate() const { return device ? device->rate : MemoryRate; }

void Audio::SetVolume(float level) {
    // Kept even without a device, so Volume still answers with the level that was set.
    volume = Clamp01(level);
    if (device) alListenerf(AL_GAIN, volume);
}

void Audio::StartRecording() {
    recording = true;
    recorded.clear();
}

std::vector<float> Audio::TakeRecording() {
    recording = false;
    return std::exchange(recorded, {});
}

// References to destroyed components go first, as the loop below uses each source directly. Mixing
// comes last, so the changes that sources make in this frame are heard in this frame's samples. It
// follows real time, not scaled time.
void Audio::AfterLateFrame() {
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    const Hearing hearing = CurrentHearing();
    for (const Ref<AudioSource>& source : sources) {
        RunGuarded(source, "sound", [&] { source->Update(hearing); });
    }
    if (device && device->render) MixIntoMemory(Time::RealDelta());
}

Hearing Audio::CurrentHearing() const {
    for (const Ref<AudioListener>& listener : std::views::reverse(listeners)) {
        // Checked again because this may be called between two clean-ups, when a listener is
        // already gone. With none left, the default Hearing is used.
        if (listener) return {listener->Owner().Position(), listener->Owner().Rotation()};
    }
    return {};
}

// Only whole frames can be rendered, so the fraction is carried over. At 48000 a second, a step of
// 1/256 s is due 187.5 frames: the first renders 187, the next 188, and the mix does not drift
// from the clock.
void Audio::MixIntoMemory(float seconds) {
    unmixed += static_cast<double>(seconds) * device->rate;
    const auto frames = static_cast<int>(unmixed);
    if (frames <= 0) return;
    unmixed -= frames;
    const size_t start = recording ? recorded.size() : 0;
    // Without a recording the samples are still rendered, since that is what moves the sources on;
    // the vector is then only a scratch buffer, emptied again below.
    if (!recording) recorded.clear();
    // Two floats a frame, one for each ear.
    recorded.resize(start + static_cast<size_t>(frames) * 2);
    device->render(device->device, recorded.data() + start, frames);
    if (!recording) recorded.clear();
}

void Audio::Enlist(AudioSource& source) {
    // Enlisting twice has no effect, so a source is updated once a frame.
    if (std::ranges::find(sources, Ref<AudioSource>(source)) == sources.end()) sources.emplace_back(source);
}
void Audio::Dismiss(AudioSource& source) { std::erase(sources, Ref<AudioSource>(source)); }

void Audio::Enlist(AudioListener& listener) {
    // Removed first so that it goes to the back even if already listed; CurrentHearing takes the
    // last one.
    Dismiss(listener);
    listeners.emplace_back(listener);
}
void Audio::Dismiss(AudioListener& listener) { std::erase(listeners, Ref<AudioListener>(listener)); }

void InstallAudio(Engine& engine) {
    // With Memory, the constructor does not try the speakers at all.
    engine.Add<Audio>(engine.Options().headless ? Audio::Output::Memory : Audio::Output::Speakers);
    engine.Types().Add<AudioSource>();
    engine.Types().Add<AudioListener>();
}

}  // namespace kerbside
