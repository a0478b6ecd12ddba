/*
 * Supplies the data view's fixed row labels, column titles, column widths, captions and lock word,
 * in Chinese or English. Rows 0..44 are nine blocks of five band rows whose labels are formatted
 * from the band number. Rows 45..84 come from two parallel tables indexed by the row minus 45.
 * Out-of-range rows and columns give an empty text or a width of 0.
 */
#include "presets/DataViewTexts.h"

namespace {

constexpr int kBands = 9;
constexpr int kBandRows = 5;
// Nine bands of five rows each end at row 44, so the named rows start at 45.
constexpr int kFirstOtherRow = kBands * kBandRows;   // 45
// Bands 8 and 9 say "width" where the others say "bandwidth".
constexpr int kFirstWidthBand = 8;
// Only band 5 writes its English gain label in mixed case.
constexpr int kLowerCaseGainBand = 5;

// Rows 45..84.
const char* const kOtherRowsChinese[DataViewTexts::ROWS - kFirstOtherRow] = {
    "防啸叫", "相  位", "延  时", "话筒总音量", "音乐总音量", "效果总音量", "输出总音量", "总音量",
    "静  音", "低通类型", "低通频率", "低通斜率", "高通类型", "高通频率", "高通斜率", "压限阀值",
    "噪声门", "话筒音量", "效果音量", "音乐音量", "效果(混响:回声)", "话筒相位", "音乐相位",
    "效果相位", "混响时间", "混响预延时", "混响电平", "混响湿度", "混响相位", "回声", "左回声延时",
    "左回声预延时", "左回声重复次数", "左回声湿度", "左回声相位", "右回声延时", "右回声预延时",
    "右回声重复次数", "右回声湿度", "右回声相位"};
// Must hold the same 40 entries in the same order as the Chinese table, since both are indexed by
// the same row offset.
const char* const kOtherRowsEnglish[DataViewTexts::ROWS - kFirstOtherRow] = {
    "FeedBack", "POL", "Delay", "MIC MASTER VOL", "MUSIC MASTER VOL", "EFFECT MASTER VOL",
    "OUTPUT MASTER VOL", "MASTER VOL", "Mute", "XType_Lo", "XFreq_Lo", "XSLope_Lo", "XType_Hi",
    "XFreq_Hi", "XSLope_Hi", "Threshold", "NoiseGate", "Mic Vol", "Effect vol", "Music vol",
    "Effect(Rev:Echo)", "Mic POL", "Music POL", "Effect POL", "Reverb", "Pre-delay", "Reverb level",
    "Reverb damp", "Reverb POL", "Echo", "Left Echo Delay", "Left Echo Pre-delay", "Left Echo Repeat",
    "Left Echo damp", "Left Echo Pol", "Right Echo Delay", "Right Echo Pre-delay", "Right Echo Repeat",
    "Right Echo damp", "Right Echo POL"};

const char* const kColumnsChinese[DataViewTexts::COLUMNS] = {
    "参数", "话筒", "音乐", "效果", "左前", "右前", "左环", "右环", "左后", "右后", "中置", "超低"};
const char* const kColumnsEnglish[DataViewTexts::COLUMNS] = {
    "Args", "MIC", "Music", "Effect", "FL", "FR", "SL", "SR", "BL", "BR", "C", "BASS"};
// The label column is widest; the same widths serve both languages.
constexpr int kColumnWidths[DataViewTexts::COLUMNS] = {145, 80, 80, 80, 100, 80, 80, 80, 80, 80, 80, 80};

// band is 1-based here, and rowInBlock 0..4 picks the mode, gain, frequency, bandwidth or Q/slope
// label.
CString BandRowLabel(int band, int rowInBlock, BOOL chinese) {
  switch (rowInBlock) {
    case 0: return CString::Formatted(chinese ? "均衡%d模式" : "EQ%d MODE", band);
    case 1:
      if (!chinese && band == kLowerCaseGainBand) return CString::Formatted("EQ%d Gain", band);
      return CString::Formatted(chinese ? "均衡%d增益" : "EQ%d GAIN", band);
    case 2: return CString::Formatted(chinese ? "均衡%d频率" : "EQ%d FQCY", band);
    case 3:
      // Only the Chinese bandwidth label changes from band 8 on; the English label stays "BW" for
      // every band.
      if (chinese) return CString::Formatted(band >= kFirstWidthBand ? "均衡%d宽度" : "均衡%d带宽", band);
      return CString::Formatted("EQ%d BW", band);
    default: return CString::Formatted(chinese ? "均衡%dQ值/斜率" : "EQ%d QF/SLOPE", band);
  }
}

bool IsColumn(int column) { return column >= 0 && column < DataViewTexts::COLUMNS; }

}  // namespace

CString DataViewTexts::RowLabel(int row, BOOL chinese) {
  if (row < 0 || row >= ROWS) return CString();
  // For example, row 12 gives band 12 / 5 + 1 = 3 at position 2, which is "EQ3 FQCY" in English.
  if (row < kFirstOtherRow) return BandRowLabel(row / kBandRows + 1, row % kBandRows, chinese);
  return chinese ? kOtherRowsChinese[row - kFirstOtherRow] : kOtherRowsEnglish[row - kFirstOtherRow];
}

CString DataViewTexts::ColumnTitle(int column, BOOL chinese) {
  if (!IsColumn(column)) return CString();
  return chinese ? kColumnsChinese[column] : kColumnsEnglish[column];
}

int DataViewTexts::ColumnWidth(int column) { return IsColumn(column) ? kColumnWidths[column] : 0; }

CString DataViewTexts::Caption(BOOL chinese) { return chinese ? "参数值显示" : "Data View"; }
CString DataViewTexts::PrintButton(BOOL chinese) { return chinese ? "打印" : "print"; }
CString DataViewTexts::CloseButton(BOOL chinese) { return chinese ? "关闭" : "close"; }
CString DataViewTexts::ExportButton(BOOL chinese) { return chinese ? "导出Excel" : "Export Excel"; }
CString DataViewTexts::LockWord(BOOL chinese) { return chinese ? "锁定" : "Lock"; }
