#pragma once
// Installs the message sink that shows message boxes, file dialogs and documents on the screen,
// always on the user-interface thread (a worker's call waits for the answer).
void InstallQtMessageSink();
