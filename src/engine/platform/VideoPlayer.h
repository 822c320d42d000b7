#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/VideoClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// Plays an ".mp4" clip into a texture, in step with real time, so that it runs on while the game is paused. An image
/// shows Output(). Prepare opens the clip and shows its first frame; Play prepares it if need be. A clip that cannot
/// play leaves the player stopped with Error() saying why.
///
///     player.SetFile("promo_0.mp4");
///     player.Play();
///     image.SetTexture(player.Output());
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type) {
        type.Field("file", &VideoPlayer::file)
            .Field("looping", &VideoPlayer::looping)
            .Field("onFinished", &VideoPlayer::onFinished)
            .Method("Play", &VideoPlayer::Play)
            .Method("Stop", &VideoPlayer::Stop);
    }

    VideoPlayer();
    ~VideoPlayer() override;

    /// A path; a relative one is in the data folder. Changing it stops the player.
    const std::string& File() const { return file; }
    void SetFile(std::string path);
    bool Looping() const { return looping; }
    void SetLooping(bool loop) { looping = loop; }

    Status Prepare();
    bool IsPrepared() const { return clip != nullptr; }
    void Play();
    /// Stops and goes back to the first frame.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Played to its end without looping.
    bool IsFinished() const { return finished; }
    const std::string& Error() const { return error; }
    /// Null until prepared; then the same texture for as long as the file stays.
    const Asset<Texture>& Output() const { return output; }
    /// Seconds into the clip.
    double Position() const { return position; }
    /// Raised when the clip has played to its end without looping.
    Event<>& OnFinished() { return onFinished; }

private:
    static constexpr int MostFramesPerStep = 8;  ///< decoded in one frame of the game, to catch up after a stall

    void OnFrame() override;
    Status Restart();
    Status ShowDueFrames();
    /// Stops, and keeps the reason for Error().
    Failure Fail(const std::string& reason);

    std::string file;
    bool looping = false;
    Event<> onFinished;

    std::unique_ptr<VideoClip> clip;
    std::optional<VideoFrame> next;  ///< decoded and not yet on show
    Asset<Texture> output;
    double position = 0;
    double ends = 0;  ///< when the last frame read so far goes off show
    bool playing = false;
    bool finished = false;
    std::string error;
};

}  // namespace kerbside
