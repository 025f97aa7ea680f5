/*
 * Keeps the event names in one place as compile-time C strings, so that senders share one spelling
 * and a slip in a constant's name fails to compile. AnswerTally, for one, hands three of them to
 * the native tracker and two of these to the server's queue as well. The last group differs in
 * use: its strings are values that go along with a purchase. Since `auto` makes each a plain
 * `const char*`, comparing two with == compares addresses, not text.
 */
#pragma once

/// The names of the analytics events. Reports depend on their exact spelling.
namespace ombrix::AnalyticsConstants {

// Quizzes.
inline constexpr auto CREATE_PVP_STATUS = "Create PvPStatus";
inline constexpr auto CHALLENGE_CREATED = "Challenge created";
inline constexpr auto QUESTION_ANSWERED = "Question Answered";
// Sent once per report of a finished quiz. Its fields split the right answers by the label that
// was correct: with 4 and 3 right answers under the two labels, "overall" is 7, "right" 4 and
// "wrong" 3.
inline constexpr auto CORRECT_ANSWERS = "Number of Correct Answers";
// Has the same fields as the event above, filled from the wrong answers, so "right" here counts
// the wrong answers to questions whose right index is 0.
inline constexpr auto INCORRECT_ANSWERS = "Number of Incorrect Answers";
// Goes to the native tracker alone, with the XP in "value", and not through the server's queue.
inline constexpr auto XP_EARNED_PER_QUIZ = "Xp Earned";

// Matches.
inline constexpr auto CURRENT_CHALLENGES_STATUS = "Current Challenges status";
inline constexpr auto CURRENT_LEVEL_DESTINATION = "Current Destination Lvl";
inline constexpr auto CURRENT_LEVEL_CATEGORY = "Current Category Star";
inline constexpr auto NUMBER_CATEGORY_OWNED = "Category Owned";
inline constexpr auto MAX_CHALLENGE_REACHED = "Max Challenges reached";
// Apart from the event above, as GameConfig holds two limits: 20 matches with strangers and 80
// with social-network friends in Free, 40 and 100 in Premium.
inline constexpr auto MAX_FACEBOOK_CHALLENGE_REACHED = "Max Facebook Challenges reached";

// The home list and the choice of an opponent.
inline constexpr auto CREATE_NEW_GAME_OPTION_CHOSEN = "Create new game options chosen";
inline constexpr auto SELECT_FACEBOOK_FRIEND = "Select Facebook Friend";
inline constexpr auto SELECT_FACEBOOK_FRIEND_ORDER_CHANGED = "Facebook Friend Order Changed ";
inline constexpr auto SELECT_KIV_FRIEND = "Select Kiv Friend";
inline constexpr auto SELECT_FRIEND_ORDER_CHANGED = "Kiv Friend Order Changed";
inline constexpr auto SELECT_SUGGESTED_FRIEND = "Select Suggested Friend";
inline constexpr auto HOME_SCREEN_ACTION = "Home Screen Flow";
inline constexpr auto OPEN_DROPDOWN = "Open DropDown";

// The choice of a destination and a category, and the countdown.
inline constexpr auto DESTINATION_CHOSEN = "Destination Chosen";
inline constexpr auto CATEGORY_CHOSEN = "Categoy chosen";
inline constexpr auto LOADING_TIME_WIFI = "Quiz Loading Time (wifi)";
inline constexpr auto LOADING_TIME_3G = "Quiz Loading Time (3g)";

// Results and answer cards.
inline constexpr auto RESULT_CLICK = "ResultScreen Click";
inline constexpr auto LIKE_IMAGE = "Like Image";
inline constexpr auto FLICKR_USER_VIEW = "View Photo Credit";
inline constexpr auto WIKIPEDIA_USER_VIEW = "View Wikipedia";

// Coins.
inline constexpr auto SHOW_CATEGORY_SHOP = "Show Category Shop";
inline constexpr auto CATEGORY_PURCHASED = "Category purchased";
inline constexpr auto CATEGORY_PURCHASED_WITH_FRIENDS = "Category purchased with friends";
inline constexpr auto COINS_LEVELUP = "Coins Level Up";

// Sharing.
inline constexpr auto SHARE_USERNAME = "Share username";
inline constexpr auto SHARE_SCORE = "Share score";
inline constexpr auto SHARE_IMAGE = "Share image";

// Weekly results.
inline constexpr auto SELECT_WEEKLY_TRAVEL = "Weekly Travel Selected";

// Souvenirs, profiles and chat.
inline constexpr auto OPEN_SOUVENIR_SCREEN = "Open Souvenir";
inline constexpr auto OPEN_OPPONENT_PROFILE = "Open Opponent Profile";
inline constexpr auto OPEN_OWN_PROFILE = "Open Own Profile";
inline constexpr auto OPEN_CHAT = "Open Chat";
inline constexpr auto CHAT_MESSAGE = "Chat Message";

// The tutorial and invitations.
inline constexpr auto SKIP_TUTORIAL = "Skip Tutorial";
inline constexpr auto END_TUTORIAL_DESTINATION = "End Tutorial Destination";
inline constexpr auto END_TUTORIAL_CATEGORY = "End Tutorial Category";
inline constexpr auto END_TUTORIAL_SWIPE = "End Tutorial Swipe";
inline constexpr auto END_TUTORIAL_TAP = "End Tutorial Tap";
inline constexpr auto END_QUIZ_TUTORIAL = "End Quiz Tutorial";
inline constexpr auto END_TUTORIAL = "End Full Tutorial";
inline constexpr auto INVITE_FROM_INTERSTITIAL_EVENT = "Invite from Interstitial";

// No events, but the "ref" that tells where a purchase began.
inline constexpr auto REF_PURCHASE_FROM_SELECTION = "category";
inline constexpr auto REF_PURCHASE_FROM_SHOP = "shop";
inline constexpr auto REF_PURCHASE_FROM_INTERSTITIAL = "interstitial";

}
