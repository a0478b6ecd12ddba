// The application window connects on each of the three links, reads the processor and sends an
// edit, which the processor then holds.
#include <gtest/gtest.h>

#include "model/DeviceImage.h"
#include "model/KTV_OutData.h"
#include "tests/support/AppHarness.h"

namespace {

class AppOnEveryLink : public ::testing::TestWithParam<int> {};

TEST_P(AppOnEveryLink, ConnectsReadsAndSendsAnEdit) {
  AppHarness app(GetParam(), std::string("sabrel-app-smoke-") + LinkName(GetParam()));
  ASSERT_TRUE(app.created);
  app.processor.FillProgram(0, 0x10);
  app.processor.SetProgramName(0, "Smoke          ");
  ASSERT_TRUE(app.ConnectAndRead());
  EXPECT_EQ(app.window->m_Data.GetName(), CString("Smoke"));

  CKTV_OutData* output = app.window->m_Data.GetOutRoute().GetOutput(2);
  const int master = output->GetMasterVolume() == 30 ? 31 : 30;
  output->SetMasterVolume(static_cast<BYTE>(master));
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(app.processor.Image(0)[DeviceImage::OutputBlock(2) + 72 + 2], master);
}

INSTANTIATE_TEST_SUITE_P(Links, AppOnEveryLink, ::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

}  // namespace
