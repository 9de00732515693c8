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

inline constexpr std::array<const char*, 11> kAll = {kLoading,     kLoading1,        kLoading2,          kDone,
                                                     kRateUs,      kMoreGames,       kUpgraded,          kLinkFailed,
                                                     kLinkOffline, kScreenshotSaved, kScreenshotNotSaved};

}  // namespace game::shown_texts
