#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace kerbside {

enum class LoadMode { Single, Additive };

/// A requested load. It happens whole, at the end of a frame.
struct SceneLoad {
    bool allowActivation = true;  ///< while false, this load and those behind it wait
    bool done = false;

    float Progress() const { return done ? 1 : allowActivation ? 0 : 0.9f; }
};

/// Scenes are the files "scenes/<name>". Loads and unloads happen at the end of the frame, in the order of asking.
namespace Scenes {

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
/// Does nothing if the scene is not loaded by then, or is the only one.
void Unload(std::string name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// In the order of loading. The persistent objects are not a scene.
std::vector<std::string> LoadedNames();

/// The scene that new objects go into: the last one loaded singly, unless changed.
std::string ActiveName();
bool SetActive(std::string_view name);

/// Raised after a scene's create and enable hooks and before its starts.
Event<const std::string&, LoadMode>& Loaded();
Event<const std::string&>& Unloaded();

}  // namespace Scenes
}  // namespace kerbside
