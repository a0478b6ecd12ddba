// A link failure and the bar's position reach the window as posted messages, which may be handled
// after the link they speak of has closed. A failure of a closed connection must leave a new one
// open, and only its own failure may close it; a late position must not fill the emptied bar.
#include <gtest/gtest.h>

#include <vector>

#include "model/UserMessages.h"
#include "tests/support/AppFaults.h"

namespace {

unsigned OpenConnection(const AppHarness& app) {
  switch (app.LinkType()) {
    case LINK_SERIAL: return app.window->m_SerialPort.Connection();
    case LINK_USB: return app.window->m_UsbPort.Connection();
    default: return app.window->m_NetPort.Connection();
  }
}

void PostLinkError(AppHarness& app, unsigned connection) {
  app.window->PostMessage(WM_LINK_ERROR, static_cast<WPARAM>(app.LinkType()), static_cast<LPARAM>(connection));
  PumpMessages();
}

class StaleLinkError : public ::testing::TestWithParam<int> {};

TEST_P(StaleLinkError, AFailureOfTheClosedConnectionLeavesTheNewOneOpenItsOwnClosesIt) {
  AppHarness app(GetParam(), std::string("stale-link-error-") + LinkName(GetParam()));
  ASSERT_TRUE(app.created);
  ASSERT_TRUE(app.ConnectAndRead());
  const unsigned closed = OpenConnection(app);
  app.window->Disconnect();
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_NE(OpenConnection(app), closed);

  PostLinkError(app, closed);
  EXPECT_TRUE(app.sink.Texts().empty());
  EXPECT_TRUE(app.window->m_ConnectButton.GetCheck());
  EXPECT_EQ(g_nLinkType, GetParam());
  EXPECT_TRUE(app.WaitForLinkIdle()) << "the new connection still runs";

  PostLinkError(app, OpenConnection(app));
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{LinkFailureText(GetParam())});
  EXPECT_FALSE(app.window->m_ConnectButton.GetCheck());
  EXPECT_EQ(g_nLinkType, LINK_NONE);
}

// The bar's newest position reaches the window at most every 20 ms, so one may arrive after the
// link has closed and emptied the bar: the bar stays empty.
TEST(StaleProgress, APositionArrivingAfterTheLinkClosedLeavesTheBarEmpty) {
  AppHarness app(LINK_NET, "stale-progress");
  ASSERT_TRUE(app.created);
  ASSERT_TRUE(app.ConnectAndRead());
  app.window->Disconnect();
  app.window->PostMessage(WM_TRANSFER_PROGRESS, 32, 0);
  PumpMessages();
  EXPECT_EQ(app.window->m_Progress.GetPos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, StaleLinkError, ::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

}  // namespace
