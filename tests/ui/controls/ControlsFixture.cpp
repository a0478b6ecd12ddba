/*
 * Routes the slider's moving and moved messages to the dialog's recorders.
 */
#include "ControlsFixture.h"

namespace controls_test {

BEGIN_MESSAGE_MAP(ControlsDlg, CDialog)
  ON_MESSAGE(WM_SLIDER_MOVING, &ControlsDlg::OnMoving)
  ON_MESSAGE(WM_SLIDER_MOVED, &ControlsDlg::OnMoved)
END_MESSAGE_MAP()

}  // namespace controls_test
