#pragma once
// The Android side of the app as the game sees it: the host activity's class
// `MobileAdManager` with its static method "ShowRewardAd". It answers later, on the main
// thread, by posting messages to the scene object that holds the game's MobileAdManager:
// "ShowRewardSuccess" (the video started) and "ShowRewardHandle" ("true": watched to the
// end). On a phone this is the JNI call; on the desktop a stand-in plays that part.
class AndroidAdBridge {
 public:
  virtual ~AndroidAdBridge() = default;
  // Asks for a rewarded video; no arguments, no result.
  virtual void ShowRewardAd() = 0;
};
