#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace kerbside {

/// A fault in a scene, asset or settings file. The message names the file and the place.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program cannot start: no display, a data folder in use, unreadable settings. The message is for the player.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown by dereferencing an empty Ref or Asset. The engine catches it at the hook, event or task boundary.
struct NullReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference();

/// A class's name as it is written in the source, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Why an operation on outside data gave no value.
struct Failure {
    std::string reason;
};

/// A value, or the reason that there is none. For failures that are expected: bad downloads, full disks.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : reason(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    const std::string& Error() const { return reason; }

    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }

private:
    std::optional<T> value;
    std::string reason;
};

/// The value of an operation that only succeeds or fails: `Status Save() { ...; return Success{}; }`.
struct Success {};
using Status = Result<Success>;

}  // namespace kerbside
