// The skin generator on small fixtures: it draws a background from a template's SKIN lines in each
// language and variant, cuts a mask from them, sizes a bitmap from a control, and stops the build
// when a window asks for a bitmap the table lacks or names a control its template does not hold.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char* const kTemplate =
    "DIALOG 900 0 0 100 60 \"\"\n"
    "CONTROL BUTTON 5 10 8 40 12 \"\"\n"
    "SKIN WELL 60 20 20 20\n"
    "SKIN WELL 10 24 20 8 \"\" IF=alt\n"
    "SKIN CUT 0 40 100 20\n"
    "SKIN LABEL 10 0 80 8 \"频率\" \"FREQUENCY\"\n"
    "SKIN BITMAPS 20-25\n";

const char* const kTable =
    "20 21 background/900      @900 -    grey  \"\" \"\"\n"
    "22 -  background/900/plain @900 -   grey  \"\" \"\"\n"
    "23 -  mask/900            @900 -    grey  \"\" \"\"\n"
    "24 -  button.lit          @900:5 -  green \"ON\" \"ON\"\n"
    "25 -  background/900/alt  @900 -    grey  \"\" \"\"\n";

const QColor kWell(14, 15, 18);

struct Outcome {
  int exitCode = -1;
  QString errors;
};

class Skingen : public ::testing::Test {
protected:
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }

  void Write(const QString& name, const QByteArray& text) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  Outcome Generate(const QByteArray& table, const QByteArray& dialog) {
    Write("skins.txt", table);
    Write("900.dlg", dialog);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(env);
    process.start(SKINGEN_PATH, {Path("skins.txt"), Path("png"), Path("out.cpp"), Path("900.dlg")});
    Outcome run;
    if (!process.waitForFinished(-1)) return run;
    run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

  QImage Png(int id) const { return QImage(Path(QStringLiteral("png/%1.png").arg(id))); }
};

TEST_F(Skingen, DrawsBackgroundsMasksAndControlSizedFacesFromTheTemplate) {
  Outcome run = Generate(kTable, kTemplate);
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // One unit is 1.5 pixels across and 1.75 down, rounded as the window layer maps dialog units.
  EXPECT_EQ(Png(20).size(), QSize(150, 105));
  EXPECT_EQ(Png(24).size(), QSize(60, 21));
  // The well at 60,20 (90,35 px) is drawn where the template puts it; the plain panel has none.
  EXPECT_EQ(Png(20).pixelColor(100, 50), kWell);
  EXPECT_NE(Png(22).pixelColor(100, 50), kWell);
  // A line for one variant shows only on that variant.
  EXPECT_EQ(Png(25).pixelColor(30, 49), kWell);
  EXPECT_NE(Png(20).pixelColor(30, 49), kWell);
  // The languages differ only in their lettering.
  EXPECT_NE(Png(20), Png(21));
  EXPECT_EQ(Png(20).copy(0, 20, 150, 85), Png(21).copy(0, 20, 150, 85));
  // The mask: black on the cut-out area (y from 70 px), white elsewhere.
  QImage mask = Png(23);
  EXPECT_EQ(mask.pixelColor(5, 90), QColor(Qt::black));
  EXPECT_EQ(mask.pixelColor(5, 10), QColor(Qt::white));
  EXPECT_EQ(mask.pixelColor(149, 69), QColor(Qt::white));
  EXPECT_EQ(mask.pixelColor(149, 70), QColor(Qt::black));
}

TEST_F(Skingen, RefusesATableThatLacksABitmapAWindowAsksFor) {
  QByteArray table(kTable);
  table.replace("24 -  button.lit", "26 -  button.lit");
  Outcome run = Generate(table, kTemplate);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains("dialog 900 asks for bitmaps the skin table lacks: 24")) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(Path("out.cpp")));
}

TEST_F(Skingen, RefusesASizeTakenFromAControlTheTemplateLacks) {
  QByteArray table(kTable);
  table.replace("@900:5", "@900:77");
  Outcome run = Generate(table, kTemplate);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains("dialog 900 has no control 77")) << run.errors.toStdString();
}

}  // namespace
