#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kerbside {

/// Starts every level: the level's scenes are queued and the loading screen opens; the screen loads the first
/// queued scene alone and the others on top of it once its bar is far enough.
class LoadingMultipleScenes {
public:
    static constexpr std::string_view SceneLoaderName = "LoadingParts";
    static inline std::deque<std::string> m_SceneNamesPendingLoad;
    /// The scenes of the level started last, for a restart.
    static inline std::vector<std::string> LastLevelScenes;

    static void LoadScenes(const std::vector<std::string>& sceneNames);
    /// Loads every queued scene, the first singly. Asynchronously, the loads wait to be let in until all are ready,
    /// followed by the loading screen.
    static void LoadLevels(bool isAsync);
};

}  // namespace kerbside
