#include "res/SabrelResources.h"

// skingen's output (the skin and the dialog templates), compiled under this name so that the one
// public call below also registers the string table.
void RegisterSabrelSkinAndDialogs();
// The string table, embedded from strings.txt.
void RegisterSabrelStrings();

void RegisterSabrelResources() {
  RegisterSabrelSkinAndDialogs();
  RegisterSabrelStrings();
}
