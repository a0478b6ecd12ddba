#include <QImage>

#include "ControlsTestDialog.h"
#include "tests/support/BuildOutput.h"

namespace controls_test {
namespace {

// Draws the whole test dialog, dressed as its owners dress these controls, into the build folder
// for a look at the skin.
TEST_F(SkinnedControls, PictureOfTheTestDialog) {
  dialog.Dress();
  PumpMessages();
  const CString path = BuildOutputPath("skinned_controls.png");
  ASSERT_TRUE(dialog.SaveSnapshot(path));
  QImage picture(QString::fromUtf8(path.GetString()));
  ASSERT_FALSE(picture.isNull());
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(picture.width(), client.Width());
}

}  // namespace
}  // namespace controls_test
