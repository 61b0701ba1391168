#pragma once
// The side a result or a score belongs to, shared by the services, the shell and
// the games.
enum class GamePlayer { None = 0, P1 = 1, P2 = 2, Peace = 3 };
