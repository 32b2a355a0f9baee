#pragma once
// The memory pictures the map view is drawn from, and its back buffer.

// Loads the editor's pictures from the bmp folder; the nations' flag strips are built among them.
void LoadEditorBitmaps();
// Makes the back buffer for the view's size.
void CreateBackBuffer();
// Releases every picture and the back buffer, when the editor closes.
void DeleteEditorBitmaps();
