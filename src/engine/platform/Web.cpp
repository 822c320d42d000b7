/*
 * Starts web requests and hands them to Transfers, which finishes them later. Get, PostForm and
 * Download each fill a shared State, and Start sorts it: file addresses and refusals are queued
 * with Later, the rest goes to curl with Send. Nothing finishes inside these calls, so a caller
 * can treat a bad address like a failed transfer. BeginFrame has to run each frame, as Pump is
 * what moves requests on.
 */
#include "engine/platform/Web.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Strings.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Network.h"
#include "engine/platform/WebTransfers.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;
using State = WebRequest::State;

constexpr std::string_view FileScheme = "file:";

void StartCurlOnce() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) throw StartupError("the web library cannot start");
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string FormEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // A negative char would be undefined for isalnum. As bytes, é in UTF-8 gives %C3%A9, and
        // "a b&" gives a+b%26.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

Web::Web() {
    // Before Transfers, whose curl multi handle is made as it is constructed.
    StartCurlOnce();
    transfers = std::make_unique<Transfers>();
}

Web::~Web() = default;

Web& Web::Current() { return Engine::Current().Get<Web>(); }

WebRequest Web::Get(std::string url, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    return Current().Start(std::move(state));
}

WebRequest Web::PostForm(std::string url, const FormFields& fields, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    for (const auto& [name, value] : fields) {
        // Every field adds at least its '=', so the form is empty only before the first one.
        if (!state->form.empty()) state->form += '&';
        state->form += FormEncoded(name) + '=' + FormEncoded(value);
    }
    state->post = true;
    return Current().Start(std::move(state));
}

WebRequest Web::Download(std::string url, std::string_view file, WebOptions options) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->options = options;
    Result<fs::path> path = DataFiles::PathOf(file);
    // A refused name becomes a request that fails on a later frame, as other refusals do.
    if (!path) {
        Current().transfers->Later(state, path.Error());
        return WebRequest(state);
    }
    state->file = *path;
    return Current().Start(std::move(state));
}

WebRequest Web::Start(std::shared_ptr<State> state) {
    const WebRequest request(state);
    auto refuse = [&](std::string reason) { transfers->Later(state, std::move(reason)); };
    // Ahead of the network check, so local files are read offline too.
    if (ToLower(state->url).starts_with(FileScheme)) {
        transfers->Later(state);
        return request;
    }
    if (!IsWebAddress(state->url)) {
        refuse("only http, https and file addresses are fetched: " + state->url);
        return request;
    }
    if (!Network::IsReachable()) {
        refuse("the network is not reachable");
        return request;
    }
    if (!state->file.empty()) {
        // Beside the final file, x.png.partial for x.png, so that the rename at the end stays
        // within one folder.
        state->partial = fs::path(state->file) += ".partial";
        std::error_code ignored;
        fs::create_directories(state->file.parent_path(), ignored);
        state->out.reset(std::fopen(state->partial.c_str(), "wb"));
        if (!state->out) {
            refuse("cannot write " + state->file.string() + ": " + std::strerror(errno));
            // Nothing was opened here, so Finish must not remove a file of that name.
            state->partial.clear();
            return request;
        }
    }
    transfers->Send(std::move(state));
    return request;
}

void Web::BeginFrame() { transfers->Pump(); }

}  // namespace kerbside
