#pragma once

namespace kerbside {

class VehicleControl;

/// What the player's car reads of, and tells, the level it is driven in: the level's hub and HUD while a level runs.
/// Outside a level (garage, showroom) there is none, and the car shows steady hazard lights.
namespace CarLevel {

/// A level is running.
bool Exists();
/// The level has ended.
bool GameOver();
/// The car the player drives, or null.
VehicleControl* PlayerCar();
/// Every collision of the player's car forgives the rule it was about to break.
void ClearIgnoredRule();
/// The HUD's headlight button: 0 high beam, 1 dipped, 2 off.
void UpdateHeadlightButton(int state);
/// The HUD reports the engine as started; the tachometer rests at 0 until then.
bool EngineStarted();

}  // namespace CarLevel
}  // namespace kerbside
