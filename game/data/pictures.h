#pragma once
// The interface and map pictures, loaded once per run into drawing surfaces.

// Loads every interface picture, the tile sheets and the unit icons into their surfaces.
void LoadInterfaceBitmaps();
// True once the interface pictures have been loaded in this run.
bool InterfaceBitmapsLoaded();
// Deletes every drawing surface, as the start window's Quit does.
void DeleteInterfaceBitmaps();
