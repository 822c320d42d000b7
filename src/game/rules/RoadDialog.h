#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace kerbside {

class DialogInstance;

/// Opens one of the road's popups (speed camera, red light, toll, weigh station, brake failure) by template name.
/// These stop the game or the car until they close, so whatever closes them lets play go on: `Ok` runs `ok`, any
/// other close runs `other`, which must give the time and the car back. Without a dialog manager in the scene the
/// popup counts as confirmed at once.
namespace RoadDialog {

Ref<DialogInstance> Show(const std::string& templateName, const std::string& text, std::function<void()> ok,
                         std::function<void()> other);

}  // namespace RoadDialog
}  // namespace kerbside
