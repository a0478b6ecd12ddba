#pragma once
// A combo box the user reaches in the well its dialog's template draws for it, and a choice made
// there with the keyboard, as a user makes it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "tests/support/DialogPlacement.h"
#include "tests/support/TemplateArt.h"

// The combo shows, inside its dialog and whole inside the well.
inline ::testing::AssertionResult SitsInWell(CWnd& dialog, CWnd& combo, const TemplateArtLine& well) {
  if (!combo.IsWindowVisible()) return ::testing::AssertionFailure() << "hidden";
  if (::testing::AssertionResult inside = LiesInsideDialog(dialog, combo); !inside) return inside << " (the dialog)";
  CRect place = well.dlu;
  dialog.MapDialogRect(&place);
  return LiesWithin(dialog, combo, place);
}

// From the combo's first item, the Down key: the second item is chosen.
inline void ChooseSecondItemWithTheKeyboard(CWnd& combo) {
  auto* box = qobject_cast<QComboBox*>(combo.GetSafeHwnd());
  ASSERT_TRUE(box);
  box->setCurrentIndex(0);
  QTest::keyClick(box, Qt::Key_Down);
}
