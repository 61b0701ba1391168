/*
 * Holds compile-time constants only, so including it adds no state and no start-up order to
 * respect. The strings are lookup names: changing a value here means changing the same name
 * wherever the animation, panel or scene is defined.
 */
#pragma once
// Constants shared by the shell and the games: the bot-strength range, animation
// parameter names, panel and scene names.
#include <cstdint>
#include <string_view>

namespace Brimo {

struct GameConst {
    static constexpr int minStateBot = 0;
    static constexpr int maxStateBot = 2;

    // The constants are string_view, which does not convert to std::string implicitly; code that
    // joins one into a message has to construct the string first.
    static constexpr std::string_view IDLE_BLEND_ANIMATION_KEY = "IdleBlend";
    static constexpr std::string_view SPEED_ANIMATION_KEY = "Speed";
    // The main and the hand attack share the string "Attack", so setting either key drives the
    // same parameter. The two cannot be told apart by name.
    static constexpr std::string_view MAIN_ATTACK_ANIMATION_KEY = "Attack";
    static constexpr std::string_view HAND_ATTACK_ANIMATION_KEY = "Attack";
    static constexpr std::string_view SURPRISE_ANIMATION_KEY = "Surprise";
    static constexpr std::string_view VENT_DOWN_ANIMATION_KEY = "VentDown";
    static constexpr std::string_view VENT_DOWN_BLEND_ANIMATION_KEY = "VentDownBlend";
    static constexpr std::string_view VENT_UP_BLEND_ANIMATION_KEY = "VentUpBlend";
    static constexpr std::string_view VENT_UP_ANIMATION_KEY = "VentUp";
    static constexpr std::string_view SCARE_ANIMATION_KEY = "Scare";
    static constexpr std::string_view DIE_ANIMATION_KEY = "Die";
    // The value does not follow the constant's name here: the key says DIE and the string says
    // "DeathMode". Search for the string as well as the constant when tracing a use.
    static constexpr std::string_view DIE_ANIMATION_MODE_KEY = "DeathMode";
    static constexpr std::string_view ATTACK_ANIMATION_MODE_KEY = "AttackMode";
    static constexpr std::string_view WIN_ANIMATION_KEY = "Win";
    static constexpr std::string_view LOSE_ANIMATION_KEY = "Lose";
    static constexpr std::string_view PATROL_ANIMATION_KEY = "Patrol";
    static constexpr std::string_view PATROL_MULT_ANIMATION_KEY = "PatrolMult";
    static constexpr std::string_view SPEED_MULT_ANIMATION_KEY = "SpeedMult";
    static constexpr std::string_view ATTACK_SPEED_MULT_ANIMATION_KEY = "AttackSpeedMult";
    static constexpr std::string_view DEATH_BY_LASER_ANIMATION_KEY = "DeathByLaser";
    static constexpr std::string_view PET_WALK_ANIMATION_KEY = "Walk";
    static constexpr std::string_view PET_IDLE_ANIMATION_KEY = "Idle";
    static constexpr std::string_view PET_SHOWN_ANIMATION_KEY = "ShowUp";

    static constexpr float CLEAN_DEATH_TIME = 0;
    // These counts are 16-bit, but arithmetic on them is done in int: HAT_COUNT + SKIN_COUNT is an
    // int of 20.
    static constexpr std::int16_t HAT_COUNT = 10;
    static constexpr std::int16_t SKIN_COUNT = 10;
    static constexpr std::int16_t BACKPACK_COUNT = 10;
    static constexpr std::int16_t PET_COUNT = 5;

    static constexpr std::string_view PANEL_ACCESSORIES = "Accessories";
    static constexpr std::string_view PANEL_SHOP = "Shop";
    // Some panel strings end in "Scene" although the constants are grouped as panels; the exact
    // string is what counts.
    static constexpr std::string_view PANEL_CHEST = "ChestScene";
    static constexpr std::string_view PANEL_PET_ADOPTION = "PetAdoptScene";
    static constexpr std::string_view PANEL_PAUSE = "Pause";
    static constexpr std::string_view PANEL_ABILITIES = "AbilitiesPanel";
    static constexpr std::string_view PANEL_WEAPON_RANDOM = "WeaponRandom";
    static constexpr std::string_view PANEL_SETTING = "Setting";
    static constexpr std::string_view PANEL_NOT_ENOUGH = "NotEnough";
    static constexpr std::string_view PANEL_PURCHASED = "Purchased";
    static constexpr std::string_view PANEL_CLEAUP = "CleanUp";
    static constexpr std::string_view PANEL_OBTAIN_ITEM = "ObtainItem";
    static constexpr std::string_view PANEL_OBTAIN_GOLD = "ObtainGold";
    static constexpr std::string_view SCENE_LOADING = "Loading";
};

} // namespace Brimo
