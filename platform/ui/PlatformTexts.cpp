/*
 * Returns each window-layer text in Chinese or English, chosen by an atomic flag that any thread
 * may read.
 */
#include "platform/ui/PlatformTexts.h"

#include <atomic>

#include "platform/core/SystemReasonText.h"
#include "platform/ui/QtTranslations.h"

namespace {

constexpr int kEnglishOnly = 1;
// The flag starts as Chinese unless the build's language mode is the English-only value.
std::atomic<bool> g_chinese{SABREL_LANGUAGE_MODE != kEnglishOnly};

}  // namespace

void SetPlatformTextsChinese(BOOL chinese) {
  g_chinese = chinese != FALSE;
  // The Qt translations follow the same flag, so the standard dialogs switch language too.
  UseQtTranslations(g_chinese);
}
BOOL PlatformTextsChinese() { return g_chinese ? TRUE : FALSE; }

CString MaxCharsMessage(int count) {
  return g_chinese ? CString::Formatted("请输入不超过 %d 个字符。", count)
                   : CString::Formatted("Please enter no more than %d characters.", count);
}

CString FolderTypeText() { return g_chinese ? "文件夹" : "Folder"; }

CString ReplaceFileQuestion(const CString& fileName) {
  return g_chinese ? CString::Formatted("%s 已存在。\n要替换它吗？", fileName.GetString())
                   : CString::Formatted("%s already exists.\nDo you want to replace it?", fileName.GetString());
}

// This form takes the language as an argument instead of reading the flag.
CString FileNotWrittenText(const CString& path, BOOL chinese) {
  return CString::Formatted(chinese ? "无法写入文件 %s。" : "The file %s cannot be written.", path.GetString());
}

CString FileNotWrittenText(const CString& path, BOOL chinese, int systemError) {
  return FileNotWrittenText(path, chinese) + "\n" + SystemReasonText(systemError, chinese);
}
