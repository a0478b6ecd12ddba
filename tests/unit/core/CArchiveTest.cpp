#include "platform/core/CArchive.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <vector>
#include <gtest/gtest.h>

#include "platform/core/CMemFile.h"
#include "tests/support/ByteText.h"
#include "tests/support/FileOnDisk.h"

namespace {

std::string Store(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  write(ar);
  EXPECT_FALSE(ar.Failed());
  return file.Bytes();
}

}  // namespace

TEST(CArchive, PrimitivesAreLittleEndianByteForByte) {
  const std::string bytes = Store([](CArchive& ar) {
    ar << BYTE{0xAB} << WORD{0x1234} << int{-2} << DWORD{0x89ABCDEF} << BOOL{TRUE} << 1.0 << -0.5;
  });
  EXPECT_EQ(BytesToHex(bytes),
            "ab 34 12 fe ff ff ff ef cd ab 89 01 00 00 00 "
            "00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 e0 bf");
}

TEST(CArchive, PrimitivesReadBackTheirValues) {
  CMemFile file(HexToBytes("ab 34 12 fe ff ff ff 00 00 00 00 00 00 f0 3f"));
  CArchive ar(&file, CArchive::load);
  BYTE b = 0;
  WORD w = 0;
  int i = 0;
  double d = 0;
  ar >> b >> w >> i >> d;
  EXPECT_FALSE(ar.Failed());
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d, 1.0);
}

// Fields written and read in one piece lie as one at a time would; cut short, the missing bytes
// read as zeros and the archive fails.
TEST(CArchive, FieldsInOnePieceLieAsOneAtATime) {
  const std::string oneAtATime = Store([](CArchive& ar) { ar << BYTE{0xAB} << WORD{0x1234} << int{-2} << -0.5; });
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteFields(BYTE{0xAB}, WORD{0x1234}, int{-2}, -0.5); }), oneAtATime);

  for (const size_t length : {oneAtATime.size(), oneAtATime.size() - 3}) {
    CMemFile file(oneAtATime.substr(0, length));
    CArchive ar(&file, CArchive::load);
    BYTE b = 0;
    WORD w = 0;
    int i = 0;
    double d = 1;
    ar.ReadFields(b, w, i, d);
    EXPECT_EQ(ar.Failed(), length < oneAtATime.size());
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, length < oneAtATime.size() ? 0.0 : -0.5);  // its last bytes, the sign among them, lost
  }
}

TEST(CArchive, StringLengthPrefixHasOneThreeOrSevenBytes) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {0, "00"},
      {254, "fe"},
      {255, "ff ff 00"},
      {65533, "ff fd ff"},
      {65534, "ff ff ff fe ff 00 00"},
      {70000, "ff ff ff 70 11 01 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const CString text(std::string(c.length, 'a'));
    const std::string bytes = Store([&](CArchive& ar) { ar << text; });
    const std::string prefix = HexToBytes(c.prefix);
    ASSERT_EQ(bytes.size(), prefix.size() + c.length);
    EXPECT_EQ(bytes.substr(0, prefix.size()), prefix);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_FALSE(ar.Failed());
    EXPECT_EQ(back, text);
  }
}

TEST(CArchive, StringsTravelAsGbk) {
  const std::string bytes = Store([](CArchive& ar) { ar << CString("锁定A"); });
  EXPECT_EQ(BytesToHex(bytes), "05 cb f8 b6 a8 41");
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  CString back;
  ar >> back;
  EXPECT_EQ(back, "锁定A");
}

TEST(CArchive, ShortOrDamagedInputFailsWithoutThrowing) {
  {
    CMemFile file(HexToBytes("34"));
    CArchive ar(&file, CArchive::load);
    WORD w = 7;
    ar >> w;
    EXPECT_TRUE(ar.Failed());
    EXPECT_EQ(w, 0x34);  // what was there, the missing byte as zero
  }
  {
    // Claims four gigabytes of string in a ten-byte file.
    CMemFile file(HexToBytes("ff ff ff ff ff ff ff 41 42 43"));
    CArchive ar(&file, CArchive::load);
    CString s("old");
    ar >> s;
    EXPECT_TRUE(ar.Failed());
    EXPECT_TRUE(s.IsEmpty());
  }
}

TEST(CFile, AFailedSaveLeavesTheOldFileIntact) {
  const FileOnDisk old("save", "old");
  const std::string path = old.Path();

  CFile aborted;
  ASSERT_TRUE(aborted.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  aborted.Write("new!", 4);
  aborted.Abort();
  EXPECT_EQ(std::filesystem::file_size(path), 3u);

  CFile saved;
  ASSERT_TRUE(saved.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  saved.Write("new!", 4);
  EXPECT_TRUE(saved.Close());
  EXPECT_EQ(std::filesystem::file_size(path), 4u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(old.Folder()), {}), 1);  // no temporary left
}

// Pieces are filled in turn from what was read ahead and then from the disk, as one read would
// fill them; past the end they get zeros and the archive fails. A file on the disk and one in
// memory give the same.
TEST(CFile, PiecesFillInTurnAsOneReadWouldAndZerosPastTheEnd) {
  constexpr size_t kLength = 20000;  // longer than a read-ahead, so part comes straight from the disk
  std::string bytes(kLength, '\0');
  for (size_t i = 0; i < kLength; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  const FileOnDisk file("pieces", bytes);

  auto readInPieces = [&](CFile& file) {
    CArchive ar(&file, CArchive::load);
    std::string head(3, '\0'), a(5, '\0'), b(1, '\0'), c(15000, '\0'), d(7, '\0');
    ar.Read(head.data(), 3);
    const CFile::Piece pieces[] = {{a.data(), 5}, {b.data(), 1}, {c.data(), 15000}, {d.data(), 7}};
    EXPECT_EQ(ar.ReadPieces(pieces, std::size(pieces)), 15013u);
    EXPECT_FALSE(ar.Failed());
    EXPECT_EQ(head + a + b + c + d, bytes.substr(0, 15016));

    std::string e(5000, 'x'), f(4, 'x');
    const CFile::Piece pastTheEnd[] = {{e.data(), 5000}, {f.data(), 4}};
    EXPECT_EQ(ar.ReadPieces(pastTheEnd, std::size(pastTheEnd)), kLength - 15016);
    EXPECT_TRUE(ar.Failed());
    EXPECT_EQ(e, bytes.substr(15016) + std::string(5000 - (kLength - 15016), '\0'));
    EXPECT_EQ(f, std::string(4, '\0'));
  };
  CFile onDisk;
  ASSERT_TRUE(onDisk.Open(file.Path().c_str(), CFile::modeRead));
  readInPieces(onDisk);
  CMemFile inMemory(bytes);
  readInPieces(inMemory);
}

// Fields come from the read-ahead without a call while it holds them whole; a field across the
// read-ahead's edge, and the last one cut short by the end, read as from memory.
TEST(CFile, FieldsAcrossTheReadAheadReadAsFromMemory) {
  constexpr size_t kLength = 20004;  // past a whole-file read, so the disk is read a piece at a time
  std::string bytes(kLength, '\0');
  for (size_t i = 0; i < kLength; ++i) bytes[i] = static_cast<char>(i * 13 % 253);
  const FileOnDisk file("fields", bytes);

  auto readFields = [](CFile& file) {
    CArchive ar(&file, CArchive::load);
    BYTE first = 0;
    ar >> first;  // every field after it lies one byte off the read-ahead's edges
    std::vector<int> values{first};
    while (!ar.Failed()) {
      int value = 0;
      ar >> value;
      values.push_back(value);
      if (values.size() == 2501) {
        EXPECT_EQ(file.GetPosition(), 10001u);
      }
    }
    return values;
  };
  CFile onDisk;
  ASSERT_TRUE(onDisk.Open(file.Path().c_str(), CFile::modeRead));
  CMemFile inMemory(bytes);
  const std::vector<int> fromDisk = readFields(onDisk);
  EXPECT_EQ(fromDisk, readFields(inMemory));
  // The last field has three bytes of the file and a zero.
  ASSERT_EQ(fromDisk.size(), 1u + 5000u + 1u);
  EXPECT_EQ(static_cast<unsigned>(fromDisk.back()) >> 24, 0u);
}

// Strings come from the read-ahead in place while it holds them whole; one across the
// read-ahead's edge, and one cut short by the end, read as from memory, in GBK as in ASCII.
TEST(CFile, StringsAcrossTheReadAheadReadAsFromMemory) {
  const CString pieces[] = {"", "Mic 1", "锁定A", "Output channel seven", "话筒二"};
  std::vector<CString> written;
  std::string bytes = Store([&](CArchive& ar) {
    for (int i = 0; i < 1400; ++i) {   // some 20,000 bytes, read from the disk a piece at a time
      CString text = pieces[i % std::size(pieces)];
      for (int k = 0; k < i % 7; ++k) text += pieces[(i + k) % std::size(pieces)];
      ar << text;
      written.push_back(text);
    }
  });
  bytes += "\x05" "ab";   // a last string cut short
  const FileOnDisk file("strings", bytes);

  auto readStrings = [](CFile& file) {
    CArchive ar(&file, CArchive::load);
    std::vector<CString> texts;
    while (!ar.Failed()) {
      CString text("old");
      ar >> text;
      if (!ar.Failed()) texts.push_back(text);
    }
    return texts;
  };
  CFile onDisk;
  ASSERT_TRUE(onDisk.Open(file.Path().c_str(), CFile::modeRead));
  CMemFile inMemory(bytes);
  EXPECT_EQ(readStrings(onDisk), written);
  EXPECT_EQ(readStrings(inMemory), written);
}
