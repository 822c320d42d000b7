#pragma once

#include <string>

namespace kerbside {

class Collider;
class GamePlayManager;
class UIManager;
class VehicleControl;

/// The standard steps with which a rule zone answers a broken or a followed rule. Each zone calls the steps its
/// rule needs, in its own order; every step skips itself when the level hub or the HUD it needs is missing.
///
///     RuleSteps::Penalty(VeskGameConstants::RoadSignsCoinsPenalty());   // coins, level deductions
///     RuleSteps::Count();
///     RuleSteps::NotifyPenalty(penalty, reason);                         // with no coins: a stern instructor
namespace RuleSteps {

GamePlayManager* Hub();
UIManager* Hud();

/// True in free drive, where gated zones neither charge, count nor notify.
bool FreeDrive();

/// Takes `penalty` coins from the wallet and adds them to the level's deductions.
void Penalty(int penalty);
/// Takes `penalty` coins from the wallet only.
void Charge(int penalty);
/// Adds `penalty` to the level's deductions only.
void Deduct(int penalty);
/// One more broken rule for the level.
void Count();
/// A penalty notification; with the zero penalties it only turns the instructor stern.
void NotifyPenalty(int penalty, const std::string& reason);
/// The hub's bookkeeping of an ignored rule; `seconds` is how long its notification stands.
void MarkIgnored(int seconds = 5);
/// Refreshes the health display, ends the lesson when the health is gone, and first empties it when `instantLoss`.
void CheckHealth(bool instantLoss);

/// Pays `reward` coins.
void Pay(int reward);
/// Race points, with the floating points text when the scene has one.
void Points(int points);
/// Adds `reward` to the level's and the lifetime's road-sign earnings.
void Total(int reward);
/// The reward notification: the coins and the reason, and a happy instructor.
void NotifyReward(int reward, const std::string& reason);

/// Sets the instructor's mood directly ("Happy" or "Stern").
void Mood(const std::string& mood);
/// Sends a text to the HUD's notification panel.
void Tell(const std::string& message);

/// The car a contact belongs to: its collider sits two levels below the car's controller.
VehicleControl* CarOfContact(const Collider& collider);
/// The nearest car controller among the collider's parents.
VehicleControl* CarAbove(const Collider& collider);
/// The hub's car, or else the first car controller in the scene.
VehicleControl* AnyCar();

}  // namespace RuleSteps
}  // namespace kerbside
