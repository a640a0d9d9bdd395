#pragma once
// One crop plot of the backyard: empty, growing (picture by stage, bar and time left),
// then ripe, pest-ridden or full of gold beans until the player taps it. The plot's record
// ("Land" + index) keeps the crop, its ripe moment and, once it ripened, how it turned out.
//
// Template component "Land" on the plot node; its children by name: "Icon" (the crop),
// the state objects "Seed", "Grow", "Reap", "Pest", "Gold", "Seeding" (those with a Button
// take the plot's taps in their state), "Gold/GoldIcon", "Slider" with "Slider/Fill" (a
// filled Image) and "Slider/Time".
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/records/LandData.h"
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class CropHindle;
class Farm;

class Land : public eng::Component {
 public:
  enum class State { Seed = 0, Grow = 1, Reap = 2, Pest = 3, Gold = 4, Seeding = 5 };
  static constexpr const char* kSeedSixTime = "SeedSixTime";

  int landIndex = 0;
  std::array<eng::Node*, 6> stateObjs{};
  eng::Node* sliderObj = nullptr;
  eng::Image* sliderImg = nullptr;
  eng::Text* sliderTxt = nullptr;
  eng::Image* icon = nullptr;
  eng::Image* goldIcon = nullptr;
  CropHindle* crop = nullptr;
  int random = 0;
  State state = State::Seed;
  int64_t timeLeft = 0;  // whole seconds to the ripe moment, as last shown
  LandData record;

  // Loads the plot's record; a crop whose moment has passed while the game was closed
  // ripens now (once: a ripening already resolved keeps its outcome).
  void OnInit(int index, Farm* farm);
  // Plants `crop` now; nothing unless the plot is empty.
  void Seed(CropHindle* crop);
  void OnReap();
  void OnPest();
  void OnGold();
  // A tap on gold beans opens the bean window on this plot when the game has one (set by
  // it); without one the beans are paid at once.
  static std::function<void(Land& plot)>& OpenGoldBeans();
  // The gold beans' level (1..5): kept with the plot, picture included.
  void SetGoldLevel(int level);
  // Pays the plot's gold beans (2 to the power of their level in food tickets, with the
  // burst) and clears it; 0 unless it holds gold beans.
  int CollectGold();
  void OnSteal();
  void On_SeedEnd();
  // A tap on the empty plot: the backyard's chooser opens for it.
  void Btn_Seed();
  // The chooser is open for this plot (shown a little raised).
  void EnterSeeding();

  bool HasCrop() const { return record.seedType != -1; }
  bool IsReap() const { return state == State::Reap || state == State::Pest || state == State::Gold; }

  // Seconds to the ripe moment, rounded up (0 once it has come).
  int64_t SecondsLeft() const;
  // The picture's stage for `left` seconds to go: 0 seedling, 1 half-grown, 2 ripe.
  static int Stage(int64_t left, int ripeTime);
  // The growth bar's fill; a crop that ripens at once is full.
  static float Progress(int64_t left, int ripeTime);
  // "mm:ss".
  static std::string TimeText(int64_t left);
  // The outcome of the ripening that comes after `ripenedBefore` others: gold beans on
  // every eighth after the first eight, else ripe, or pests when `pestRoll` (1..10) is 5
  // and no tutorial runs.
  static State RipeOutcome(int ripenedBefore, int pestRoll, bool tutorial);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind();
  void SetState(State s);
  void PickPicture();
  void ResolveRipe();
  void ShowTime();
  void Clear();
  void Save();
  void TipUpdate();
  Farm* farm_ = nullptr;
  bool bound_ = false;
};
