#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace kerbside {

enum class Severity { Info, Warning, Error, Alert, Fault };

/// Info, warnings and errors are the game's own messages and can be switched off. The other two are always reported:
/// an alert is trouble that the player must hear of, and a fault is a defect of ours (an exception that reached the
/// engine's net, or broken content), which fails any test.
namespace Log {

void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Fault, fmt::format(format, std::forward<Args>(args)...));
}

bool IsEnabled();
void SetEnabled(bool enabled);
/// Messages below this severity are not printed, though listeners still hear them. It starts at Warning.
void SetConsoleLevel(Severity level);

/// Hears every message for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Severity, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Severity, std::string_view);
    Callback callback;
};

}  // namespace Log
}  // namespace kerbside
