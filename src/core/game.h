#pragma once
// One game: the one instance of every record, and the platform it runs on.
#include <string>

#include "battle/battle_records.h"
#include "core/crystal_records.h"
#include "core/state.h"
#include "places/shop_records.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"
#include "story/story_records.h"

namespace lambert {

constexpr const char* kSaveFileName = "ZUNA4.sdf";

struct Game {
    Game(Console& console, Rng& rng, Clock& clock, std::string savePath = kSaveFileName)
        : console(console), rng(rng), clock(clock), savePath(std::move(savePath)) {
        state.SpeedOutsideBattle = state.Speed;
    }

    Console& console;
    Rng& rng;
    Clock& clock;
    std::string savePath;

    GameState state;
    Travel travel;
    LoopFlags flags;
    ConsoleInput input;
    Enemy enemy;
    BattleState battle;
    LevelUpGains levelUp;
    CrystalMenu crystalMenu;
    ShopPreview shopPreview;
    WarBattle war;
    StoneGame stoneGame;
};

// One draw of the generator as its remainder by n. A modulus of 0 or less still takes the draw
// and yields 0 (a damaged save can make a modulus zero).
int RandomMod(Game& g, int n);

// Gold above 30000 or below 0 becomes 30000.
void ClampGold(Game& g);
// HP and WP back to their maxima.
void RestoreHpWp(Game& g);

}  // namespace lambert
