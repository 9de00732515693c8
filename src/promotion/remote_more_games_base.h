#pragma once
// What both promotional fetchers share: choose an account's address prefix,
// fetch prefix + 1, 2 or 3 + ".html" and hear about every scene load. A
// successful answer becomes links::more_games_link1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"
#include "promotion/PromoFetch.h"

namespace game {

class remote_more_games_base : public engine::Component {
  FARSHOT_COMPONENT(remote_more_games_base, engine::Component)
 public:
  std::string serverUrl;
  std::string account_string;
  // Configuration: the address prefix of each account, in the enum's order.
  std::vector<std::string> account_prefixes;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void start() override;

  void fetch_new_url();
  void MoreApps();
  virtual void OnLevelFinishedLoading() {}

 protected:
  virtual int account_index() const { return 0; }
  virtual void fetched(bool) {}
  // First fetch of this component (the derived class keeps its own flag).
  virtual void note_fetch() {}
  void choose_account();
  static std::vector<std::string> prefixes(const std::string& server, const char* code_stem, int count);

 private:
  engine::Routine WaitForRequest(std::shared_ptr<PromoFetch::Job> job);
  std::uint64_t routine_ = 0;
  std::uint64_t scene_loaded_ = 0;
  bool started_ = false;
};

}  // namespace game
