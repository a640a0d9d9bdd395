#pragma once
// Every dish purchase of the game: buying a recipe, upgrading a dish, refreshing the recipe
// shop's offer. A tap, a press-and-hold repeat and the economy simulator's bot all call these,
// which check, charge, grant and store, in that order, and then tell the rest of the game
// (food score, tasks, achievements, red dots, analytics). Windows add only what a player sees
// and hears.
#include "data/common/GameEnums.h"

class DishHindle;

class DishPurchase {
 public:
  enum class Result {
    Done,        // paid, granted and stored
    Short,       // the balance does not cover the price; nothing changed
    NotForSale,  // a recipe already owned, a dish not owned or at its top level
  };
  struct Outcome {
    Result result = Result::NotForSale;
    Currency currency = Currency::Coin;
    int price = 0;  // what it cost or would have cost
    bool Done() const { return result == Result::Done; }
  };

  // Food tickets for a paid refresh of the shop's offer.
  static constexpr int kRefreshPrice = 10;

  // A recipe not owned yet, for its unlock price in its unlock currency; the dish is then
  // owned at level 0, so guests order it and its price goes into bills.
  static Outcome Buy(DishHindle& dish);
  // One level up for the next level's upgrade price in coins.
  static Outcome Upgrade(DishHindle& dish);
  // A new offer of six recipes for kRefreshPrice food tickets.
  static Outcome RefreshShop();
  // A new offer paid for by an advertisement already watched.
  static void RefreshShopForAd();
};
