#pragma once
// The texts that code writes on labels, as keys of the language files (a
// scene's own labels carry their key as their first text instead). Every
// language file holds each of them; a test checks it.
#include <array>
#include <string_view>

namespace game::shown_texts {

inline constexpr const char* kLoading = "LOADING ...";  // the loading label's dots step by step
inline constexpr const char* kLoading1 = "LOADING .";
inline constexpr const char* kLoading2 = "LOADING ..";
inline constexpr const char* kDone = "DONE";
inline constexpr const char* kRateUs = "RATE US";
inline constexpr const char* kMoreGames = "MORE GAMES";
inline constexpr const char* kUpgraded = "UPGRADED";
inline constexpr const char* kLinkFailed = "This page could not be opened. Is a web browser installed?";
inline constexpr const char* kLinkOffline = "Network use is turned off in the settings.";
inline constexpr const char* kScreenshotSaved = "SCREENSHOT SAVED";  // the F12 note, over the file's path
inline constexpr const char* kScreenshotNotSaved = "SCREENSHOT NOT SAVED";
// A lost mission's reason and its tip for the next try.
inline constexpr const char* kKilled = "You were killed.";
inline constexpr const char* kRideFailed = "The enemy still held out when your ride passed.";
inline constexpr const char* kTipHeadShot = "Tip: a head shot kills at once and pays 5 coins more.";
inline constexpr const char* kTipScope =
    "Tip: far soldiers are easier through the scope. Drag the zoom strip to zoom in.";
inline constexpr const char* kTipAirStrike = "Tip: an air strike clears a crowd and brings down helicopters.";
inline constexpr const char* kTipRocket = "Tip: only a rocket stops a humvee. Switch to the launcher with WEAPON.";
inline constexpr const char* kTipMedKitLeft = "Tip: MED KIT heals you fully, and you still had one.";
inline constexpr const char* kTipBuyMedKits = "Tip: buy med kits in SUPPLIES before the next try.";

// The settings: no frame cap, and the rebinding screen's names of mouse inputs.
inline constexpr const char* kNoLimit = "NO LIMIT";
inline constexpr const char* kMouseLeft = "MOUSE LEFT";
inline constexpr const char* kMouseRight = "MOUSE RIGHT";
inline constexpr const char* kMouseMiddle = "MOUSE MIDDLE";
inline constexpr const char* kWheelUp = "WHEEL UP";
inline constexpr const char* kWheelDown = "WHEEL DOWN";

inline constexpr std::array<const char*, 25> kAll = {kLoading,     kLoading1,        kLoading2,           kDone,
                                                     kRateUs,      kMoreGames,       kUpgraded,           kLinkFailed,
                                                     kLinkOffline, kScreenshotSaved, kScreenshotNotSaved, kKilled,
                                                     kRideFailed,  kTipHeadShot,     kTipScope,           kTipAirStrike,
                                                     kTipRocket,   kTipMedKitLeft,   kTipBuyMedKits,      kNoLimit,
                                                     kMouseLeft,   kMouseRight,      kMouseMiddle,        kWheelUp,
                                                     kWheelDown};

}  // namespace game::shown_texts
