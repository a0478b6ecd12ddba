// skingen <skin table> <png folder> <generated .cpp> [dialog templates...]
// Draws every bitmap of the table (one per id and language), writes each as <id>.png, and writes
// a C++ source whose RegisterSabrelResources() hands the PNGs and the templates to the window
// layer. Fails when a template's SKIN BITMAPS line names a bitmap the table lacks, so a missing
// bitmap stops the build instead of leaving a hole on the screen.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <set>

#include "ArtPainter.h"
#include "DialogGeometry.h"
#include "FacePainter.h"
#include "SkinTable.h"

namespace {

struct Embedded {
  QString type;  // Bitmap, Cursor, Icon, Dialog
  int id;
  QByteArray data;
};

bool Fail(const QString& why) {
  std::fprintf(stderr, "skingen: %s\n", why.toUtf8().constData());
  return false;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QString ResourceTypeOf(const SkinRow& row) {
  if (row.kind.startsWith("cursor")) return QStringLiteral("Cursor");
  if (row.kind == "icon") return QStringLiteral("Icon");
  return QStringLiteral("Bitmap");
}

// "@136" takes the pixel size of dialog 136, "@102:3640" that of control 3640 in dialog 102.
bool ResolveSize(SkinRow& row, const std::map<int, DialogGeometry>& dialogs, QString& error) {
  if (row.sizeFrom.isEmpty()) return true;
  QStringList parts = row.sizeFrom.split(':');
  bool ok1 = false, ok2 = true;
  int dialogId = parts[0].toInt(&ok1);
  int controlId = parts.size() > 1 ? parts[1].toInt(&ok2) : 0;
  auto it = dialogs.find(dialogId);
  if (!ok1 || !ok2 || parts.size() > 2 || it == dialogs.end()) {
    error = QStringLiteral("size @%1: no such dialog").arg(row.sizeFrom);
    return false;
  }
  QRect dlu = it->second.dlu;
  if (controlId) {
    const TemplateControl* control = it->second.Control(controlId);
    if (!control) {
      error = QStringLiteral("size @%1: dialog %2 has no control %3").arg(row.sizeFrom).arg(dialogId).arg(controlId);
      return false;
    }
    dlu = control->dlu;
  }
  QRect px = ToPixels(QRect(0, 0, dlu.width(), dlu.height()));
  row.width = px.width();
  row.height = px.height();
  return row.width > 0 && row.height > 0;
}

QImage Paint(const SkinRow& row, const QString& caption, bool english, const std::map<int, DialogGeometry>& dialogs,
             QString& error) {
  if (IsArtKind(row.kind)) return PaintArt(row, caption, english, dialogs, error);
  return PaintFace(row, caption, error);
}

bool DrawTable(const QString& table, const QString& pngDir, const std::map<int, DialogGeometry>& dialogs,
               std::vector<Embedded>& out, std::set<int>& drawn) {
  std::vector<SkinRow> rows;
  QString error;
  if (!ReadSkinTable(table, rows, error)) return Fail(error);
  QDir().mkpath(pngDir);
  for (SkinRow& row : rows) {
    if (!ResolveSize(row, dialogs, error)) return Fail(QStringLiteral("%1:%2: %3").arg(table).arg(row.line).arg(error));
    struct Variant {
      int id;
      QString caption;
      bool english;
    };
    std::vector<Variant> variants{{row.chineseId, row.chineseCaption, false}};
    if (row.englishId) variants.push_back({row.englishId, row.englishCaption, true});
    for (const Variant& v : variants) {
      if (!drawn.insert(v.id).second) return Fail(QStringLiteral("%1:%2: id %3 twice").arg(table).arg(row.line).arg(v.id));
      QImage image = Paint(row, v.caption, v.english, dialogs, error);
      if (image.isNull()) return Fail(QStringLiteral("%1:%2: %3").arg(table).arg(row.line).arg(error));
      QByteArray png = Png(image);
      QFile file(QStringLiteral("%1/%2.png").arg(pngDir).arg(v.id));
      if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) return Fail(file.fileName());
      out.push_back({ResourceTypeOf(row), v.id, png});
    }
  }
  return true;
}

// Every bitmap a window declares it loads must have been drawn; all gaps are named at once.
bool CheckWantedBitmaps(const std::map<int, DialogGeometry>& dialogs, const std::set<int>& drawn) {
  bool complete = true;
  for (const auto& [id, dialog] : dialogs) {
    QStringList missing;
    for (int bitmap : dialog.bitmaps)
      if (!drawn.count(bitmap)) missing << QString::number(bitmap);
    if (missing.isEmpty()) continue;
    complete = Fail(QStringLiteral("%1: dialog %2 asks for bitmaps the skin table lacks: %3")
                        .arg(dialog.path).arg(id).arg(missing.join(' ')));
  }
  return complete;
}

bool EmbedTemplates(const std::map<int, DialogGeometry>& dialogs, std::vector<Embedded>& out) {
  for (const auto& [id, dialog] : dialogs) {
    QFile file(dialog.path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read ") + dialog.path);
    out.push_back({"Dialog", id, file.readAll()});
  }
  return true;
}

bool WriteSource(const QString& path, const std::vector<Embedded>& items) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return Fail(QStringLiteral("cannot write ") + path);
  QTextStream out(&file);
  out << "// Generated by skingen from res/: do not edit.\n"
      << "#include \"res/SabrelResources.h\"\n\n#include \"platform/ui/Resources.h\"\n\nnamespace {\n";
  for (size_t i = 0; i < items.size(); ++i) {
    out << "const unsigned char kData" << i << "[] = {";
    const QByteArray& d = items[i].data;
    for (int k = 0; k < d.size(); ++k) {
      if (k % 24 == 0) out << "\n   ";
      out << ' ' << static_cast<unsigned>(static_cast<unsigned char>(d[k])) << ',';
    }
    out << "\n};\n";
  }
  out << "}  // namespace\n\nvoid RegisterSabrelResources() {\n";
  for (size_t i = 0; i < items.size(); ++i)
    out << "  RegisterResource(ResourceType::" << items[i].type << ", " << items[i].id << ", kData" << i
        << ", sizeof kData" << i << ");\n";
  out << "}\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() < 4) {
    Fail(QStringLiteral("usage: skingen <table> <png folder> <out.cpp> [templates...]"));
    return 2;
  }
  std::map<int, DialogGeometry> dialogs;
  QString error;
  if (!ReadDialogGeometries(args.mid(4), dialogs, error)) {
    Fail(error);
    return 1;
  }
  std::vector<Embedded> items;
  std::set<int> drawn;
  if (!DrawTable(args[1], args[2], dialogs, items, drawn)) return 1;
  if (!CheckWantedBitmaps(dialogs, drawn)) return 1;
  if (!EmbedTemplates(dialogs, items)) return 1;
  return WriteSource(args[3], items) ? 0 : 1;
}
