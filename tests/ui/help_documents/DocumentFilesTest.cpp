// The documents are written whole or not at all: a write that fails or falls short fails the
// build's writer, and no file is left that could pass for the document.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FlowChart.h"
#include "Guide.h"
#include "PdfFile.h"
#include "SignalFlow.h"
#include "model/KTV_Data.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/FileSizeLimit.h"

namespace {

const QString kGuideSource = QStringLiteral(SABREL_SOURCE_DIR "/res/help/guide_en.md");

// A folder with an old document in it, as an earlier build left it.
class DocumentFolder : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    ASSERT_TRUE(folder.isValid());
    QFile old(Path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 an earlier build's document\n%%EOF\n");
  }
  QString Path() const { return folder.filePath(QStringLiteral("document.pdf")); }
  // Nothing but what the test names: no temporary file of the writer.
  QStringList Entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

  QTemporaryDir folder;
};

// A write cut short (the file size limit stops it part way, as a full disk does) fails, for both
// documents, and leaves neither the old document nor a part of the new one.
TEST_F(DocumentFolder, AWriteCutShortFailsAndLeavesNoDocument) {
  CKTV_Data model;
  for (bool chart : {false, true}) {
    SCOPED_TRACE(chart ? "chart" : "guide");
    QString error;
    bool written;
    {
      const FileSizeLimit limit(1000);
      written = chart ? WriteFlowChart(DescribeSignalFlow(model, false), Path(), error)
                      : WriteGuide(kGuideSource, false, Path(), error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(Path())) << error.toStdString();
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
  }
}

TEST_F(DocumentFolder, AWholeWriteReplacesTheOldDocument) {
  QString error;
  ASSERT_TRUE(WriteGuide(kGuideSource, false, Path(), error)) << error.toStdString();
  QFile written(Path());
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(IsFinishedPdf(bytes));
  EXPECT_FALSE(bytes.contains("an earlier build"));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("document.pdf")});
}

// A file that cannot be made (its folder is a file) and a layout that did not finish are failures.
TEST_F(DocumentFolder, AFileThatCannotBeMadeOrAnUnfinishedPdfFails) {
  QString error;
  EXPECT_FALSE(WritePdfFile("%PDF-1.4\n%%EOF\n", Path() + QStringLiteral("/inside.pdf"), error));
  EXPECT_FALSE(WritePdfFile("%PDF-1.4\n1 0 obj", Path(), error));
  EXPECT_TRUE(Entries().isEmpty());
  EXPECT_FALSE(WriteGuide(folder.filePath(QStringLiteral("no-such-guide.md")), false, Path(), error));
}

}  // namespace
