/*
 * Prints messages to stderr by severity and passes them to the registered listeners. A listener is
 * held by address from construction to destruction, which is why it cannot be copied.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/EnumNames.h"

namespace kerbside::Log {
namespace {

bool enabled = true;
bool notifying = false;
Severity consoleLevel = Severity::Warning;
std::vector<Listener*> listeners;

}  // namespace

void Write(Severity severity, std::string_view message) {
    if (!enabled && severity < Severity::Alert) return;
    if (severity >= consoleLevel) std::fputs(fmt::format("{}: {}\n", EnumName(severity), message).c_str(), stderr);

    // A listener that logs must not hear itself.
    if (std::exchange(notifying, true)) return;
    // Goes by index and reads the size afresh, since a callback may create a listener and make the
    // vector reallocate.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->callback(severity, message);
    notifying = false;
}

bool IsEnabled() { return enabled; }
void SetEnabled(bool on) { enabled = on; }
void SetConsoleLevel(Severity level) { consoleLevel = level; }

Listener::Listener(Callback callback) : callback(std::move(callback)) { listeners.push_back(this); }
Listener::~Listener() { std::erase(listeners, this); }

}  // namespace kerbside::Log
