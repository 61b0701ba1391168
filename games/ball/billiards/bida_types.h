#pragma once
// The kinds of billiard balls. The same values name the side whose turn it is:
// red (player 1) owns the red balls, blue (player 2 or the bot) the blue ones.
enum class Ball { RedBall = 0, BlueBall = 1, EightBall = 2 };

// A side needs this many of its own balls down before its eight ball wins.
inline constexpr int kBidaOwnBallsToWin = 7;
