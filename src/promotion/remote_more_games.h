#pragma once
// The promotional link of one of the maker's accounts on the first server.
// A failed fetch is retried after the next scene load.
#include "promotion/remote_more_games_base.h"

namespace game {

enum class account_is {
  account_1,
  account_2,
  account_3,
  account_4,
  account_5,
  account_6,
  account_7,
  account_8,
  account_9,
  account_10,
  account_11,
  account_12,
  account_13,
  account_14,
  account_15
};

class remote_more_games : public remote_more_games_base {
  FARSHOT_COMPONENT(remote_more_games, remote_more_games_base)
 public:
  static constexpr int kAccounts = 15;
  account_is account_name_is = account_is::account_1;
  bool can_fetch_url = false;
  bool once_in_life = true;

  remote_more_games();
  void OnLevelFinishedLoading() override;

 protected:
  int account_index() const override { return static_cast<int>(account_name_is); }
  void fetched(bool ok) override;
  void note_fetch() override { once_in_life = false; }
};

}  // namespace game
