/*
 * Builds a new C++ window object for a template's class name, matched without regard to case; the
 * caller owns the result.
 */
#include "platform/ui/StandardWindows.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CIPAddressCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"

std::unique_ptr<CWnd> MakeStandardWindowObject(const CString& className) {
  CString name = className;
  // Upper-casing a copy lets "Edit", "edit" and "EDIT" all match the same entry.
  name.MakeUpper();
  if (name == "EDIT") return std::make_unique<CEdit>();
  if (name == "BUTTON") return std::make_unique<CButton>();
  if (name == "STATIC") return std::make_unique<CStatic>();
  if (name == "COMBOBOX") return std::make_unique<CComboBox>();
  if (name == "MSCTLS_UPDOWN32") return std::make_unique<CSpinButtonCtrl>();
  if (name == "MSCTLS_PROGRESS32") return std::make_unique<CProgressCtrl>();
  if (name == "SYSLISTVIEW32") return std::make_unique<CListCtrl>();
  if (name == "SYSIPADDRESS32") return std::make_unique<CIPAddressCtrl>();
  // Any other name, custom classes included, gets a plain CWnd, so the result is never null.
  return std::make_unique<CWnd>();
}
