// The two interface fonts of the start-up module, and the installed faces they draw with.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <cstring>

#include "mainwnd/Sabrel.h"
#include "model/DataDefine.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/UiPlatform.h"

TEST(InterfaceFonts, AreCreatedWithTheirHeightsWeightsAndFaces) {
  EnsureUiApplication();
  ASSERT_TRUE(CreateInterfaceFonts());
  struct Case {
    CFont* font;
    LONG height;
    LONG weight;
    const char* face;
    const char* installed;
  } cases[] = {{&g_fontMain, 12, 400, "宋体", "WenQuanYi Micro Hei"},
               {&g_fontArial, 16, 500, "Arial", "Liberation Sans"}};
  for (const Case& c : cases) {
    LOGFONT lf;
    ASSERT_TRUE(c.font->GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, c.height);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(QFontInfo(c.font->GetQFont()).family(), c.installed);
  }
  EXPECT_TRUE(CreateInterfaceFonts());  // again at a restart of the interface: still two fonts
}
