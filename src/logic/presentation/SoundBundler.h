/*
 * Gives each sound a constant, so that a misspelt name fails to compile instead of failing at play
 * time, where SoundManager would merely log it.
 */
#pragma once

/// The game's sounds, by the names of their scores in assets/sounds.
namespace ombrix::SoundBundler {

// The value, not the identifier, is what reaches the mixer. Changing one therefore means renaming
// its score too.
inline constexpr auto SoundCombo2 = "SoundCombo2";
inline constexpr auto SoundCombo3 = "SoundCombo3";
inline constexpr auto SoundCombo4 = "SoundCombo4";
inline constexpr auto SoundCombo5 = "SoundCombo5";
inline constexpr auto SoundComboMax = "SoundComboMax";
inline constexpr auto SoundWrong = "SoundWrong";
inline constexpr auto SoundGood = "SoundGood";
// These are plain character pointers: compare them as strings, since == between two of them
// compares addresses.
inline constexpr auto SoundClick = "SoundClick";
inline constexpr auto SoundLevelUp = "SoundLevelUp";
inline constexpr auto SoundXpSummary = "SoundXpSummary";
inline constexpr auto SoundCoinDrop = "SoundCoinDrop";
inline constexpr auto SoundWinner = "SoundWinner";
inline constexpr auto SoundCoinAdded = "SoundCoinAdded";
inline constexpr auto SoundCountdown = "SoundCountdown";
inline constexpr auto SoundProgress = "SoundProgress";
inline constexpr auto SoundCheckMarkSummary = "SoundCheckMarkSummary";
inline constexpr auto SoundUnlockMoreImages = "SoundUnlockMoreImages";
inline constexpr auto SoundGiftTap = "SoundGiftTap";
inline constexpr auto SoundGiftOpen = "SoundGiftOpen";
inline constexpr auto SoundCaptainWhistle = "SoundCaptainWhistle";
inline constexpr auto SoundCaptainAltWhistle = "SoundCaptainAltWhistle";
inline constexpr auto SoundCaptainWrongWhistle = "SoundCaptainWrongWhistle";
inline constexpr auto SoundDestinationNewUnwrap = "SoundDestinationNewUnwrap";
inline constexpr auto SoundDropDown = "SoundDropDown";
inline constexpr auto SoundSouvenirPing = "SoundSouvenirPing";

/// The music of the menus.
inline constexpr auto SoundBackground = "SoundBackground";
// Nothing in a constant marks it as music or effect. The method decides: play() sounds it at
// volume 0.7, playBackgroundMusic() loops it at 0.3.
inline constexpr auto SoundQuizBackground = "SoundQuizBackground";

}
