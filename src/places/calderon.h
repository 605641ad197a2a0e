#pragma once
// What the city of Calderon and its ruins share: the townspeople's menu lines and マルクス's
// recruit, which is the same before and after the city falls.
#include "core/game.h"

namespace lambert {

inline constexpr const char* kCalderonTaniaLine = "1] おしゃべりなタニアと話す\n";
inline constexpr const char* kCalderonAndyLine = "2] 陽気なアンディと話す\n";
inline constexpr const char* kCalderonMarcusLine = "3] 武道家のマルクスと話す\n";

// The hero asks マルクス to join; he does from level 15 on, and refuses until then.
void AskMarcusToJoin(Game& g);

}  // namespace lambert
