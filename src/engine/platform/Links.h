#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"

namespace kerbside {

/// Opens web and store addresses with the system's handler: the browser or the store. Other schemes are refused, so
/// a link from outside data cannot start a program. A headless run opens nothing and only keeps the list.
class Links : public System {
public:
    explicit Links(bool headless) : headless(headless) {}

    /// http, https and the stores' own schemes.
    static bool IsOpenable(std::string_view url);
    /// False when the address is refused or the system could not open it.
    static bool Open(std::string_view url);
    /// Everything opened, or in a headless run recorded, in order.
    static const std::vector<std::string>& Opened();

private:
    static Links& Current();

    bool headless;
    std::vector<std::string> opened;
};

}  // namespace kerbside
