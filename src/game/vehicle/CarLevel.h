#pragma once

namespace kerbside {

class VehicleControl;
class Cars;

/// What the player's car reads of, and tells, the level it is driven in. The level's hub registers itself while it
/// runs; outside a level (garage, showroom) there is none, and the car shows steady hazard lights.
class CarLevel {
public:
    virtual ~CarLevel() = default;

    /// The running level, or null.
    static CarLevel* Current() { return current; }
    static void Set(CarLevel* level) { current = level; }
    static void Clear(CarLevel* level) {
        if (current == level) current = nullptr;
    }

    /// The level has ended.
    virtual bool GameOver() const = 0;
    /// The car the player drives, or null.
    virtual VehicleControl* PlayerCar() const = 0;
    /// Every collision of the player's car forgives the rule it was about to break.
    virtual void ClearIgnoredRule() {}
    /// The HUD's headlight button: 0 high beam, 1 dipped, 2 off.
    virtual void UpdateHeadlightButton(int /*state*/) {}
    /// The HUD reports the engine as started; the tachometer rests at 0 until then.
    virtual bool EngineStarted() const { return true; }

private:
    static inline CarLevel* current = nullptr;
};

}  // namespace kerbside
