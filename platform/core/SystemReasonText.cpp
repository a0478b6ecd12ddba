#include "platform/core/SystemReasonText.h"

#include <cerrno>
#include <cstring>

namespace {

struct ChineseReason {
  int error;
  const char* text;
};

// Each says what the user finds when they look, in the words of the program's other messages
// ("文件夹" for a folder, as the file dialogs say).
constexpr ChineseReason kChineseReasons[] = {
    {ENOSPC, "磁盘空间不足。"},
    {EROFS, "磁盘为只读。"},
    {EACCES, "没有权限。"},
    {EPERM, "不允许此操作。"},
    {EISDIR, "该名称已是一个文件夹。"},
    {ENOENT, "找不到该文件或文件夹。"},
    {ENOTDIR, "路径中有一项不是文件夹。"},
    {EMFILE, "打开的文件过多。"},
    {ENFILE, "系统中打开的文件过多。"},
    {EFBIG, "文件过大。"},
    {EDQUOT, "超出磁盘配额。"},
    {EIO, "输入/输出错误。"},
    {ENAMETOOLONG, "文件名过长。"},
};

}  // namespace

CString SystemReasonText(int error, BOOL chinese) {
  if (chinese)
    for (const ChineseReason& reason : kChineseReasons)
      if (reason.error == error) return reason.text;
  return std::strerror(error);
}
