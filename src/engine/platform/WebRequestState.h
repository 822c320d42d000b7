#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/platform/WebRequest.h"

namespace kerbside {

/// What a request knows so far. Only Web and WebRequest see it.
struct WebRequest::State {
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
    long code = 0;
    int64_t received = 0;
    int64_t expected = -1;
    bool done = false;
    bool networkError = false;
    bool tooLarge = false;
    bool writeFailed = false;

    /// Ends the request as a failure. Any partial download is removed.
    void Fail(std::string reason);
    /// Ends the request; a download to a file is put in its place when it is whole.
    void Finish();
};

}  // namespace kerbside
