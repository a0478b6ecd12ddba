// The desktop's opener is a program of its own: these tests stand in for it with small scripts that
// end as the real one does when it opens a document, finds nothing to open it with, or is missing.
#include "platform/ui/DocumentOpener.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/ui/UiPlatform.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScratchDir.h"

namespace {

// A scratch folder holding the stand-in opener, which notes what it was given in "heard" beside
// itself, and a document whose name a shell would take apart.
class DocumentOpenerTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    folder = ScratchDir() + "document-opener-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string shellRuns = "touch '" + folder + "/shell-ran'";
    document = folder + "/it's a \"help\" file; $(" + shellRuns + ") `" + shellRuns + "` *.pdf";
    std::ofstream(document) << "%PDF-";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // An opener that notes its arguments and then runs the given shell line (an exit, say).
  std::string Opener(const std::string& ending) {
    const std::string path = folder + "/opener";
    std::ofstream(path) << "#!/bin/sh\n"
                        << "printf '%s\\n%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/heard\"\n"
                        << ending << "\n";
    ::chmod(path.c_str(), 0700);
    return path;
  }
  std::string Heard() const {
    std::ifstream in(folder + "/heard");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Opens the document with the opener and waits for its answer.
  std::optional<BOOL> OpenWith(const std::string& opener) {
    std::filesystem::remove(folder + "/heard");
    std::optional<BOOL> answer;
    DocumentOpener(opener.c_str()).Open(document.c_str(), [&](BOOL opened) { answer = opened; });
    PumpUntil([&] { return answer.has_value(); });
    return answer;
  }

  std::string folder;
  std::string document;
};

TEST_F(DocumentOpenerTest, TheOpenersExitSaysWhetherTheDocumentWasOpened) {
  const struct {
    const char* ending;
    BOOL opened;
  } cases[] = {
      {"exit 0", TRUE},
      {"exit 3", FALSE},  // a required tool could not be found: no program for the file
      {"exit 4", FALSE},  // the action failed
      {"kill -9 $$", FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    EXPECT_EQ(OpenWith(Opener(c.ending)), std::optional<BOOL>(c.opened));
    // The path is the opener's one argument, whole: no shell took it apart or ran what it names.
    EXPECT_EQ(Heard(), "1\n" + document);
    EXPECT_FALSE(std::filesystem::exists(folder + "/shell-ran"));
  }
}

TEST_F(DocumentOpenerTest, AMissingOpenerOpensNothing) {
  EXPECT_EQ(OpenWith(folder + "/no-such-opener"), std::optional<BOOL>(FALSE));
}

// An opener may wait for the viewer it started until the user closes it: the caller is not kept
// waiting with it, and hears once it ends.
TEST_F(DocumentOpenerTest, AnOpenerThatWaitsForItsViewerKeepsNobodyWaiting) {
  // The viewer "closes" when a line comes down the pipe; held open here, the pipe keeps the line
  // for the opener however late it starts to read.
  const std::string viewer = folder + "/viewer";
  ASSERT_EQ(::mkfifo(viewer.c_str(), 0600), 0);
  const int pipe = ::open(viewer.c_str(), O_RDWR);
  ASSERT_GE(pipe, 0);
  std::optional<BOOL> answer;
  DocumentOpener(Opener("read line < \"$(dirname \"$0\")/viewer\"").c_str())
      .Open(document.c_str(), [&](BOOL opened) { answer = opened; });
  PumpMessages();
  EXPECT_FALSE(answer.has_value());
  ASSERT_EQ(::write(pipe, "closed\n", 7), 7);
  EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer, std::optional<BOOL>(TRUE));
  ::close(pipe);
}

}  // namespace
