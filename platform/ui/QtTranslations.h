#pragma once
// The language of the toolkit's own dialogs (file, print and page set-up dialogs, the buttons of
// message boxes): they carry their texts in the toolkit's translation catalogues, not in ours.

// Loads the toolkit's Chinese catalogue, or leaves its built-in English, and makes the language's
// locale the default one; the open dialogs follow at once. Without an application object nothing
// changes, and a missing catalogue leaves English.
void UseQtTranslations(bool chinese);
