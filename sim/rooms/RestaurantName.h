#pragma once
// The restaurant's name as the player reads it (the door front's sign, the restaurant window).
#include <string>

// The name the player typed; while the player has not named the restaurant, the default name
// in the player's language (text "default_name"), once start-up has loaded the texts (before
// that, the stored name). What is stored is never changed here.
std::string ShownRestaurantName();
