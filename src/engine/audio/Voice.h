#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace kerbside {

class AudioClip;
class SoundGenerator;

/// The listener's position and heading, which positional sources are heard from.
struct Hearing {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Where and how loud a voice sounds, as the listener hears it.
struct Placement {
    float gain = 1;   ///< amplitude factor
    float pitch = 1;  ///< playback rate factor
    bool spatial = false;
    Vec3 direction{0, 0, 1};  ///< from the listener, in the listener's frame (+Z ahead); used when spatial
};

/// One sound on the device: a device source playing a clip or streaming a generator. Without a sound context it is
/// silent and never plays. A clip that is still being decoded starts at the first Refill after it is done, counting
/// as playing meanwhile.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// A flat voice plays straight to both ears at full level; any other is placed around the listener.
    void Play(Asset<AudioClip> clip, bool loop, bool flat);
    void Stream(std::shared_ptr<SoundGenerator> generator, bool flat);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip or stream.
    float Time() const;
    void SetTime(float seconds);
    void SetLoop(bool loop);

    void Place(const Placement& placement);
    /// Tops up a stream's queue, or starts a clip once decoded; call once a frame.
    void Refill();

private:
    void Queue(unsigned buffer);
    void StartOnceDecoded();

    unsigned source = 0;
    Asset<AudioClip> clip;
    std::shared_ptr<SoundGenerator> generator;
    std::vector<unsigned> streamBuffers;
    int64_t streamedFrames = 0;  ///< sample frames generated, of which the queued ones are still to play
    bool streaming = false;
    bool flat = true;
    bool looping = false;
    // Until the clip is decoded: whether it is to start, whether it was paused meanwhile, and where it is to begin.
    bool waiting = false;
    bool pausedWaiting = false;
    float startAt = 0;  ///< seconds
};

}  // namespace kerbside
