#pragma once
// The constant record of each dungeon, for the checks that every record keeps its shape.
#include "dungeons/dungeon.h"

namespace lambert {

const DungeonDef& MistyForestRecord();
const DungeonDef& TailLakeCastleRecord();
const DungeonDef& ElfForestRecord();
const DungeonDef& JeanCaveRecord();
const DungeonDef& MountGizaRecord();
const DungeonDef& MountHakuteiRecord();
const DungeonDef& MountMarcRecord();
const DungeonDef& TowerOfRevengeRecord();
const DungeonDef& DwarfCaveRecord();
const DungeonDef& EarthCaveRecord();
const DungeonDef& AncientForestRecord();
const DungeonDef& GolgothaHillRecord();
const DungeonDef& ValenciaPalaceRecord();

}  // namespace lambert
