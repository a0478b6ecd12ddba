#pragma once
// Start-up of the window layer.

// Creates the application object, puts number formatting back to the C locale, sets the skin's
// palette and installs the message sink that shows real message boxes and file dialogs.
void InitUiPlatform(int& argc, char** argv);
// The application object alone (windows call it; tests get windows without real message boxes).
void EnsureUiApplication();
// Runs the message loop until the last top-level window closes or QuitMessageLoop is called.
int RunMessageLoop();
void QuitMessageLoop(int code = 0);
// Handles every message already posted (tests use it to deliver posted messages).
void PumpMessages();
// Handles the messages posted, sleeping until one comes (or a timer of the thread fires) when
// none is there yet, for at most boundMs: a test that waits for the window costs no processor
// time while nothing happens.
void WaitForMessages(int boundMs);
