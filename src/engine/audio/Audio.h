#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace kerbside {

class AudioListener;
class AudioSource;
class Engine;

/// The sound device. With speakers it plays on the system's device; when there is none, or in a headless run, it mixes
/// into memory at the pace of the frames, so sources start, end and loop just as they would be heard. Sources keep
/// playing while time is scaled down; silence the mixer to quiet them.
class Audio : public System {
public:
    enum class Output { Speakers, Memory };

    /// Frames a second of the mix in memory.
    static constexpr int MemoryRate = 48000;

    /// `device` names a device of the system; empty takes its default.
    explicit Audio(Output output, const std::string& device = {});
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio() override;

    /// Null when no engine runs or it has no sound.
    static Audio* Find();
    /// Counts up each time a sound context opens, so that buffers made for an earlier one are made again.
    static int Generation();

    /// True when it plays to a real device.
    bool HasDevice() const;
    /// True when sources play at all, to a device or into memory.
    bool IsMixing() const;
    int SampleRate() const;

    /// The listener's master level, 0..1.
    float Volume() const { return volume; }
    void SetVolume(float level);

    /// Keeps what is mixed into memory from now on: stereo frames, left sample first.
    void StartRecording();
    std::vector<float> TakeRecording();

    /// Where the active listener is now.
    Hearing CurrentHearing() const;

    void AfterLateFrame() override;

    // For the components.
    void Enlist(AudioSource& source);
    void Dismiss(AudioSource& source);
    void Enlist(AudioListener& listener);
    void Dismiss(AudioListener& listener);

private:
    struct Device;

    void MixIntoMemory(float seconds);

    std::unique_ptr<Device> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;  ///< the last one enabled hears
    float volume = 1;
    double unmixed = 0;  ///< frames of memory mix that are due but not yet made
    bool recording = false;
    std::vector<float> recorded;
};

/// Adds the Audio system and its components: speakers for a windowed run, memory for a headless one.
void InstallAudio(Engine& engine);

}  // namespace kerbside
