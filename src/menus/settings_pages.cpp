/*
 * Keeps one page index and draws both pages and tabs from it, on enabling and after a tab click.
 * The two lists are matched by position, counted from 0, so they must be in the same order.
 */
#include "menus/settings_pages.h"

#include <algorithm>

#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(settings_pages) {
  c.field<&Self::pages>("pages");
  c.field<&Self::tabs>("tabs");
  c.field<&Self::page>("page");
  c.handler<&Self::show_page>("show_page");
}

void settings_pages::on_enable() { show_current(); }

void settings_pages::show_page(int number) {
  // A number outside the list leaves the current page in place; it is drawn again and the click
  // still sounds.
  if (number >= 0 && number < static_cast<int>(pages.size())) page = number;
  show_current();
  menu_ui::click();
}

void settings_pages::show_current() {
  // The registered field can hold a number beyond the list: with 4 pages, 7 becomes 3. The inner
  // max keeps the upper bound at 0 when there are no pages, since clamp needs its low bound not
  // above its high one.
  page = std::clamp(page, 0, std::max(static_cast<int>(pages.size()) - 1, 0));
  for (std::size_t i = 0; i < pages.size(); ++i) menu_ui::show(pages[i], static_cast<int>(i) == page);
  for (std::size_t i = 0; i < tabs.size(); ++i) menu_ui::light(tabs[i].get(), static_cast<int>(i) == page);
}

}  // namespace game
