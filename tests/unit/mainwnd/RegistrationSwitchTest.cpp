// The registration switches: found only as the last word of the command line after '-' or '/', in
// any letter case; and the program given one ends at once, without a window, even where there is
// no display at all.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "mainwnd/RegistrationSwitch.h"

namespace {

struct SwitchCase {
  const char* commandLine;
  RegistrationSwitch expected;
};

TEST(RegistrationSwitches, AreTheLastWordAfterADashOrSlashInAnyCase) {
  const SwitchCase cases[] = {
      {"/opt/sabrel/sabrel -RegServer", RegistrationSwitch::Register},
      {"/opt/sabrel/sabrel /regserver", RegistrationSwitch::Register},
      {"sabrel -UNREGSERVER", RegistrationSwitch::Unregister},
      {"sabrel --UnregServer", RegistrationSwitch::Unregister},  // the second '-' starts it
      {"sabrel", RegistrationSwitch::None},
      {"sabrel -RegServer now", RegistrationSwitch::None},  // the word must end the line
      {"sabrel RegServer", RegistrationSwitch::None},
      {"sabrel -Reg", RegistrationSwitch::None},
      {"sabrel -", RegistrationSwitch::None},
  };
  for (const SwitchCase& c : cases)
    EXPECT_EQ(FindRegistrationSwitch(c.commandLine), c.expected) << c.commandLine;
}

// The program itself, with neither a display nor an offscreen platform to fall back on: a window
// layer that started would abort the run.
int RunProgramWithoutDisplay(const QString& argument) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(SABREL_PROGRAM_PATH, {argument});
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return -1;
  return process.exitCode();
}

TEST(RegistrationSwitches, EndTheProgramWithoutStartingTheWindowLayer) {
  for (const char* argument : {"-RegServer", "/unregserver"})
    EXPECT_EQ(RunProgramWithoutDisplay(argument), 0) << argument;
}

}  // namespace
