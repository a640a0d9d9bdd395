#pragma once
// Enumerations shared by every layer of the game.

enum class Currency { Coin = 0, Money = 1 };

enum class Room { OutDoor = 0, HouseIn = 1, kitchen = 2, Backyard = 3, None = 4 };

enum class DecorationFunc {
  DownMealTime = 0,
  UpOfflineEarning = 1,
  UpAccountSpeed = 2,
  UpGuestSpeed = 3,
  UpWaitTime = 4,
  DownCookTime = 5,
  UpWashSpeed = 6,
  UpServiceSpeed = 7,
  UpCleaningSpeed = 8,
};
