#pragma once
// What the user reads when a link gives up: the words of a link that cannot be opened.
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "platform/core/CString.h"

inline CString LinkFailureText(int linkType) {
  switch (linkType) {
    case LINK_SERIAL: return g_bChinese ? CString("不能打开串口") : CString("Unable to Open COM-Port");
    case LINK_USB: return g_bChinese ? CString("不能打开USB") : CString("Unable to Open USB");
    default: return g_bChinese ? CString("不能打开网络") : CString("Unable to Open NetWork");
  }
}
