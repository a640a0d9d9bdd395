// One short run of the economy simulator's bot, for the tests: the options a test changes,
// with the bot's own defaults elsewhere; Play() fails the test when the bot reports an error.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tools/sim/CanteenBot.h"

struct BotRun {
  canteen_sim::Policy policy = canteen_sim::Policy::Tapper;
  int days = 1;
  int periods = 1;
  double seconds = 20 * 60;
  uint64_t seed = 1;
  int maxPurchases = -1;
  double tapSeconds = 0;
  bool gifts = true;
  bool ads = false;
  std::string profile;  // a starting state (store keys as JSON); empty: a new restaurant
  std::string out;
  bool states = false;

  canteen_sim::Result Play() const {
    canteen_sim::Options o;
    o.policy = policy;
    o.days = days;
    o.periods = periods;
    o.periodSeconds = seconds;
    o.seed = seed;
    o.maxPurchases = maxPurchases;
    o.tapSeconds = tapSeconds;
    o.gifts = gifts;
    o.ads = ads;
    o.profile = profile;
    o.out = out;
    o.states = states;
    std::string error;
    canteen_sim::Result r = canteen_sim::Play(o, error);
    EXPECT_EQ(error, "");
    return r;
  }
};
