#pragma once
// Hands the program's embedded resources (skin bitmaps, cursors, dialog templates) to the window
// layer. Call once at start-up, before the first window is made; calling again does no harm.
void RegisterSabrelResources();
