// The process-wide state before the application runs.
#include <gtest/gtest.h>
#include <thread>

#include "model/DataDefine.h"

// Each row binds a reference to a global text and the characters it must hold, so the check reads
// the global itself rather than a copy taken when the table was built.
TEST(SharedGlobals, ConstantTexts) {
  const struct { const CString& value; const char* text; } cases[] = {
      {g_strDiaMask, "*.diazq"},   {g_strDiaExt, ".diazq"},   {g_strDiaTitle, "dia_zq_Title"},
      {g_strDatMask, "*.datzq"},   {g_strDatExt, ".datzq"},   {g_strDatTitle, "dat_zq_Title"},
      {g_strEffMask, "*.effzq"},   {g_strEffExt, ".effzq"},   {g_strEffTitle, "Eff_zq_Title"},
      {g_strEffeMask, "*.effezq"}, {g_strEffeExt, ".effezq"}, {g_strEffeTitle, "AllEff_zq_Title"},
      {g_strModelA, "Q-DV7"},
  };
  // A mismatch prints both values but not the row, so the printed texts are what tell which entry
  // failed.
  for (const auto& c : cases) EXPECT_EQ(c.value, c.text);
}

// Checks the state the globals hold before any code writes to them: every text is empty, every
// flag, number and id is zero, and every pointer is null.
TEST(SharedGlobals, EverythingElseStartsEmptyOrZero) {
  for (const CString& s : g_strText) EXPECT_TRUE(s.IsEmpty());
  for (const CString& s : g_strPresetName) EXPECT_TRUE(s.IsEmpty());
  for (const CString& s : g_strProgramType) EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(g_strLockText.IsEmpty());
  // Pins the array sizes, so the loops above and below cover exactly that many entries and a
  // resized array fails here instead of passing unnoticed.
  EXPECT_EQ(std::size(g_strText), 167u);
  EXPECT_EQ(std::size(g_bLockMic), 9u);
  EXPECT_EQ(std::size(g_bLockEffect), 19u);
  EXPECT_EQ(std::size(g_bLockMusic), 8u);
  EXPECT_EQ(std::size(g_bLockOutput), 16u);
  EXPECT_EQ(std::size(g_bLockSystem), 10u);
  EXPECT_EQ(std::size(g_byLockBytes), 18u);
  for (int f : g_bLockMic) EXPECT_EQ(f, 0);
  for (int f : g_bLockEffect) EXPECT_EQ(f, 0);
  for (int f : g_bLockMusic) EXPECT_EQ(f, 0);
  for (int f : g_bLockOutput) EXPECT_EQ(f, 0);
  for (int f : g_bLockSystem) EXPECT_EQ(f, 0);
  for (BYTE b : g_byLockBytes) EXPECT_EQ(b, 0);
  EXPECT_EQ(g_nCurView, 0);
  // g_nCurOutput and g_pOutData are walked together, with OUTPUT_COUNT as their common bound.
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    EXPECT_EQ(g_nCurOutput[i], 0);
    EXPECT_EQ(g_pOutData[i], nullptr);
  }
  EXPECT_EQ(g_nCurProgram, 0);
  for (const auto& id : g_nDeviceIDs) EXPECT_EQ(id, 0);
  EXPECT_EQ(std::size(g_nDeviceIDs), 250u);
  EXPECT_EQ(g_nDeviceId, 0);
  EXPECT_EQ(g_nDeviceVariant, 0);
  EXPECT_FALSE(g_bSubLpfLimitOn);
  EXPECT_FALSE(g_bEffectFileLoaded);
  EXPECT_FALSE(g_bChinese);
  EXPECT_EQ(g_pMainDlg, nullptr);
  EXPECT_EQ(g_pKTVCommand, nullptr);
  EXPECT_EQ(g_pProgressCtrl, nullptr);
  EXPECT_EQ(g_p3EQDlg, nullptr);
  EXPECT_EQ(g_p79EQDlg, nullptr);
  EXPECT_EQ(g_p7EQDlg, nullptr);
}

TEST(SharedGlobals, LinkLockIsReentrantAndExcludesOtherThreads) {
  CSingleLock outer(&g_csLink);
  CSingleLock inner(&g_csLink);
  // taken starts true, so the expectation passes only if the second thread's try_lock really
  // returned false while this thread holds both guards on the section.
  bool taken = true;
  // If the other thread does take the section, it releases it at once so later tests find g_csLink
  // free; join makes the result visible before the check.
  std::thread([&] { taken = g_csLink.try_lock(); if (taken) g_csLink.unlock(); }).join();
  EXPECT_FALSE(taken);
}
