#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/render/Picture.h"

namespace kerbside {

struct VideoFrame {
    double seconds = 0;  ///< when it is due, from the clip's start
    Picture picture;
};

/// An ".mp4" file read frame by frame into pictures. Opening loads the video libraries if they are not yet loaded. A
/// missing library, or a cut-off, damaged or oversized clip, is a failure and never a crash.
class VideoClip {
public:
    static constexpr int64_t LargestFile = int64_t{256} << 20;

    static Result<std::unique_ptr<VideoClip>> Open(const std::filesystem::path& file);
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;
    ~VideoClip();

    int Width() const;
    int Height() const;
    /// Seconds that one frame stays on show.
    double FrameSeconds() const;

    /// The next frame, or nothing at the clip's end.
    Result<std::optional<VideoFrame>> Next();
    /// Back to the first frame.
    Status Rewind();

private:
    struct Decoder;

    explicit VideoClip(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> decoder;
};

}  // namespace kerbside
