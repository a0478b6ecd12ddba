#pragma once
// The main window as the tests of its panel, pages and dialogs open it: offscreen, with the
// resources and fonts registered and fresh link buffers, shown, its first messages handled.
#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

// False when the window could not be built; `window` is set either way, so that a fixture's
// tear-down finds it.
inline bool OpenOffscreenMainWindow(std::unique_ptr<CSabrelDlg>& window) {
  EnsureUiApplication();
  RegisterSabrelResources();
  CreateInterfaceFonts();
  InitLinkBuffers();
  window = std::make_unique<CSabrelDlg>();
  if (!window->Create(CSabrelDlg::IDD)) return false;
  window->ShowWindow(SW_SHOW);
  PumpMessages();
  return true;
}
