/*
 * Decides whether a gate is open. A stored dev_rel opens it at once; otherwise today's date is
 * compared with the release date, and the country is asked last. An opening is stored in dev_rel,
 * which the derived gates share, while dev_release_flag leads to the flag each keeps in memory.
 */
#include "menus/read_date_base.h"

#include <ctime>
#include <tuple>

#include "core/PrefKeys.h"
#include "menus/preloadingscene.h"

namespace game {

FARSHOT_REGISTER(read_date_base) {
  c.field<&Self::date>("date");
  c.field<&Self::month>("month");
  c.field<&Self::year>("year");
  c.field<&Self::expected_date>("expected_date");
  c.field<&Self::expected_month>("expected_month");
  c.field<&Self::expected_year>("expected_year");
}

bool& read_date_base::dev_release_flag() {
  // Static so that the returned reference outlives the call; a derived gate overrides this with
  // its own flag.
  static bool unused = false;
  return unused;
}

bool read_date_base::country_allowed() {
  return preloadingscene::ignore_country || get(keys::which_country) != kExcludedCountry;
}

void read_date_base::read_and_compare() {
  if (!has(keys::dev_rel)) set(keys::dev_rel, 0);
  if (get(keys::dev_rel) != 0) {
    dev_release_flag() = true;
    return;
  }
  if (today_for_tests) {
    std::tie(date, month, year) = std::tuple((*today_for_tests)[0], (*today_for_tests)[1], (*today_for_tests)[2]);
  } else {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    date = utc.tm_mday;
    // The tm structure counts months from 0 and years from 1900, so May 2016 arrives as 4 and 116.
    month = utc.tm_mon + 1;
    year = utc.tm_year + 1900;
  }
  compare_to_release();
}

void read_date_base::compare_to_release() {
  // Tuples compare year, then month, then day: 27 May 2016 is before 28 May 2016 and stays shut,
  // while the 28th itself passes.
  if (std::tuple(year, month, date) < std::tuple(expected_year, expected_month, expected_date)) {
    dev_release_flag() = false;
    return;
  }
  // In the excluded country the flag keeps its value and nothing is stored, so a later check asks
  // again.
  if (country_allowed()) {
    dev_release_flag() = true;
    set(keys::dev_rel, 1);
  }
}

}  // namespace game
