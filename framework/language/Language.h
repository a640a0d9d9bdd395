/*
 * The numbers are stored as the player's pick, so existing values must not be renumbered.
 */
#pragma once

enum class Language { Chinese = 0, English = 1, Vietnamese = 2 };
