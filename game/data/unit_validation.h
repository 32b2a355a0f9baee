#pragma once
// The check of the unit table against the hex stacks, the transport and carrier links and the nations'
// sides: what can be repaired is repaired, units whose links cannot be are removed, findings are shown,
// and the hex stacks are rebuilt from the unit positions when a unit stood in the wrong place.

// Checks and repairs the units (the debug window's ValidateUnits); in a world game it does nothing.
void ValidateUnits();
// In a world game, where ValidateUnits does nothing, the opening's check of the loaded window's stacks:
// chains that come round, run into another chain or hold a unit of another hex or layer are cut, a live
// unit on the window missing from its hex's stack is found, a layer that names no chain takes the layer of
// the unit's move mode, and then both stacks are rebuilt from the unit positions. Outside one, nothing.
void ValidateWindowStacks();
// Re-creates both hex stacks and places every arrived, living unit on the map into its hex, units of
// full strength below 2 first (the debug window's ReDeploy).
void ReDeploy();
// True when unit u is a member of the chain of layer `layer` (0 ground, else air) at hex (x, y).
bool IsUnitInHexStack(int u, int layer, int x, int y);
