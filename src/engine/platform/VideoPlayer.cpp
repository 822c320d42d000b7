/*
 * Plays a clip by comparing a running clock, `position`, with the time stamp of one frame decoded
 * ahead, `next`. Prepare opens the clip and makes the texture, OnFrame advances the clock, and
 * ShowDueFrames uploads what has come due. An empty `next` while a clip is open means that its end
 * was read. Errors go through Fail, which drops the clip, so a later Play opens it afresh.
 */
#include "engine/platform/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

namespace kerbside {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetFile(std::string path) {
    if (path == file) return;
    file = std::move(path);
    clip.reset();
    next.reset();
    // The next Prepare makes a new texture, so whoever shows the old one must ask for Output()
    // again.
    output = nullptr;
    playing = finished = false;
    error.clear();
}

Status VideoPlayer::Prepare() {
    if (clip) return Success{};
    const bool relative = !file.starts_with('/');
    const Result<std::filesystem::path> path = relative ? DataFiles::PathOf(file) : std::filesystem::path(file);
    if (!path) return Fail(path.Error());
    Result<std::unique_ptr<VideoClip>> opened = VideoClip::Open(*path);
    if (!opened) return Fail(opened.Error());
    clip = std::move(*opened);
    if (const Status restarted = Restart(); !restarted) return restarted;
    // Restart succeeds only with a frame in `next`, so it can be read here without a test.
    output = Asset<Texture>::Make(next->picture);
    if (const Status shown = ShowDueFrames(); !shown) return shown;
    error.clear();
    return Success{};
}

void VideoPlayer::Play() {
    if (!clip && !Prepare()) return;
    if (finished) {
        if (!Restart()) return;
        finished = false;
    }
    playing = true;
}

void VideoPlayer::Stop() {
    playing = finished = false;
    if (clip && Restart()) (void)ShowDueFrames();
}

/// Back to the clip's start, with its first frame decoded.
Status VideoPlayer::Restart() {
    position = ends = 0;
    if (const Status rewound = clip->Rewind(); !rewound) return Fail(rewound.Error());
    Result<std::optional<VideoFrame>> first = clip->Next();
    if (!first) return Fail(first.Error());
    if (!*first) return Fail(file + " has no frames");
    next = std::move(**first);
    return Success{};
}

/// Shows the latest frame that is due, and reads the one after it.
Status VideoPlayer::ShowDueFrames() {
    // At 25 frames a second, with `next` at 0.20 and `position` at 0.30, the frames at 0.20, 0.24
    // and 0.28 are uploaded and 0.32 waits. If the limit is reached first, the rest follow in
    // later steps.
    for (int decoded = 0; next && next->seconds <= position && decoded < MostFramesPerStep; ++decoded) {
        ends = next->seconds + clip->FrameSeconds();
        if (output) output->Update(std::move(next->picture));
        Result<std::optional<VideoFrame>> following = clip->Next();
        if (!following) return Fail(following.Error());
        next = std::move(*following);
    }
    return Success{};
}

void VideoPlayer::OnFrame() {
    if (!playing) return;
    position += Time::RealDelta();
    if (!ShowDueFrames()) return;
    // The last frame gets its full time: one due at 2.00 that lasts 0.04 ends the clip at 2.04.
    if (next || position < ends) return;
    if (looping) {
        if (Restart()) (void)ShowDueFrames();
        return;
    }
    playing = false;
    // The state is settled before the event is raised, so a handler that calls Play starts the
    // clip again from the beginning.
    finished = true;
    onFinished();
}

Failure VideoPlayer::Fail(const std::string& reason) {
    error = reason;
    playing = false;
    clip.reset();
    next.reset();
    Log::Warning("{}", reason);
    return Failure{reason};
}

}  // namespace kerbside
