#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

/// The older screens' garage buttons show one of nine of the town's cars, the pictures "1" to "9" of one folder.
namespace GaragePictures {

constexpr int Count = 9;
constexpr std::string_view Folder = "art/older/cars/";

/// One of the pictures, picked by the run's random source, or none when it is missing.
Asset<Sprite> AnyCar(const std::string& folder = std::string(Folder));

}  // namespace GaragePictures
}  // namespace kerbside
