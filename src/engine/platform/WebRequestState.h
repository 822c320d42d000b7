#pragma once

#include <cstdio>
#include <filesystem>
#include <future>

#include "engine/platform/WebRequest.h"

namespace kerbside {

/// What a request knows so far. Only Web and WebRequest see it.
struct WebRequest::State {
    static constexpr long FirstHttpError = 400;

    std::string url;
    WebOptions options;
    bool post = false;
    std::string form;            ///< url-encoded fields of a POST
    std::filesystem::path file;  ///< where a download goes; empty to keep the body in memory
    std::filesystem::path partial;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out{nullptr, &std::fclose};

    std::string body;
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;
    size_t headerBytes = 0;
    long code = 0;
    int64_t received = 0;
    int64_t expected = -1;
    bool done = false;
    bool networkError = false;
    bool tooLarge = false;
    /// A whole download is being made safe on disk, off the main thread; it can no longer be aborted.
    std::future<std::string> settling;

    /// The reason for failing an answer beyond the size limit.
    std::string TooLarge() const { return "the answer is larger than " + std::to_string(options.maxBytes) + " bytes"; }
    /// Ends the request as a failure. Any partial download is removed.
    void Fail(std::string reason);
    /// Ends a request whose answer is in memory, or a failed download.
    void Finish();
    /// A download that arrived whole: flushes it to the disk and puts it in its place, on a thread of its own,
    /// since that can take longer than a frame. Settled() finishes the request once that is done.
    void Settle();
    bool IsSettling() const { return settling.valid(); }
    bool IsSettled() const { return settling.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Settled();
};

}  // namespace kerbside
