#pragma once
// The promotional link of one of the maker's accounts on the second server,
// fetched again (with the account chosen again) after every scene load.
#include "promotion/remote_more_games_base.h"

namespace game {

enum class account_is_global : int {};  // 0 to 24: an index into account_prefixes

class remote_more_games_global : public remote_more_games_base {
  FARSHOT_COMPONENT(remote_more_games_global, remote_more_games_base)
 public:
  static constexpr int kAccounts = 25;
  account_is_global account_name_is{0};

  remote_more_games_global();
  void OnLevelFinishedLoading() override;

 protected:
  int account_index() const override { return static_cast<int>(account_name_is); }
  void fetched(bool) override {}  // errors are ignored: the next load fetches anyway
};

}  // namespace game
