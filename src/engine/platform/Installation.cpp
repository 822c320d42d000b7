/*
 * Builds one tree of settings at construction, the shipped ones first and a file's overrides
 * merged over them. Setting and Override then reach that tree through the Installation held by the
 * running Engine, so both need an Engine that has one.
 */
#include "engine/platform/Installation.h"

#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"

namespace kerbside {
namespace {

Node ReadSettings(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) throw StartupError(text.Error());
    const Result<Node> settings = Json::Parse(*text);
    if (!settings) throw StartupError(file.string() + ": " + settings.Error());
    // A list or a bare number is valid JSON too, but has no names to override by.
    if (!settings->IsMap()) throw StartupError(file.string() + ": expected settings between { and }");
    return *settings;
}

bool AreOfOneKind(const Node& a, const Node& b) {
    return a.IsBool() == b.IsBool() && a.IsNumber() == b.IsNumber() && a.IsString() == b.IsString() &&
           a.IsList() == b.IsList() && a.IsMap() == b.IsMap();
}

}  // namespace

Installation::Installation(const EngineOptions& options) {
    if (const auto shipped = Resources::LoadData("settings")) settings = *shipped;

    const std::filesystem::path file = options.settings.empty() ? options.data / "settings.json" : options.settings;
    std::error_code unreachable;
    // Only the default file may be absent. One named in the options goes on to ReadSettings, which
    // throws when it cannot be read.
    if (options.settings.empty() && !std::filesystem::exists(file, unreachable)) return;

    const Node overrides = ReadSettings(file);
    for (const auto& [name, value] : overrides.Members()) {
        // Only the outermost kinds are compared: a number over a shipped text stops the start, but
        // a mismatch deeper inside a map is not noticed here. A name that the shipped settings
        // lack may have any kind.
        if (!settings[name].IsNull() && !AreOfOneKind(settings[name], value)) {
            throw StartupError(file.string() + ": " + name + ": expected a value like " + Json::Write(settings[name]));
        }
        settings.Edit(name).Merge(value);
    }
}

const Node& Installation::Setting(std::string_view name) {
    return Engine::Current().Get<Installation>().settings[name];
}

void Installation::Override(std::string_view name, Node value) {
    Engine::Current().Get<Installation>().settings.Set(name, std::move(value));
}

}  // namespace kerbside
