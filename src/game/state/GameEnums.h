#pragma once

// Enumerations that the settings store keeps by name, so their members' names are part of the saved data.

namespace kerbside {

enum class GameMode { Academy, Open_World };

enum class MENUSTATE { Academy_Menu, FreeDrive_Menu, Rewards, Shop_Menu, MoreGames_Menu, Setings };

enum class ACADEMYDIFFICULTY { NOVICE, SKILLED, SEASONED, PROFICIENT, ADVANCED, EXPERT };

enum class VehicleCategory {
    SUV,
    SPORTS,
    _911,
    SAVAGE,
    HATCHBACK,
    CONCEPT,
    TRUCKS,
    MUSCLE,
    SEDAN,
    VINTAGE,
    BUS,
    HOTROD
};

enum class ControlType { STEERING, TOUCHBUTTONS };

/// Which hand's set of HUD controls is in use.
enum class DrivingType { LEFTHAND, RIGHTHAND };

enum class FreeDriveModes { Day };

enum class RaceModes { SKILLED, SEASONED };

/// Experience thresholds of the skill titles.
enum class SkillLevel { ROOKIE = 0, TALENTED = 5, SKILLED = 10, SENIOR = 15, EXPERIENCED = 20 };

/// The section that the shop opens on.
enum class StorePreference { CARPACKS, COINS, BLUEPRINTS };

}  // namespace kerbside
