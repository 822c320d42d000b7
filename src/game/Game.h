#pragma once

namespace kerbside {

class Engine;

/// Adds the devices, the kits and the game's own types to a fresh engine.
void InstallGame(Engine& engine);

/// Asks for the first scene, which the first frame loads.
void StartGame();

}  // namespace kerbside
