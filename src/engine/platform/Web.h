#pragma once

#include <memory>
#include <string>

#include "engine/platform/WebRequest.h"
#include "engine/scene/System.h"

namespace kerbside {

/// Web requests that never hold up a frame: the Engine owns this device, which moves every transfer on at the start of
/// each frame and finishes requests there. Only http and https go out, with the server's certificate always checked,
/// and only while the network is reachable (see Network.h). A `file:` address reads a local file instead, its path
/// taken from the baked assets when it is relative: "file:bundles/manifest.json", "file:///tmp/x.png".
class Web : public System {
public:
    Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;
    ~Web() override;

    static WebRequest Get(std::string url, WebOptions options = {});
    /// Sends the fields url-encoded, as a browser sends a form.
    static WebRequest PostForm(std::string url, const FormFields& fields, WebOptions options = {});
    /// Into `file` in the data folder (see DataFiles.h). It is written under a temporary name and takes the place of
    /// any earlier file only once it is whole, so a cut connection or a full disk leaves the earlier file as it was.
    static WebRequest Download(std::string url, std::string_view file, WebOptions options = {});

    void BeginFrame() override;

private:
    struct Transfers;

    static Web& Current();
    WebRequest Start(std::shared_ptr<WebRequest::State> state);

    std::unique_ptr<Transfers> transfers;
};

}  // namespace kerbside
