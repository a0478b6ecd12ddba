// Every text of every window, in both languages, as it is drawn: the main window in each of its
// views and every dialog. Each text must fit the rectangle it is drawn in, measured with the font
// it is drawn with, show a literal ampersand as one, and stand out from what lies behind it by a
// contrast of at least 4.5:1; and each control must lie whole inside its window, where the user
// sees and reaches it. A failure names the window, the control id and the text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mainwnd/AboutDlg.h"
#include "mainwnd/ConnectDlg.h"
#include "mainwnd/DeviceDlg.h"
#include "mainwnd/SabrelPresetHost.h"
#include "model/MIC_InData.h"
#include "pages/SetVolDlg.h"
#include "pages/SystemDlg.h"
#include "pages/Tarn_Signal_Dlg.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/TextProbe.h"
#include "presets/DataViewDlg.h"
#include "presets/EffSaveDlg.h"
#include "presets/LockDlg.h"
#include "presets/PasswordErrorDlg.h"
#include "presets/PasswordInfo.h"
#include "presets/PasswordOKDlg.h"
#include "presets/ProgramDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/UnLockPasswordDlg.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/UseLanguage.h"
#include "tests/ui/text_fit/Contrast.h"

namespace {

// Antialiased edges may spill a pixel past the rectangle a text is measured in; a line's height
// includes leading above and below the glyphs, so a pixel more may go across.
constexpr int kSpill = 1;

// The colour most of the area shows: the background behind a text.
QColor Dominant(const QImage& image, QRect area) {
  area &= image.rect();
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  if (counts.empty()) return {};
  auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return QColor::fromRgb(most->first);
}

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// A lone "&" before anything but a letter or digit is shown by Qt as an underline, not an ampersand.
bool HidesAnAmpersand(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (i + 1 < text.size() && text[i + 1] == '&') {
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || !text[i + 1].isLetterOrNumber()) return true;
  }
  return false;
}

QString Shown(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), QChar('&'));
  return text;
}

class TextChecker {
public:
  std::vector<std::string> failures;
  // Texts measured so far: a window in which none was found was not looked at, which is a fault
  // of the walk, not a pass.
  int measured = 0;

  // Checks every shown control of the window, and the window's own painting; then every control
  // hidden now but lying inside the window, shown for the check, since the window shows it later.
  // A control kept wholly outside its window (KeptOutside) shows nothing and is not checked.
  void Walk(const std::string& window, CWnd& top) {
    const int measuredBefore = measured;
    PumpMessages();
    QWidget* root = top.GetSafeHwnd();
    std::vector<QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>()) widgets.push_back(w);
    for (QWidget* w : widgets)
      if (w != root) CheckPlace(window, *w);
    widgets.erase(std::remove_if(widgets.begin() + 1, widgets.end(), [root](QWidget* w) { return !InReach(*w, *root); }),
                  widgets.end());
    for (QWidget* w : widgets) {
      if (!w->isVisibleTo(root) && w != root) continue;
      CWnd* wnd = CWnd::FromHandle(w);
      if (!wnd) continue;
      CheckPainted(window, *wnd);
    }
    const QImage shot = root->grab().toImage();
    for (QWidget* w : widgets) {
      if (!w->isVisibleTo(root) || w == root) continue;
      CWnd* wnd = CWnd::FromHandle(w);
      if (wnd && wnd->IsDrawnByPlatform()) CheckStandard(window, *wnd, shot, w->mapTo(root, QPoint(0, 0)));
    }
    for (QWidget* w : widgets)
      if (w != root && w->isHidden() && w->parentWidget()->isVisibleTo(root) && !NeverShown(window, *w))
        CheckShownLater(window, *w, *root);
    if (measured == measuredBefore) Fail(window, 0, QString(), "no text measured");
  }

  // Controls of the templates that their windows keep hidden for good.
  static bool NeverShown(const std::string& window, QWidget& w) {
    static const std::pair<const char*, int> kept[] = {
        {"volume limits", 1336}, {"volume limits", 1338}, {"volume limits", 1339},  // parked
        {"lock", 1399},     // a third note the lock's texts never show
        {"display", 1138},  // the language is switched from the main window
    };
    CWnd* wnd = CWnd::FromHandle(&w);
    const int id = wnd ? wnd->GetDlgCtrlID() : 0;
    const std::string name = window.substr(0, window.find('['));  // without the language
    return std::any_of(std::begin(kept), std::end(kept), [&](const auto& k) { return name == k.first && id == k.second; });
  }

  // The program manager's right-hand column, which starts beyond the width the window opens at:
  // its effect-group store and recall are the device-effect panel's own, reached there.
  static bool KeptOutside(const std::string& window, int id) {
    static const int column[] = {1576, 1577, 1578, 1579, 1346, 1330, 1347, 1348, 1002, 1143, 1530, 1140, -1};
    return window.substr(0, window.find('[')) == "program manager" && std::count(std::begin(column), std::end(column), id);
  }

  // A control of the window's own lies whole inside the window it sits in, where the user sees and
  // reaches it.
  void CheckPlace(const std::string& window, QWidget& w) {
    CWnd* wnd = CWnd::FromHandle(&w);
    QWidget* parent = w.parentWidget();
    if (!wnd || !CWnd::FromHandle(parent) || KeptOutside(window, wnd->GetDlgCtrlID())) return;
    if (QRect(QPoint(0, 0), parent->size()).contains(w.geometry())) return;
    Fail(window, wnd->GetDlgCtrlID(), QString::fromUtf8(wnd->GetWindowText().GetString()), "lies outside its window");
  }

  // Whether some of the control lies inside each window it sits in.
  static bool InReach(const QWidget& w, const QWidget& root) {
    for (const QWidget* inner = &w; inner != &root; inner = inner->parentWidget())
      if (!QRect(QPoint(0, 0), inner->parentWidget()->size()).intersects(inner->geometry())) return false;
    return true;
  }

  // Shows a hidden control for its check, then hides it again. Pages hidden behind the view shown
  // are walked in their own views.
  void CheckShownLater(const std::string& window, QWidget& w, QWidget& root) {
    CWnd* wnd = CWnd::FromHandle(&w);
    if (!wnd || dynamic_cast<CDialog*>(wnd)) return;
    w.show();
    PumpMessages();
    CheckPainted(window, *wnd);
    const QImage shot = root.grab().toImage();
    if (wnd->IsDrawnByPlatform()) CheckStandard(window, *wnd, shot, w.mapTo(&root, QPoint(0, 0)));
    w.hide();
  }

private:
  void Fail(const std::string& window, int id, const QString& text, const std::string& why) {
    std::ostringstream line;
    line << window << " / " << id << " \"" << text.toStdString() << "\": " << why;
    failures.push_back(line.str());
  }

  void CheckContrast(const std::string& window, int id, const QString& text, QColor ink, QColor paper) {
    const std::string fault = ContrastFault(ink, paper);
    if (!fault.empty()) Fail(window, id, text, fault);
  }

  // Texts the window's own paint handler draws, through the device context.
  void CheckPainted(const std::string& window, CWnd& wnd) {
    std::vector<std::function<void()>> checks;
    const int id = wnd.GetDlgCtrlID();
    TextProbe previous = SetTextProbe([&](const DrawnText& t) {
      QString text = QString::fromUtf8(t.text.GetString());
      if (Shown(text).trimmed().isEmpty()) return;
      ++measured;
      QRect box = ToQRect(t.box), needed = ToQRect(t.needed);
      std::vector<std::string> why;
      if (t.elided) why.push_back("shortened with an ellipsis");
      if (!t.unclipped && (needed.width() > box.width() + kSpill || needed.height() > box.height() + 2 * kSpill))
        why.push_back("needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + " in " +
                      std::to_string(box.width()) + "x" + std::to_string(box.height()));
      if (t.under && !t.under->rect().adjusted(-kSpill, -2 * kSpill, kSpill, 2 * kSpill).contains(needed))
        why.push_back("runs off its window");
      for (const std::string& w : why) Fail(window, id, text, w);
      if (!t.under) return;
      QColor paper = t.opaque ? ToQColor(t.paper) : Dominant(*t.under, t.unclipped ? needed : needed & box);
      CheckContrast(window, id, text, ToQColor(t.ink), paper);
    });
    wnd.Invalidate();
    QImage scratch(wnd.GetSafeHwnd()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    wnd.GetSafeHwnd()->render(&scratch, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    SetTextProbe(previous);
  }

  // Texts the platform's standard controls draw.
  void CheckStandard(const std::string& window, CWnd& wnd, const QImage& shot, QPoint at) {
    QWidget* w = wnd.GetSafeHwnd();
    const int id = wnd.GetDlgCtrlID();
    QFontMetrics metrics(w->font());
    QStyle* style = w->style();
    auto fits = [&](const QString& text, QRect area, int flags, QPalette::ColorRole role, int spill = kSpill) {
      ++measured;
      if (HidesAnAmpersand(text)) Fail(window, id, text, "shows its ampersand as an underline");
      QRect needed = metrics.boundingRect(area, flags | Qt::TextShowMnemonic, text);
      if (needed.width() > area.width() + spill || needed.height() > area.height() + spill)
        Fail(window, id, text,
             "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + " in " +
                 std::to_string(area.width()) + "x" + std::to_string(area.height()));
      if (!w->isEnabled()) return;  // a disabled control may be dim
      QColor ink = w->palette().color(QPalette::Active, role);
      CheckContrast(window, id, Shown(text), ink, Dominant(shot, needed.intersected(area).translated(at)));
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || !label->pixmap().isNull()) return;
      int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
      fits(label->text(), label->contentsRect(), flags, label->foregroundRole());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (group->title().isEmpty()) return;
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      QRect room(label.left(), label.top(), group->width() - 2 * label.left(), label.height());
      fits(group->title(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QPalette::WindowText);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) return;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement contents = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                    : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                     : QStyle::SE_PushButtonContents;
      QRect area = style->subElementRect(contents, &option, button);
      int align = qobject_cast<QPushButton*>(w) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
      fits(button->text(), area, align | Qt::TextSingleLine,
           qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      // The style letters a closed box's item a pixel inside the field on each side, and cuts what
      // goes beyond the field.
      const int clipped = 0;
      if (!combo->isEditable()) field.adjust(1, 0, -1, 0);
      // Any item may be the one shown.
      for (int i = 0; i < combo->count(); ++i) {
        QString item = combo->itemText(i);
        if (HidesAnAmpersand(item)) item.replace('&', QStringLiteral("&&"));
        fits(item, field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             combo->isEditable() ? QPalette::Text : QPalette::ButtonText, clipped);
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
      // The line edit's own inner margin is two pixels each side, inside its frame.
      QRect area = edit->contentsRect().adjusted(2, 0, -2, 0);
      QString text = edit->text();
      text.replace('&', QStringLiteral("&&"));
      fits(text, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QPalette::Text);
    } else if (auto* list = qobject_cast<QTreeWidget*>(w)) {
      CheckList(window, *list);
    }
  }

  // A row lower than its font's line cuts the descenders off its texts, and the next row paints
  // over what is left.
  void CheckList(const std::string& window, QTreeWidget& list) {
    QFontMetrics metrics(list.font());
    CWnd* wnd = CWnd::FromHandle(&list);
    const int id = wnd ? wnd->GetDlgCtrlID() : 0;
    auto fit = [&](const QString& text, int column, int room) {
      ++measured;
      if (metrics.horizontalAdvance(text) > room) Fail(window, id, text, "wider than column " + std::to_string(column));
    };
    for (int column = 0; column < list.columnCount(); ++column) {
      int room = list.header()->sectionSize(column) - 8;
      fit(list.headerItem()->text(column), column, room);
      for (int row = 0; row < list.topLevelItemCount(); ++row) fit(list.topLevelItem(row)->text(column), column, room);
    }
    // A grid line is drawn along the bottom of each row, inside it.
    auto* control = dynamic_cast<CListCtrl*>(wnd);
    const int gridLine = control && (control->GetExtendedStyle() & LVS_EX_GRIDLINES) ? 1 : 0;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = list.topLevelItem(row);
      const int room = list.visualItemRect(item).height() - gridLine;
      for (int column = 0; column < list.columnCount(); ++column) {
        // Glyphs a fallback font draws (Chinese in a Latin font) may stand taller than the font's line.
        const int needed = metrics.boundingRect(item->text(column)).height();
        if (needed > room)
          Fail(window, id, item->text(column), "needs a row of " + std::to_string(needed) + " in " + std::to_string(room));
      }
    }
  }
};

class TextFit : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    if ((g_bChinese != FALSE) != GetParam()) window->OnToggleLanguage();
    PumpMessages();
    language = GetParam() ? "zh" : "en";
  }
  void TearDown() override {
    if (window) window->DestroyWindow();
    PumpMessages();
    UseLanguage(true);
  }

  // Opens the dialog beside the main window, as the main window would, and checks it.
  template <class Dialog>
  void CheckDialog(const char* name, Dialog& dialog, std::function<void(Dialog&)> setUp = {}) {
    if (setUp) setUp(dialog);
    ASSERT_TRUE(dialog.Create(Dialog::IDD, window.get())) << name;
    dialog.ShowWindow(SW_SHOW);
    checker.Walk(std::string(name) + "[" + language + "]", dialog);
    if (const char* picture = Picture(name)) {
      EXPECT_TRUE(dialog.SaveSnapshot(BuildOutputPath((std::string(picture) + "_" + language + ".png").c_str())));
    }
    dialog.DestroyWindow();
  }

  // The dialogs whose pictures are left in the build folder for a look, one per language.
  static const char* Picture(const std::string& name) {
    if (name == "connection") return "dialog_connection";
    if (name == "program manager") return "dialog_programs";
    if (name == "data view") return "data_view";
    return nullptr;
  }

  template <class Dialog>
  void CheckFlowDialog(const char* name) {
    Dialog dialog;
    CheckDialog<Dialog>(name, dialog, [this](Dialog& d) {
      d.m_pMainDlg = window.get();
      d.m_pSystemBlock = &window->GetSystemBlock();
    });
  }

  void Report() {
    std::ostringstream all;
    for (const std::string& f : checker.failures) all << "\n  " << f;
    EXPECT_TRUE(checker.failures.empty()) << checker.failures.size() << " texts fail:" << all.str();
  }

  std::unique_ptr<CSabrelDlg> window;
  std::string language;
  TextChecker checker;
};

TEST_P(TextFit, EveryViewOfTheMainWindow) {
  const std::pair<const char*, int> views[] = {{"mic 1", 1160},   {"mic 2+3", 1162}, {"effect", 1161},
                                               {"output 1", 3640}, {"output 4", 3643}};
  for (auto [name, button] : views) {
    window->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    checker.Walk(std::string("main window, ") + name + " view[" + language + "]", *window);
  }
  Report();
}

TEST_P(TextFit, EveryDialog) {
  {
    CConnectDlg dialog;
    CheckDialog<CConnectDlg>("connection", dialog, [this](CConnectDlg& d) {
      d.m_pCommand = &window->GetCommand();
      d.m_pData = &window->GetData();
      d.m_pMainWnd = window.get();
    });
  }
  {
    CSabrelPresetHost host(*window);
    CProgramDlg dialog;
    CheckDialog<CProgramDlg>("program manager", dialog, [&host](CProgramDlg& d) { d.m_pMainDlg = &host; });
  }
  {
    CString names[11];
    for (int i = 1; i <= 10; ++i) names[i].Format("Effect Program%d", i);
    CEffSaveDlg dialog;
    CheckDialog<CEffSaveDlg>("effect save", dialog, [&names](CEffSaveDlg& d) {
      d.m_pGroupNames = names;
      d.m_nGroupIndex = 0;
    });
  }
  CheckFlowDialog<CLockDlg>("lock");
  CheckFlowDialog<CSetPasswordDlg>("set password");
  CheckFlowDialog<CUnLockPasswordDlg>("unlock password");
  CheckFlowDialog<CPasswordOKDlg>("password ok");
  CheckFlowDialog<CPasswordErrorDlg>("password error");
  CheckFlowDialog<CPasswordInfo>("password info");
  {
    // Every slot named as long as the device allows, in either script: each start-up entry shows
    // its name whole.
    KTV_SystemBlock& block = window->GetSystemBlock();
    for (int slot = 0; slot < KTV_SystemBlock::kNameEntries; ++slot)
      StringToCharBuf(reinterpret_cast<char*>(block.programNames[slot]), KTV_SystemBlock::kNameBytes,
                      slot % 2 ? "七个汉字的名字A" : "Saturday Nights");
    CSetVolDlg dialog(window.get());
    CheckDialog<CSetVolDlg>("volume limits", dialog, [this](CSetVolDlg& d) {
      d.m_pMainDlg = window.get();
      d.m_pSystemBlock = &window->GetSystemBlock();
    });
  }
  {
    CSystemDlg dialog(window.get());
    CheckDialog<CSystemDlg>("display", dialog, [this](CSystemDlg& d) {
      d.m_pMainDlg = window.get();
      d.m_pSystemBlock = &window->GetSystemBlock();
    });
  }
  {
    CMIC_InData input;
    CTarn_Signal_Dlg dialog;
    CheckDialog<CTarn_Signal_Dlg>("source selection", dialog, [&input](CTarn_Signal_Dlg& d) { d.m_pInput = &input; });
  }
  {
    CDataViewDlg dialog;
    CheckDialog<CDataViewDlg>("data view", dialog, [this](CDataViewDlg& d) { d.m_pData = &window->GetData(); });
  }
  {
    CAboutDlg dialog;
    CheckDialog<CAboutDlg>("about", dialog);
  }
  {
    CDeviceDlg dialog;
    CheckDialog<CDeviceDlg>("device id", dialog);
  }
  Report();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
