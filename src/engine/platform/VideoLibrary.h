#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace kerbside {

/// The video decoding libraries, loaded at run time on first use, so that the game starts, and runs every scene but
/// a clip, without them. Only the clip code includes this.
struct VideoLibrary {
    decltype(&av_find_input_format) findInputFormat;
    decltype(&avformat_open_input) openInput;
    decltype(&avformat_find_stream_info) findStreamInfo;
    decltype(&av_find_best_stream) findBestStream;
    decltype(&av_read_frame) readFrame;
    decltype(&av_seek_frame) seekFrame;
    decltype(&avformat_close_input) closeInput;

    decltype(&avcodec_alloc_context3) allocContext;
    decltype(&avcodec_free_context) freeContext;
    decltype(&avcodec_parameters_to_context) parametersToContext;
    decltype(&avcodec_open2) openCodec;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&avcodec_flush_buffers) flushBuffers;
    decltype(&av_packet_alloc) allocPacket;
    decltype(&av_packet_free) freePacket;
    decltype(&av_packet_unref) unrefPacket;

    decltype(&av_frame_alloc) allocFrame;
    decltype(&av_frame_free) freeFrame;
    decltype(&av_dict_set) setOption;
    decltype(&av_dict_free) freeOptions;
    decltype(&av_log_set_level) setLogLevel;

    decltype(&sws_getCachedContext) scaler;
    decltype(&sws_scale) scale;
    decltype(&sws_freeContext) freeScaler;

    /// The shared libraries' file names, in the order of loading: utilities, codecs, formats, scaling.
    static std::vector<std::string> FileNames();
    /// Loads from these files; a missing file or function is a failure.
    static Result<std::shared_ptr<const VideoLibrary>> Load(const std::vector<std::string>& files);
    /// Loaded once, at the first call, and kept for the run.
    static Result<std::shared_ptr<const VideoLibrary>> Shared();

    std::vector<std::shared_ptr<void>> handles;
};

}  // namespace kerbside
