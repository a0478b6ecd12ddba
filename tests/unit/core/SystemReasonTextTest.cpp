/*
 * Checks the wording given for an errno value: the common errors of writing a file get a fixed
 * Chinese sentence when Chinese is asked for, and every other case gets the system's own strerror
 * text.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/core/SystemReasonText.h"

namespace {

struct Reason {
  int error;
  const char* chinese;
};

// The reasons a user meets when a save, an export, a print or the settings cannot be written.
constexpr Reason kReasonsAUserMeets[] = {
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

TEST(SystemReasonText, TheReasonsAUserMeetsAreWordedInChineseAndInEnglishAsTheSystemWordsThem) {
  for (const Reason& reason : kReasonsAUserMeets) {
    // Traces with the system's wording, so a failing row names its error.
    SCOPED_TRACE(std::strerror(reason.error));
    EXPECT_EQ(SystemReasonText(reason.error, TRUE), reason.chinese);
    EXPECT_EQ(SystemReasonText(reason.error, FALSE), std::strerror(reason.error));
  }
}

TEST(SystemReasonText, ARarerReasonStaysAsTheSystemWordsItInEitherLanguage) {
  // 0, -1 and 100000 are no error or no known one, yet they still fall back to strerror in both
  // languages.
  for (int error : {ELOOP, EXDEV, ETXTBSY, EINVAL, 0, -1, 100000}) {
    SCOPED_TRACE(error);
    const std::string system = std::strerror(error);
    EXPECT_EQ(SystemReasonText(error, TRUE), system);
    EXPECT_EQ(SystemReasonText(error, FALSE), system);
  }
}

}  // namespace
